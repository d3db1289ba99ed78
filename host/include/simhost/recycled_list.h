// A list whose entries outlive Clear(): a cleared list hands the same
// entries out again, so that filling one in place (assigning its strings
// and vectors) reuses their storage instead of allocating. What the run
// records every frame lives in such lists, and a long flight allocates
// nothing per frame once the first frames have sized them.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace simhost {

template <class T>
class RecycledList {
public:
    // An entry at the end, to be overwritten field by field: one given out
    // before the last Clear() when there is one, else a new T.
    T& Next() {
        if (count_ == items_.size()) items_.emplace_back();
        return items_[count_++];
    }
    // A whole entry at the end (moved in over a recycled one).
    void Add(T item) { Next() = std::move(item); }
    void Clear() { count_ = 0; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& back() { return items_[count_ - 1]; }
    const T& back() const { return items_[count_ - 1]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

private:
    std::vector<T> items_;
    std::size_t count_ = 0;
};

}  // namespace simhost
