// What a text resolved to, remembered by the text's address: the modules
// pass the same variable names from the same addresses every frame (and the
// runner its recorded variables). An address may hold another text later,
// so the owner confirms a hit by comparing the text with the one it
// remembers, which costs less than hashing and looking the text up again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace simhost {

template <class V>
class AddressMemo {
public:
    struct Slot {
        const char* address = nullptr;
        V value{};
    };
    // The slot of an address; its value is the address's when `address` matches.
    Slot& At(const char* address) {
        const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
        return slots_[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits))];
    }

private:
    static constexpr int kBits = 9;  // 512 slots, far more than the texts of a frame
    std::array<Slot, std::size_t{1} << kBits> slots_{};
};

}  // namespace simhost
