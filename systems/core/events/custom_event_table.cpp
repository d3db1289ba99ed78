// The custom events 0x11000 to 0x11127, row by row: the front-seat panel
// and shared controls, the rear-seat panel, and the groups that both seats
// carry, listed once with the front and the rear range.
#include "systems/core/events/custom_event_table.h"

#include <cstddef>

#include "systems/cockpit/instruments/instrument_controls.h"
#include "systems/cockpit/instruments/standby_adi.h"
#include "systems/cockpit/lighting/exterior_light_switches.h"
#include "systems/cockpit/lighting/lighting_actions.h"
#include "systems/cockpit/radios/iff_panel_actions.h"
#include "systems/cockpit/radios/nav_panel.h"
#include "systems/cockpit/radios/tacan_panel.h"
#include "systems/cockpit/radios/uhf_panel.h"
#include "systems/core/events/custom_event_actions.h"
#include "systems/core/events/custom_events.h"

namespace custom_event {
namespace {

using namespace lvar;
// Short names for the two behaviours at the end of a range, so that a rule fits on one row. Rows
// that name neither, such as 0x11018, leave the choice to the step helpers.
constexpr AtLimit kLimit = AtLimit::WriteLimit;
// In these tables only the flap lever rows, 0x11004 and 0x11005, use this one.
constexpr AtLimit kValue = AtLimit::WriteValue;

// The front-seat panel and the shared controls.
constexpr Rule kFrontPanel[] = {
    StepDown(0x11000, RET_INTENSITY, 1, 0, kLimit),
    StepUp(0x11001, RET_INTENSITY, 1, 100, kLimit),
    Call(0x11002, WithSeat<EngineFlagClick>, 0),
    Call(0x11003, WithSeat<EngineFlagClick>, 1),
    StepUp(0x11004, FLAP_LEVER, 1, 2, kValue, Click(0, 107)),
    StepDown(0x11005, FLAP_LEVER, 1, 0, kValue, Click(0, 107)),
    Momentary(0x11006, TO_TRIM, 1, Click(1, 108), Click(2, 109)),
    Toggle(0x11007, YAW_DAMP, Click(3)),
    FineStepDown(0x11008, RUD_TRIM_KN, 0.1, -1.0),
    FineStepUp(0x11009, RUD_TRIM_KN, 0.1, 1.0),
    StepDown(0x1100a, L_ENG_TRIM_1, 1, 0, kLimit),
    StepUp(0x1100b, L_ENG_TRIM_1, 1, 100, kLimit),
    StepDown(0x1100c, L_ENG_TRIM_2, 1, 0, kLimit),
    StepUp(0x1100d, L_ENG_TRIM_2, 1, 100, kLimit),
    StepDown(0x1100e, R_ENG_TRIM_1, 1, 0, kLimit),
    StepUp(0x1100f, R_ENG_TRIM_1, 1, 100, kLimit),
    StepDown(0x11010, R_ENG_TRIM_2, 1, 0, kLimit),
    StepUp(0x11011, R_ENG_TRIM_2, 1, 100, kLimit),
    OffGuard(0x11012, LG_DOOR_G, LG_DOOR_SW, 4, 6),
    Toggle(0x11013, LG_DOOR_SW, Click(6)),
    OffGuard(0x11014, AUX_FLAP_G, AUX_FLAP_SW, 7, 9),
    Toggle(0x11015, AUX_FLAP_SW, Click(9)),
    Call(0x11016, Plain<FlightDirectorGuardToggle>),
    Call(0x11017, Plain<FlightDirectorSwitchToggle>),
    StepUp(0x11018, OXY_EMERG, 1, 1, Click(13)),
    StepDown(0x11019, OXY_EMERG, 1, -1, Click(13)),
    Toggle(0x1101a, OXY_100, Click(14)),
    Toggle(0x1101b, OXY_ON, Click(15)),
    Momentary(0x1101c, OXY_TEST, 1, Click(16), Click(16)),
    Momentary(0x1101d, OXY_TEST, -1, Click(16), Click(16)),
    // The IFF panel.
    Call(0x1101e, Plain<IffM4CodeKnobDec>),
    Call(0x1101f, Plain<IffM4CodeKnobInc>),
    Call(0x11020, Plain<IffM4ReplyBrtDec>),
    Call(0x11021, Plain<IffM4ReplyBrtInc>),
    Call(0x11022, Plain<IffRadTestBrtDec>),
    Call(0x11023, Plain<IffRadTestBrtInc>),
    Call(0x11024, Plain<IffMasterKnobDec>),
    Call(0x11025, Plain<IffMasterKnobInc>),
    Call(0x11026, Plain<IffM4MonSwitchInc>),
    Call(0x11027, Plain<IffM4MonSwitchDec>),
    Call(0x11028, WithRelease<IffMode1SwitchInc>),
    Call(0x11029, Plain<IffMode1SwitchDec>),
    Call(0x1102a, WithRelease<IffMode2SwitchInc>),
    Call(0x1102b, Plain<IffMode2SwitchDec>),
    Call(0x1102c, WithRelease<IffMode3ASwitchInc>),
    Call(0x1102d, Plain<IffMode3ASwitchDec>),
    Call(0x1102e, WithRelease<IffModeCSwitchInc>),
    Call(0x1102f, Plain<IffModeCSwitchDec>),
    Call(0x11030, WithRelease<IffRadTestSwitchInc>),
    Call(0x11031, Plain<IffRadTestSwitchDec>),
    Call(0x11032, Plain<IffMode4SwitchToggle>),
    Call(0x11033, Plain<IffMode1CodeTensDec>),
    Call(0x11034, Plain<IffMode1CodeTensInc>),
    Call(0x11035, Plain<IffMode1CodeUnitsDec>),
    Call(0x11036, Plain<IffMode1CodeUnitsInc>),
    Call(0x11037, Plain<IffMode3CodeThousandsDec>),
    Call(0x11038, Plain<IffMode3CodeThousandsInc>),
    Call(0x11039, Plain<IffMode3CodeHundredsDec>),
    Call(0x1103a, Plain<IffMode3CodeHundredsInc>),
    Call(0x1103b, Plain<IffMode3CodeTensDec>),
    Call(0x1103c, Plain<IffMode3CodeTensInc>),
    Call(0x1103d, Plain<IffMode3CodeUnitsDec>),
    Call(0x1103e, Plain<IffMode3CodeUnitsInc>),
    Call(0x1103f, WithRelease<IffIdentSwitchInc>),
    Call(0x11040, Plain<IffIdentSwitchDec>),
    // Front lighting.
    Call(0x11041, Plain<InstrumentLightsFrontDec>),
    Call(0x11042, Plain<InstrumentLightsFrontInc>),
    Call(0x11043, Plain<FloodLightsFrontDec>),
    Call(0x11044, Plain<FloodLightsFrontInc>),
    Call(0x11045, Plain<ConsoleLightsFrontDec>),
    Call(0x11046, Plain<ConsoleLightsFrontInc>),
    Call(0x11047, Plain<WarnBrightToggleFront>),
    Call(0x11048, WithRelease<WarnTestButtonFront>),
    // Exterior lights.
    Call(0x11049, Plain<FormationLightsSwitch>),
    Call(0x1104a, Plain<BeaconLightSwitch>),
    Call(0x1104b, Plain<PositionLightsSwitchUp>),
    Call(0x1104c, Plain<PositionLightsSwitchDown>),
    Toggle(0x1104d, L_FUELCUT, Click(41)),
    OnGuard(0x1104e, L_FUELCUT_G, L_FUELCUT, 39, 41),
    Toggle(0x1104f, R_FUELCUT, Click(44)),
    OnGuard(0x11050, R_FUELCUT_G, R_FUELCUT, 42, 44),
    Call(0x11051, WithRelease<CompassSwitchUp>),
    Call(0x11052, WithRelease<CompassSwitchDown>),
    Call(0x11053, Plain<OneShotButton5>),
    Call(0x11054, Plain<OneShotButton6>),
    Set(0x11055, JETTISON, 1),
    Call(0x11056, Plain<LandingTaxiLightSwitch>),
    Call(0x11057, Plain<EmergencyGearHandle>),
    Call(0x11058, WithRelease<AdiFastErectButton>),
    StepUp(0x11059, MST_ARM, 1, 1),
    StepDown(0x1105a, MST_ARM, 1, -1),
    StepUp(0x1105b, MODE_ARM, 1, 1),
    StepDown(0x1105c, MODE_ARM, 1, -1),
    StepUp(0x1105d, COMM_ANT, 1, 1, Click(53)),
    StepDown(0x1105e, COMM_ANT, 1, -1, Click(53)),
    Call(0x1105f, Plain<ComTransferToggle>),
    Call(0x11060, Plain<NavTransferSwitch>),
    StepDown(0x11061, INTER_VOL, 5, 0, kLimit),
    StepUp(0x11062, INTER_VOL, 5, 100, kLimit),
    StepDown(0x11063, COMM_VOL, 5, 0, kLimit),
    StepUp(0x11064, COMM_VOL, 5, 100, kLimit),
    StepDown(0x11065, NAV_VOL, 5, 0, kLimit),
    StepUp(0x11066, NAV_VOL, 5, 100, kLimit),
    StepDown(0x11067, ILS_VOL, 5, 0, kLimit),
    StepUp(0x11068, ILS_VOL, 5, 100, kLimit),
    Nothing(0x11069),
    Nothing(0x1106a),
    Call(0x1106b, Plain<GearLever>),
    Call(0x1106c, Plain<GearWarningSilence>),
    Toggle(0x1106d, GEAR_DLOCK, Click(59)),
    Call(0x1106e, Plain<IndexLightsFrontDec>),
    Call(0x1106f, Plain<IndexLightsFrontInc>),
    StepDown(0x11070, ASI_INDEX, 5, 0),
    StepUp(0x11071, ASI_INDEX, 5, 850),
    Call(0x11072, Plain<OneShotButton10>),
    StepDown(0x11073, STBY_ADI_PITCHREF, 1, -10),
    StepUp(0x11074, STBY_ADI_PITCHREF, 1, 10),
    Call(0x11082, Plain<ToggleButton9>),
    Call(0x11083, WithSeat<AltimeterSettingDown>, 0),
    Call(0x11084, WithSeat<AltimeterSettingUp>, 0),
    Momentary(0x11085, ALT_FUNCT, -1, Click(65), Click(66), ALT_STBY, 0),
    Momentary(0x11086, ALT_FUNCT, 1, Click(65), Click(66), ALT_STBY, 1),
    Call(0x11087, Plain<MagneticCompassLight>),
    OffGuard(0x11088, ECS_RAMDUMP_G, ECS_RAMDUMP, 68, 70),
    Toggle(0x11089, ECS_RAMDUMP, Click(70)),
    StepDown(0x1108a, ECS_CABTEMP_SW, 1, -1, Click(71)),
    StepUp(0x1108b, ECS_CABTEMP_SW, 1, 1, Click(71)),
    StepDown(0x1108c, ECS_CABTEMP_KN, 1, 0),
    StepUp(0x1108d, ECS_CABTEMP_KN, 1, 60),
    Toggle(0x1108e, PITOT_HEAT, Click(72)),
    StepUp(0x1108f, ENG_ANTIICE, 1, 2, Click(73)),
    StepDown(0x11090, ENG_ANTIICE, 1, 0, Click(73)),
    StepDown(0x11091, CANOPY_DEFOG, 1, 0),
    StepUp(0x11092, CANOPY_DEFOG, 1, 100),
    Toggle(0x11093, MXU_RECORD),
    StepDown(0x11094, MIL_DEP, 1, 0, kLimit),
    StepUp(0x11095, MIL_DEP, 1, 270, kLimit),
    Toggle(0x11096, L_BOOST, Click(74)),
    OnGuard(0x11097, L_BOOST_G, L_BOOST, 75, 74),
    Toggle(0x11098, R_BOOST, Click(77)),
    OnGuard(0x11099, R_BOOST_G, R_BOOST, 78, 77),
    Toggle(0x1109a, XFEED_SW, Click(80)),
    Toggle(0x1109b, CANOPY_JETT, Click(81), Click(82)),
    Toggle(0x1109c, MST_BATTERY, Click(83)),
    StepUp(0x1109d, L_GEN, 1, 1, Click(84)),
    SpringStepDown(0x1109e, L_GEN, 1, -1, Click(84)),
    OnGuard(0x1109f, L_GEN_G, L_GEN, 85, 84),
    StepUp(0x110a0, R_GEN, 1, 1, Click(87)),
    SpringStepDown(0x110a1, R_GEN, 1, -1, Click(87)),
    OnGuard(0x110a2, R_GEN_G, R_GEN, 88, 87),
};

// The rear-seat panel.
constexpr Rule kRearPanel[] = {
    StepUp(0x110cd, OXY_EMERG_R, 1, 1),
    StepDown(0x110ce, OXY_EMERG_R, 1, -1),
    Toggle(0x110cf, OXY_100_R),
    Toggle(0x110d0, OXY_ON_R),
    // Rear lighting.
    Call(0x110d1, Plain<InstrumentLightsRearDec>),
    Call(0x110d2, Plain<InstrumentLightsRearInc>),
    Call(0x110d3, Plain<FloodLightsRearDec>),
    Call(0x110d4, Plain<FloodLightsRearInc>),
    Call(0x110d5, Plain<ConsoleLightsRearDec>),
    Call(0x110d6, Plain<ConsoleLightsRearInc>),
    Call(0x110d7, Plain<WarnBrightToggleRear>),
    Call(0x110d8, WithRelease<WarnTestButtonRear>),
    Nothing(0x110d9),
    OffGuard(0x110da, COMNAV_ORIDE_G, COMNAV_ORIDE, 119, 118, Plain<ClearComNavOverride>),
    Call(0x110db, Plain<ComNavOverrideSwitch>),
    StepDown(0x110dc, INTER_VOL_R, 5, 0, kLimit),
    StepUp(0x110dd, INTER_VOL_R, 5, 100, kLimit),
    StepDown(0x110de, COMM_VOL_R, 5, 0, kLimit),
    StepUp(0x110df, COMM_VOL_R, 5, 100, kLimit),
    StepDown(0x110e0, NAV_VOL_R, 5, 0, kLimit),
    StepUp(0x110e1, NAV_VOL_R, 5, 100, kLimit),
    StepDown(0x110e2, ILS_VOL_R, 5, 0, kLimit),
    StepUp(0x110e3, ILS_VOL_R, 5, 100, kLimit),
    Nothing(0x110e4),
    Nothing(0x110e5),
    Call(0x110e6, Plain<IndexLightsRearDec>),
    Call(0x110e7, Plain<IndexLightsRearInc>),
    StepDown(0x110e8, ASI_INDEX_R, 5, 0),
    StepUp(0x110e9, ASI_INDEX_R, 5, 850),
    StepDown(0x110ea, STBY_ADI_PITCHREF_R, 1, -10),
    StepUp(0x110eb, STBY_ADI_PITCHREF_R, 1, 10),
    Call(0x110f9, WithSeat<AltimeterSettingDown>, 1),
    Call(0x110fa, WithSeat<AltimeterSettingUp>, 1),
    Momentary(0x110fb, ALT_FUNCT_R, -1, Click(65), Click(66), ALT_STBY_R, 0),
    Momentary(0x110fc, ALT_FUNCT_R, 1, Click(65), Click(66), ALT_STBY_R, 1),
    Nothing(0x110fd),
};

// A group of controls that each seat carries: the n-th event of the front
// range and of the rear range call the n-th action with the seat. A null
// action is a number without a control.
struct SeatGroup {
    // The first number of the front range, which runs to front + count - 1. It may not overlap a
    // panel row or another group.
    int front;
    // The first number of the rear range. It has the same length and order as the front one, so a
    // control sits at the same offset in both.
    int rear;
    // Points to one of the constant arrays below, which last for the whole program; the group does
    // not own it.
    const Action* actions;
    // Counts every slot, null ones included, since a slot without a control still uses up a number
    // in both ranges.
    int count;
};

// Thirteen slots, front 0x11075 to 0x11081 and rear 0x110ec to 0x110f8. The position alone sets
// the event number: ClockOffsetDown in slot 2 answers 0x11077 and 0x110ee. Inserting or moving an
// entry renumbers those after it for both seats.
constexpr Action kInstruments[] = {
    WithSeat<StandbyAdiCageToggle>, WithSeat<ClockTimerButton>, WithSeat<ClockOffsetDown>,
    WithSeat<ClockOffsetUp>,        WithSeat<SteerModeToggle>,  WithSeat<NavModeSelectorDown>,
    WithSeat<NavModeSelectorUp>,    WithSeat<AdiPitchTrimDown>, WithSeat<AdiPitchTrimUp>,
    WithSeat<HsiCourseDown>,        WithSeat<HsiCourseUp>,      WithSeat<HsiHeadingDown>,
    WithSeat<HsiHeadingUp>,
};

// Twenty-one slots, front 0x110a3 to 0x110b7 and rear 0x110fe to 0x11112. The null in slot 16
// keeps 0x110b3 and 0x1110e without effect; taking it out would move the volume, squelch and
// preset actions down by one number.
constexpr Action kUhfRadio[] = {
    WithSeat<UhfFreqHundredsDown>, WithSeat<UhfFreqHundredsUp>, WithSeat<UhfFreqTensDown>,
    WithSeat<UhfFreqTensUp>,       WithSeat<UhfFreqUnitsDown>,  WithSeat<UhfFreqUnitsUp>,
    WithSeat<UhfFreqTenthsDown>,   WithSeat<UhfFreqTenthsUp>,   WithSeat<UhfFreqStepDown>,
    WithSeat<UhfFreqStepUp>,       WithSeat<UhfChannelDown>,    WithSeat<UhfChannelUp>,
    WithSeat<UhfFunctionDown>,     WithSeat<UhfFunctionUp>,     WithSeat<UhfModeDown>,
    WithSeat<UhfModeUp>,           nullptr,                     WithSeat<UhfVolumeDown>,
    WithSeat<UhfVolumeUp>,         WithSeat<UhfSquelchToggle>,  WithSeat<UhfPresetStore>,
};

// A group of one slot, so that both seats' events, 0x110b8 and 0x11113, still get their seat from
// the group lookup.
constexpr Action kUhfChannelCard[] = {WithSeat<UhfChannelCardToggle>};

// Ten slots, front 0x110b9 to 0x110c2 and rear 0x11114 to 0x1111d. The band toggle stands twice on
// purpose of the numbering: slots 4 and 5 are separate events, 0x110bd and 0x110be in front, that
// do the same.
constexpr Action kTacan[] = {
    WithSeat<TacanChannelTensDown>, WithSeat<TacanChannelTensUp>, WithSeat<TacanChannelUnitsDown>,
    WithSeat<TacanChannelUnitsUp>,  WithSeat<TacanToggleBand>,    WithSeat<TacanToggleBand>,
    WithSeat<TacanVolumeDown>,      WithSeat<TacanVolumeUp>,      WithSeat<TacanModeDown>,
    WithSeat<TacanModeUp>,
};

// TacanTestButton already takes the seat and the release flag, so it is an Action without the
// WithSeat wrapper. The wrapper passes on a seat only, and this button needs its release.
constexpr Action kTacanTestButton[] = {TacanTestButton};

// Nine slots, front 0x110c4 to 0x110cc and rear 0x1111f to 0x11127, the end of the whole range.
// NavMarkerTestToggle in slot 2 is entered without a wrapper, as its signature already is that of
// an Action.
constexpr Action kNavReceiver[] = {
    WithSeat<NavAudioVolumeDown>, WithSeat<NavAudioVolumeUp>, NavMarkerTestToggle,
    WithSeat<MarkerVolumeDown>,   WithSeat<MarkerVolumeUp>,   WithSeat<NavFreqMhzDown>,
    WithSeat<NavFreqMhzUp>,       WithSeat<NavFreqKhzDown>,   WithSeat<NavFreqKhzUp>,
};

// The array is taken by reference so that its length N is deduced; the count of a group then
// follows the array when an entry is added or removed.
template <std::size_t N>
constexpr SeatGroup Group(int front, int rear, const Action (&actions)[N]) {
    // The count becomes a signed int because FindRule compares it with an offset that can be
    // negative.
    return {front, rear, actions, static_cast<int>(N)};
}

// The order of the groups does not matter, as their ranges are disjoint. Their starts depend on
// the lengths, though: the 21 UHF slots from 0x110a3 end at 0x110b7, and the channel card follows
// at 0x110b8. A longer array needs the later starts moved too.
constexpr SeatGroup kSeatGroups[] = {
    Group(0x11075, 0x110ec, kInstruments),    Group(0x110a3, 0x110fe, kUhfRadio),
    Group(0x110b8, 0x11113, kUhfChannelCard), Group(0x110b9, 0x11114, kTacan),
    Group(0x110c3, 0x1111e, kTacanTestButton), Group(0x110c4, 0x1111f, kNavReceiver),
};

// Every number of the range has exactly one row or group entry.
consteval bool CoversEveryEventOnce() {
    // One counter for each number, 296 for 0x11000 to 0x11127, all starting at 0.
    int seen[kCustomEventLast - kCustomEventBase + 1] = {};
    // Counts one number and tells whether it was valid and new. The range test has to come first,
    // because the number becomes an array index. A first sight raises the counter to 1 and passes;
    // a repeat raises it to 2 and fails.
    const auto mark = [&](int event) {
        if (event < kCustomEventBase || event > kCustomEventLast) return false;
        return ++seen[event - kCustomEventBase] == 1;
    };
    for (const Rule& r : kFrontPanel)
        if (!mark(r.event)) return false;
    for (const Rule& r : kRearPanel)
        if (!mark(r.event)) return false;
    // Both ranges of a group are marked slot by slot. Null slots count as well, since FindRule
    // answers them with an empty rule.
    for (const SeatGroup& g : kSeatGroups)
        for (int n = 0; n < g.count; ++n)
            if (!mark(g.front + n) || !mark(g.rear + n)) return false;
    // Repeats have already failed above, so a counter is now 0 or 1 and this loop finds the gaps.
    // Without the row Nothing(0x11069), for example, seen[0x69] would still be 0; numbers without
    // a control therefore need a row too.
    for (int count : seen)
        if (count != 1) return false;
    return true;
}
// Evaluated while compiling, so a dropped, doubled or out-of-range number stops the build. It
// checks numbers only: two actions swapped within a group, or two rows with their numbers
// exchanged, still pass.
static_assert(CoversEveryEventOnce());

}  // namespace

// Looks through the two panels and then the seat groups, and returns the rule by value. The caller
// gets a rule for any number, so there is no "not found" result to test. As each number has a
// single entry, the order of the searches does not change the result.
Rule FindRule(int event) {
    for (const Rule& r : kFrontPanel)
        if (r.event == event) return r;
    for (const Rule& r : kRearPanel)
        if (r.event == event) return r;
    // Group entries are not stored as rules; the rule is put together here from the action and the
    // seat.
    for (const SeatGroup& g : kSeatGroups) {
        for (int seat = 0; seat < 2; ++seat) {
            // The offset into the range is the slot. Event 0x1110a is 103 past the front UHF
            // start, beyond its 21 slots, but 12 past the rear start 0x110fe, which gives
            // UhfFunctionDown with seat 1.
            const int n = event - (seat == 0 ? g.front : g.rear);
            // Must stand before the array access: n is negative for an event below the range and
            // too large for one above it.
            if (n < 0 || n >= g.count) continue;
            // The null test keeps a rule from being built around a null action: 0x110b3, slot 16
            // of the UHF group, gives the empty rule instead.
            return g.actions[n] != nullptr ? Call(event, g.actions[n], seat) : Nothing(event);
        }
    }
    // Reached only by numbers outside the custom-event range, since the compile-time check gives
    // each number inside it an entry.
    return Nothing(event);
}

}  // namespace custom_event
