// The cockpit's control click sounds as the aircraft installs them: 45
// sound files and 144 slots, one per control position and seat.
#pragma once

inline constexpr int kControlSoundFiles = 45;
inline constexpr int kControlSoundSlots = 144;
// Slots 0 to 105 sound in the front seat, 106 to 143 in the rear seat.
inline constexpr int kFirstRearSoundSlot = 106;

inline constexpr const char16_t* kControlSoundFolder =
    u"SimObjects\\Airplanes\\ZT_ZR5_B\\sound\\Control_Sounds\\";

struct ControlSoundSlot {
    int file;        // index into kControlSoundFileNames
    double x, y, z;  // metres from the reference point: x right, y up, z forward
};

extern const char16_t* const kControlSoundFileNames[kControlSoundFiles];
extern const ControlSoundSlot kControlSoundSlotTable[kControlSoundSlots];
