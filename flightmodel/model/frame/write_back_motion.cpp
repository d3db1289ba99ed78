// After the twelve steps: the body velocities and rates go back to the
// simulator, then rudder position, aileron and rudder trim and the
// leading-edge flaps. In the air the flight model owns the motion and the
// surfaces read 0; on the ground the rudder carries the nose-wheel steering,
// and an aircraft standing still on a collapsed main gear is held in place.
#include <initializer_list>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"

namespace {

// Definitions of the systems module's SimConnect writes.
enum Definition : int {
    kVelocityBodyX = 100,
    kVelocityBodyY = 101,
    kVelocityBodyZ = 102,
    kRotationVelocityBodyX = 106,
    kRotationVelocityBodyY = 107,
    kRotationVelocityBodyZ = 108,
    kRudderPosition = 252,
    kLeadingEdgeFlapsLeft = 257,
    kLeadingEdgeFlapsRight = 258,
    kAileronTrimPct = 259,
    kRudderTrimPct = 260,
};

constexpr double kHoldBelowMps = 0.1;
// L:CMTOT, kept by the equations of motion, shows on the leading-edge flaps
// as a percent of this.
constexpr double kCmtotFullScale = 6.981317007977318;

// The inverse of the sampling's axis conversion.
void WriteVelocities(const BodyState& b) {
    CallSetVelAccSC(kVelocityBodyX, b.v);
    CallSetVelAccSC(kVelocityBodyY, -b.w);
    CallSetVelAccSC(kVelocityBodyZ, b.u);
}

void WriteRates(const BodyState& b) {
    CallSetVelAccSC(kRotationVelocityBodyX, -b.q);
    CallSetVelAccSC(kRotationVelocityBodyY, b.r);
    CallSetVelAccSC(kRotationVelocityBodyZ, -b.p);
}

void WriteLeadingEdgeFlap(int definition) {
    const double cmtot = CallGetSimVarValue('L', "CMTOT", "enum");
    CallSetSimVarsSC(definition, -(cmtot / kCmtotFullScale * 100.0));
}

}  // namespace

void WriteBackMotion() {
    const BodyState& b = g_bodyState;
    if (CallGetSimVarValue('A', "SIM ON GROUND", "bool") == 0.0) {
        WriteVelocities(b);
        WriteRates(b);
        for (int definition : {kRudderPosition, kAileronTrimPct, kRudderTrimPct, kLeadingEdgeFlapsRight,
                               kLeadingEdgeFlapsLeft})
            CallSetSimVarsSC(definition, 0.0);
        return;
    }

    const LandingGearState& gear = g_landingGear;
    const bool mainGearCollapsed = gear.leftGearCollapsed == 1.0 || gear.rightGearCollapsed == 1.0;
    if (mainGearCollapsed && g_airData.groundSpeedMps < kHoldBelowMps) {
        for (int definition : {kVelocityBodyX, kVelocityBodyY, kVelocityBodyZ})
            CallSetVelAccSC(definition, 0.0);
    } else {
        WriteVelocities(b);
        WriteRates(b);
    }
    CallSetSimVarsSC(kRudderPosition, g_flightControls.steeringAuthority * g_simState.rudderAxis -
                                          0.5 * gear.leftWheelOverheated + 0.5 * gear.rightWheelOverheated);
    CallSetSimVarsSC(kAileronTrimPct, 0.0);
    CallSetSimVarsSC(kRudderTrimPct, 0.0);
    WriteLeadingEdgeFlap(kLeadingEdgeFlapsRight);
    WriteLeadingEdgeFlap(kLeadingEdgeFlapsLeft);
}
