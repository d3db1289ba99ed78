// The custom-event table: for each event number either an inline rule on
// one L:var of the cockpit (toggle, step within limits, momentary press,
// guard over a switch, set) or a call of the control's action.
#pragma once

#include <cstdint>

#include "systems/core/registry/variable_index.h"

namespace custom_event {

enum class Kind : std::uint8_t {
    Nothing,
    Toggle,      // 1 when it reads 0, else 0
    Step,        // +/- amount while inside the limit; the value read is truncated
    FineStep,    // the same on the value as read (fractional steps)
    SpringStep,  // a press steps; the release returns the switch to 0 with the click
    Momentary,   // the press value while pressed, 0 once released
    OffGuard,    // closing the guard turns its switch off
    OnGuard,     // closing the guard turns its switch on
    Set,         // the L:var takes the amount
    Call,        // the control's action
};

// What a step writes when the value already stands at its limit.
enum class AtLimit : std::uint8_t {
    Nothing,     // nothing is written and no click sounds
    WriteLimit,  // the limit is written
    WriteValue,  // the value read is written again
};

inline constexpr lvar::Index kNoVariable = lvar::kCount;

// Up to two click slots, one per seat where a control sounds in both.
struct Clicks {
    std::int16_t first = -1;
    std::int16_t second = -1;
};

constexpr Clicks Click(int first, int second = -1) {
    return {static_cast<std::int16_t>(first), static_cast<std::int16_t>(second)};
}
inline constexpr Clicks kNoClick{};

// Every action is called as (argument, release): the argument is the seat
// for seat actions (0 front, 1 rear), or what the row gives.
using Action = void (*)(int argument, bool release);

template <void (*F)()>
void Plain(int, bool) { F(); }
template <void (*F)(bool)>
void WithRelease(int, bool release) { F(release); }
template <void (*F)(int)>
void WithSeat(int seat, bool) { F(seat); }

struct Rule {
    std::int32_t event = 0;
    Kind kind = Kind::Nothing;
    // Toggle, steps, Momentary, Set: the L:var. Guards: the guard.
    lvar::Index variable = kNoVariable;
    // Guards: the guarded switch. Momentary: an L:var that the press also sets.
    lvar::Index other = kNoVariable;
    double amount = 0.0;  // steps: the signed step; Momentary: the press value; Set: the value
    double limit = 0.0;   // steps: the limit; Momentary: the value the press gives `other`
    AtLimit atLimit = AtLimit::Nothing;
    // Toggle: the click when it turns on; steps: when it moved; Momentary:
    // on the press; guards: when it opens (the closing click is one slot on).
    Clicks clicks;
    // Toggle: the click when it turns off; Momentary: on the release;
    // guards: the switch's own click.
    Clicks otherClicks;
    Action action = nullptr;  // Call; guards: also called when the guard closes
    std::int8_t argument = 0;
};

// The rule of an event number; a rule of kind Nothing outside the table.
Rule FindRule(int event);

// Builders, so that each row of the table reads as the control's line.
constexpr Rule Nothing(int event) {
    Rule r;
    r.event = event;
    return r;
}

constexpr Rule OnVariable(int event, Kind kind, lvar::Index v) {
    Rule r = Nothing(event);
    r.kind = kind;
    r.variable = v;
    return r;
}

constexpr Rule Toggle(int event, lvar::Index v, Clicks on, Clicks off) {
    Rule r = OnVariable(event, Kind::Toggle, v);
    r.clicks = on;
    r.otherClicks = off;
    return r;
}

constexpr Rule Toggle(int event, lvar::Index v, Clicks click = kNoClick) { return Toggle(event, v, click, click); }

constexpr Rule Step(int event, Kind kind, lvar::Index v, double k, double limit, AtLimit atLimit, Clicks click) {
    Rule r = OnVariable(event, kind, v);
    r.amount = k;
    r.limit = limit;
    r.atLimit = atLimit;
    r.clicks = click;
    r.otherClicks = click;
    return r;
}

constexpr Rule StepUp(int event, lvar::Index v, double k, double max, AtLimit atLimit = AtLimit::Nothing,
                      Clicks click = kNoClick) {
    return Step(event, Kind::Step, v, k, max, atLimit, click);
}

constexpr Rule StepDown(int event, lvar::Index v, double k, double min, AtLimit atLimit = AtLimit::Nothing,
                        Clicks click = kNoClick) {
    return Step(event, Kind::Step, v, -k, min, atLimit, click);
}

constexpr Rule StepUp(int event, lvar::Index v, double k, double max, Clicks click) {
    return StepUp(event, v, k, max, AtLimit::Nothing, click);
}

constexpr Rule StepDown(int event, lvar::Index v, double k, double min, Clicks click) {
    return StepDown(event, v, k, min, AtLimit::Nothing, click);
}

constexpr Rule FineStepUp(int event, lvar::Index v, double k, double max) {
    return Step(event, Kind::FineStep, v, k, max, AtLimit::WriteValue, kNoClick);
}

constexpr Rule FineStepDown(int event, lvar::Index v, double k, double min) {
    return Step(event, Kind::FineStep, v, -k, min, AtLimit::WriteValue, kNoClick);
}

// The release clicks too.
constexpr Rule SpringStepDown(int event, lvar::Index v, double k, double min, Clicks click) {
    return Step(event, Kind::SpringStep, v, -k, min, AtLimit::Nothing, click);
}

constexpr Rule Momentary(int event, lvar::Index v, double press, Clicks pressClick, Clicks releaseClick,
                         lvar::Index also = kNoVariable, double alsoValue = 0.0) {
    Rule r = OnVariable(event, Kind::Momentary, v);
    r.other = also;
    r.amount = press;
    r.limit = alsoValue;
    r.clicks = pressClick;
    r.otherClicks = releaseClick;
    return r;
}

constexpr Rule Guard(int event, Kind kind, lvar::Index guard, lvar::Index guarded, int openClick, int switchClick,
                     Action onClose) {
    Rule r = OnVariable(event, kind, guard);
    r.other = guarded;
    r.clicks = Click(openClick);
    r.otherClicks = Click(switchClick);
    r.action = onClose;
    return r;
}

constexpr Rule OffGuard(int event, lvar::Index guard, lvar::Index guarded, int openClick, int switchClick,
                        Action onClose = nullptr) {
    return Guard(event, Kind::OffGuard, guard, guarded, openClick, switchClick, onClose);
}

constexpr Rule OnGuard(int event, lvar::Index guard, lvar::Index guarded, int openClick, int switchClick) {
    return Guard(event, Kind::OnGuard, guard, guarded, openClick, switchClick, nullptr);
}

constexpr Rule Set(int event, lvar::Index v, double value) {
    Rule r = OnVariable(event, Kind::Set, v);
    r.amount = value;
    return r;
}

constexpr Rule Call(int event, Action action, int argument = 0) {
    Rule r = Nothing(event);
    r.kind = Kind::Call;
    r.action = action;
    r.argument = static_cast<std::int8_t>(argument);
    return r;
}

}  // namespace custom_event
