// Unit tests' stand-in for the systems module: the bound-export table filled
// with functions that answer from a map and record every call in order.
#pragma once

#include <map>
#include <string>
#include <vector>

struct FakeExports {
    // GetSimVarValue answers "K:NAME, unit" from here; anything else reads 0.
    std::map<std::string, double> simVars;
    bool namedReadBack = false;          // SetLVarValue also writes "L:NAME, unit" into simVars
    float fuelSlider = -100.0f;          // FuelSlider returns it once, then -100 (nothing new)
    double brakes[2] = {0.0, 0.0};       // GetBrakes, percent
    std::map<int, double> lvarsByIndex;  // GetLVarValue
    std::map<int, double> customInputs;  // CustomInput by id, also as written; others read 0
    std::map<int, double> throttles;     // GetThrottle by engine; others read 0
    int elevator = 0, aileron = 0, rudder = 0;
    // Every call, as "K:NAME, unit" for a read, "set L:NAME" for a named
    // variable, "set L#N" by number, "set light N" for a light, "set custom
    // N" for a CustomInput write and "def N" for a definition write.
    struct Call {
        std::string what;
        double value;
    };
    std::vector<Call> calls;
    // Every SimText, the text up to its terminating zero within the bytes.
    struct Text {
        std::string text;
        int bytes;
        int seconds;
    };
    std::vector<Text> texts;

    std::vector<std::string> Reads() const;
    std::vector<Call> Writes() const;
    // The values of the calls recorded under this label, in order.
    std::vector<double> All(const std::string& what) const;
    // The value of the last call recorded under this label; NaN when there is none.
    double Last(const std::string& what) const;
    // Whether a call was recorded under this label.
    bool Wrote(const std::string& what) const;
    // The value of the last call recorded under this label; a test failure when there is none.
    double Written(const std::string& what) const;
};

// The fake in use; InstallFakeExports binds every slot to it and clears it.
FakeExports& Fake();
void InstallFakeExports();
// Every module-wide record back to its value at load, slots unbound.
void ResetModel();
