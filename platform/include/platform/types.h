// Basic types shared by every part of the platform layer.
#pragma once

#include <cstdint>
#include <cstring>

namespace platform {

// COM-style result: 0 is success, negative values are failures.
using Result = std::int32_t;
constexpr Result kOk = 0;
constexpr Result kFail = static_cast<Result>(0x80004005u);
constexpr Result kNoInterface = static_cast<Result>(0x80004002u);
constexpr Result kInvalidArg = static_cast<Result>(0x80070057u);
inline bool Succeeded(Result r) { return r >= 0; }

struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};
inline bool operator==(const Guid& a, const Guid& b) { return std::memcmp(&a, &b, sizeof(Guid)) == 0; }
inline bool operator!=(const Guid& a, const Guid& b) { return !(a == b); }

}  // namespace platform
