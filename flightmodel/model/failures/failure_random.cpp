// The failure model's random numbers: the module's 15-bit rand, reseeded
// with the calendar time before most damage decisions.
#include <cmath>
#include <cstdint>

#include "flightmodel/model/failures/failure_parts.h"
#include "platform/crt.h"

void Reseed() { crt::srand(static_cast<std::uint32_t>(crt::time())); }

std::int64_t DrawBelow(std::int64_t n) { return crt::rand() % n; }

double Coin() { return std::floor((crt::rand() % 101 + 50) / 100.0); }

double RareCoin() { return std::floor((crt::rand() % 101) / 100.0); }
