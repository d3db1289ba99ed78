// The unit conversions and the gravity constant the whole flight model uses.
#pragma once

inline constexpr double kGravity = 9.806;  // m/s2, the module's own figure
inline constexpr double kRadToDeg = 57.29577951308232;
inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kMetresPerFoot = 0.3048;
