// The named variables (L:vars) of the whole simulator: one store for every
// module. Names compare without regard to ASCII case and are otherwise exact
// (blanks are part of the name). Ids index the store. Id 0 is a variable of
// the host's own ("ZR_HOST_ID0"), so a write through an id that was never
// resolved lands somewhere visible instead of on a cockpit variable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/world/vars/address_memo.h"
#include "host/world/vars/folded_index.h"

namespace simhost {

class NamedVariables {
public:
    static constexpr const char* kHostVariable = "ZR_HOST_ID0";

    NamedVariables();

    // The id of the name, created (reading 0) when new.
    std::int32_t Register(std::string_view name);
    // The same for a module's text, remembered by its address.
    std::int32_t Register(const char* name);
    // The id of a known name, or -1.
    std::int32_t Check(std::string_view name) const;
    // 0 for an id that does not exist.
    double Get(std::int32_t id) const;
    // A module's write; an unknown id (such as -1) changes nothing. A pinned
    // variable keeps its value (the write is still logged).
    void Set(std::int32_t id, double value);
    // The tester's write: also replaces a pinned value.
    void Force(std::int32_t id, double value);
    void Pin(std::int32_t id, double value);
    void Unpin(std::int32_t id);

    std::size_t Count() const { return entries_.size(); }
    const std::string& Name(std::int32_t id) const { return entries_.at(static_cast<std::size_t>(id)).name; }

    // The ordered write and registration logs; kept only while enabled, so
    // they cost nothing otherwise.
    struct Write {
        std::uint64_t frame;
        std::string name;
        double value;
    };
    void EnableWriteLog(bool enabled) { logging_ = enabled; }
    void SetFrame(std::uint64_t frame) { frame_ = frame; }
    const std::vector<Write>& WriteLog() const { return log_; }
    void ClearWriteLog() { log_.clear(); }
    // Every Register call while the log is enabled, in order, known names included.
    const std::vector<std::string>& RegistrationLog() const { return registrations_; }

private:
    struct Entry {
        std::string name;
        double value = 0.0;
        bool pinned = false;
    };
    bool Valid(std::int32_t id) const { return id >= 0 && static_cast<std::size_t>(id) < entries_.size(); }

    std::vector<Entry> entries_;
    FoldedIndex index_;
    AddressMemo<std::int32_t> byAddress_;
    bool logging_ = false;
    std::uint64_t frame_ = 0;
    std::vector<Write> log_;
    std::vector<std::string> registrations_;
};

}  // namespace simhost
