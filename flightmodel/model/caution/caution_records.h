// The module-wide record of the caution panel. It has one instance for the
// life of the module (caution_records.cpp), zero at load unless its initial
// values say otherwise.
#pragma once

// The caution panel's values that other steps read.
struct CautionPanelState {
    double cautionBrightnessFront;  // also the flight-control and landing-gear lights
    double cautionBrightnessRear;
};

extern CautionPanelState g_cautionPanel;
