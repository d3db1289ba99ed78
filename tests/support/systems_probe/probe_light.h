// Reading the light table of the systems probe module as the host loaded it.
#pragma once

#include <dlfcn.h>

#include <filesystem>

namespace systems_probe {

struct Light {
    float value = -1.0f;
    float brightness = -1.0f;
};

inline Light ReadLight(const std::filesystem::path& simRoot, int light) {
    Light l;
    void* handle = dlopen((simRoot / "Gauges" / "ZT_ZR5B_SYS.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return l;
    using ProbeLightFn = int (*)(int, float*, float*);
    if (auto probe = reinterpret_cast<ProbeLightFn>(dlsym(handle, "ProbeLight")))
        probe(light, &l.value, &l.brightness);
    dlclose(handle);  // the gauge system keeps it loaded
    return l;
}

}  // namespace systems_probe
