// The module-wide records of the caution panel and the pilot advisories.
// Each record has one instance for the life of the module
// (caution_records.cpp), zero at load unless its initial values say
// otherwise.
#pragma once

inline constexpr int kCautionTerms = 12;  // the ten caution rows and the two fire lights

// The caution panel: the brightness of its lights, which the flight-control
// and landing-gear lights share, and the master caution.
struct CautionPanelState {
    double cautionBrightnessFront;  // 0.6 dimmed, else the DC bus
    double cautionBrightnessRear;
    double cautionTerms[kCautionTerms];  // each light's condition, of the last panel frame
    double previousCautionCount;
    double masterCautionLatched;  // 0 or 1
    double masterCautionTimer;    // s, 0..8 since the flight started
};

// Latches are numbered by the rows of the advisory texts, 1 to 49; texts
// that share a latch use the lower row's.
inline constexpr int kAdvisoryLatches = 50;
inline constexpr int kAdvisoryTextBytes = 260;

// The pilot advisories: each text is latched so that it shows once, some
// are armed again later.
struct AdvisoryState {
    double simRunTime;        // s since the simulation was switched on, 0..20
    double airborneTime;      // s since lift-off, 0..60
    double configTime;        // s since the texts were switched on, 0..20
    double canopyRearmTime;   // s since the canopy text was shown
    double lastAdvisoryTime;  // zulu s of the last text of the group sharing it
    double instabilityTime;   // zulu s of the last compressor-instability text
    double previousWeightKg;
    double latches[kAdvisoryLatches];  // 0 armed, 1 shown; the engine damage rows count 0, 1, 2
    char text[kAdvisoryTextBytes];     // the formatted configuration text
};

extern CautionPanelState g_cautionPanel;
extern AdvisoryState g_advisories;
