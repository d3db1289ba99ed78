// "axis.cfg", the user's control response (INI): sections "ROLL" and
// "PITCH", each with "Null" (the null zone, a fraction of full deflection)
// and "Response" (the curve factor).
#pragma once

#include <string>

#include "systems/core/controls/input_records.h"

inline constexpr const char* kAxisFileName = "axis.cfg";

// Reads the four settings into the control inputs. A missing file or key,
// "NULL", or a value the curve cannot use (a null zone outside 0 <= N < 1,
// a response that is not a finite number above -1.25) keeps the setting.
void ReadAxisConfig(const std::string& file, ControlInputs& inputs);
