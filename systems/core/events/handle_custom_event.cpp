// The inline rules of the custom-event table, applied to the cockpit's
// L:vars. Other gauges may write these L:vars too, so every value is read
// fresh and truncated with saturation (NaN reads as 0).
#include <cmath>

#include "platform/text.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/events/custom_event_table.h"
#include "systems/core/events/custom_events.h"
#include "systems/core/registry/variable_registry.h"

namespace custom_event {
namespace {

void Play(Clicks clicks) {
    if (clicks.first >= 0) PlayControlSound(clicks.first);
    if (clicks.second >= 0) PlayControlSound(clicks.second);
}

int ReadSwitch(lvar::Index variable) { return text::SaturateInt32(ReadLVar(variable)); }

void ApplyToggle(const Rule& r) {
    const bool on = ReadSwitch(r.variable) == 0;
    WriteLVar(r.variable, on ? 1.0 : 0.0);
    Play(on ? r.clicks : r.otherClicks);
}

// A step moves while the value is inside its limit; at the limit the row
// says what is written, and no click sounds.
void ApplyStep(const Rule& r, double value) {
    const bool inside = r.amount > 0.0 ? value < r.limit : value > r.limit;
    if (inside) {
        WriteLVar(r.variable, value + r.amount);
        Play(r.clicks);
    } else if (r.atLimit == AtLimit::WriteLimit) {
        WriteLVar(r.variable, r.limit);
    } else if (r.atLimit == AtLimit::WriteValue) {
        WriteLVar(r.variable, value);
    }
}

// A fractional knob steps on the value as read; NaN reads as 0 here too.
double ReadKnob(lvar::Index variable) {
    const double value = ReadLVar(variable);
    return std::isnan(value) ? 0.0 : value;
}

void ApplyMomentary(const Rule& r, bool release) {
    if (release) {
        WriteLVar(r.variable, 0.0);
        Play(r.otherClicks);
        return;
    }
    WriteLVar(r.variable, r.amount);
    if (r.other != kNoVariable) WriteLVar(r.other, r.limit);
    Play(r.clicks);
}

// The guard opens (click) or closes (the next click slot); closing turns
// the switch off (an off-guard) or on (an on-guard), and the switch clicks
// when that moved it. Opening changes nothing else.
void ApplyGuard(const Rule& r) {
    const bool open = ReadSwitch(r.variable) == 0;
    WriteLVar(r.variable, open ? 1.0 : 0.0);
    if (open) {
        PlayControlSound(r.clicks.first);
        return;
    }
    PlayControlSound(r.clicks.first + 1);
    const int position = ReadSwitch(r.other);
    const int closedPosition = r.kind == Kind::OnGuard ? 1 : 0;
    WriteLVar(r.other, closedPosition);
    if (position != closedPosition) Play(r.otherClicks);
    if (r.action != nullptr) r.action(r.argument, false);
}

void Apply(const Rule& r, bool release) {
    switch (r.kind) {
        case Kind::Nothing: break;
        case Kind::Toggle: ApplyToggle(r); break;
        case Kind::Step: ApplyStep(r, ReadSwitch(r.variable)); break;
        case Kind::FineStep: ApplyStep(r, ReadKnob(r.variable)); break;
        case Kind::SpringStep:
            if (release) {
                WriteLVar(r.variable, 0.0);
                Play(r.otherClicks);
            } else {
                ApplyStep(r, ReadSwitch(r.variable));
            }
            break;
        case Kind::Momentary: ApplyMomentary(r, release); break;
        case Kind::OffGuard:
        case Kind::OnGuard: ApplyGuard(r); break;
        case Kind::Set: WriteLVar(r.variable, r.amount); break;
        case Kind::Call: r.action(r.argument, release); break;
    }
}

}  // namespace
}  // namespace custom_event

void HandleCustomEvent(int event, bool release) {
    if (event < kCustomEventBase || event > kCustomEventLast) return;
    custom_event::Apply(custom_event::FindRule(event), release);
}
