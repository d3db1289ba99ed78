// A flat open-addressing hash index from names (folded to ASCII lower case)
// to dense ids. The names themselves live with the owner; the index only
// keeps ids, so a lookup is one hash and a few probes.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "host/world/vars/ascii.h"

namespace simhost {

class FoldedIndex {
public:
    using NameOf = std::function<std::string_view(std::int32_t)>;

    explicit FoldedIndex(NameOf nameOf) : nameOf_(std::move(nameOf)), slots_(64, -1) {}

    // The id of the name, or -1.
    std::int32_t Find(std::string_view name) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = FoldedHash(name) & mask;; i = (i + 1) & mask) {
            const std::int32_t id = slots_[i];
            if (id < 0) return -1;
            if (EqualsNoCase(nameOf_(id), name)) return id;
        }
    }

    // Adds an id whose name is not in the index yet.
    void Insert(std::int32_t id) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place(id);
        ++count_;
    }

private:
    void Place(std::int32_t id) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = FoldedHash(nameOf_(id)) & mask;
        while (slots_[i] >= 0) i = (i + 1) & mask;
        slots_[i] = id;
    }
    void Grow() {
        std::vector<std::int32_t> old = std::move(slots_);
        slots_.assign(old.size() * 2, -1);
        for (std::int32_t id : old)
            if (id >= 0) Place(id);
    }

    NameOf nameOf_;
    std::vector<std::int32_t> slots_;
    std::size_t count_ = 0;
};

}  // namespace simhost
