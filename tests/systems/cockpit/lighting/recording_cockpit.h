// Recording doubles of what the lighting code reaches outside itself: the
// cockpit's L:vars, the simulation variables it reads and the click sounds.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "systems/core/registry/variable_index.h"

namespace lighting_test {

struct Recording {
    std::vector<std::pair<lvar::Index, double>> writes;  // in order
    std::map<std::pair<avar::Index, int>, double> simVars;  // (variable, array index)
    std::vector<int> clicks;
};

extern Recording g_recording;

// Fresh records: the light table, the lighting state, the IFF panel and the recording.
void ResetCockpit();

}  // namespace lighting_test
