// The HSI heading and course knobs worked by bound commands: a held command
// steps its knob once at once, then about five times a second, and after
// 1.5 s once every frame, in the seat the eye is in.
#include <cmath>

#include "systems/cockpit/instruments/instrument_controls.h"
#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/core/controls/input_commands.h"

namespace {

constexpr int kCourseUpCommand = 15;
constexpr int kCourseDownCommand = 16;
constexpr int kHeadingUpCommand = 17;
constexpr int kHeadingDownCommand = 18;
constexpr double kEveryFrameAfter = 1.5;  // seconds held
constexpr double kRepeatPeriod = 0.2;     // seconds
constexpr double kRepeatWindow = 0.02;

struct Knob {
    int upCommand;
    int downCommand;
    void (*up)(int seat);
    void (*down)(int seat);
};

// The repeat of the course knob keeps time with the clock, that of the
// heading knob with the time held.
void ProcessKnob(const Knob& knob, double& repeatStart, double now, bool paceByClock) {
    const bool up = IsInputCommandActive(knob.upCommand);
    const bool down = IsInputCommandActive(knob.downCommand);
    if (!up && !down) {
        repeatStart = -1.0;
        return;
    }
    if (repeatStart == -1.0) repeatStart = now;
    const double e = now - repeatStart;
    const double x = paceByClock ? now : e;
    if (!(e >= kEveryFrameAfter || e == 0.0 || std::fmod(x, kRepeatPeriod) < kRepeatWindow)) return;
    const int seat = EyeInRearSeat() ? 1 : 0;
    if (up) knob.up(seat);
    if (down) knob.down(seat);
}

}  // namespace

void ProcessHeadingKnobBindings(double now) {
    static constexpr Knob kHeadingKnob{kHeadingUpCommand, kHeadingDownCommand, HsiHeadingUp, HsiHeadingDown};
    ProcessKnob(kHeadingKnob, g_instruments.headingKnobRepeatStart, now, false);
}

void ProcessCourseKnobBindings(double now) {
    static constexpr Knob kCourseKnob{kCourseUpCommand, kCourseDownCommand, HsiCourseUp, HsiCourseDown};
    ProcessKnob(kCourseKnob, g_instruments.courseKnobRepeatStart, now, true);
}
