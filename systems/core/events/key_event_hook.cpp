/*
 * Carries simulator key events over to the cockpit: gear and barometric keys write L:vars, while
 * course and heading-bug keys go to the instruments' own handlers. Nothing is remembered here
 * between calls, so each toggle works from a value read at that moment. Ids without a case do
 * nothing.
 */
#include "systems/core/events/key_event_hook.h"

#include <cmath>

#include "platform/text.h"
#include "systems/cockpit/instruments/instrument_keys.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/registry/variable_registry.h"

namespace {

enum Key : std::uint32_t {
    kGearToggle = 65570,
    kBarometric = 65584,
    kCourseDown = 65662,
    kCourseUp = 65663,
    kGearSet = 65700,
    kGearPump = 65852,
    kHeadingBugUp = 65879,
    kHeadingBugDown = 65880,
    kGearUp = 66079,
    kGearDown = 66080,
    kEmergencyGearHandle = 66726,
};

void SetGearLever(double position) {
    WriteLVar(lvar::GEAR_LEVER, position);
    PlayControlSound(position != 0.0 ? 56 : 57);
}

void ToggleEmergencyGear() {
    // The new state is the opposite of the truncated reading: 0 writes 1 with sound 49, and 1
    // writes 0 with sound 50.
    const bool pulled = text::SaturateInt32(ReadLVar(lvar::LG_EMERG)) == 0;
    WriteLVar(lvar::LG_EMERG, pulled ? 1.0 : 0.0);
    PlayControlSound(pulled ? 49 : 50);
}

// Both altimeters take the simulator's setting, in hundredths of an inch.
void MirrorBarometricSetting() {
    // Rounding to whole hundredths drops the finer digits: 29.9213 becomes 2992.13, then 2992, and
    // is written as 29.92.
    const double setting = std::round(ReadAVar(avar::KOHLSMAN_SETTING_HG, unit::InHg) * 100.0) * 0.01;
    WriteLVar(lvar::ALT_BARO, setting);
    WriteLVar(lvar::ALT_BARO_R, setting);
}

}  // namespace

// The simulator has already applied the key when the hook sees it; the
// cockpit follows.
void SimKeyEventHook(std::uint32_t eventId, std::uint32_t value, void*) {
    switch (eventId) {
        case kGearToggle:
            // The toggle event does not say which way the lever went, so the resulting position is
            // read back.
            SetGearLever(text::SaturateInt32(ReadAVar(avar::GEAR_HANDLE_POSITION, unit::Bool)));
            break;
        case kGearSet: SetGearLever(static_cast<std::int32_t>(value)); break;
        case kGearUp: SetGearLever(0.0); break;
        case kGearDown: SetGearLever(1.0); break;
        case kBarometric: MirrorBarometricSetting(); break;
        case kCourseDown: CourseKeyDown(); break;
        case kCourseUp: CourseKeyUp(); break;
        case kHeadingBugUp: HeadingBugKeyUp(); break;
        case kHeadingBugDown: HeadingBugKeyDown(); break;
        // Both keys flip the same L:var, so one after the other restores it.
        case kGearPump:
        case kEmergencyGearHandle: ToggleEmergencyGear(); break;
        default: break;
    }
}
