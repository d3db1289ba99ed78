// The derivative functions at states whose results follow by hand from the
// given values and telling rows, their edge cases, and Rk4Step on a system
// with a known solution.
#include "flightmodel/model/aerodynamics/equations_of_motion.h"

#include <gtest/gtest.h>

#include <string>

#include "flightmodel/model/aerodynamics/aero_coefficients.h"
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/tables/aero_tables.h"
#include "flightmodel/model/tables/table_groups.h"
#include "tests/flightmodel/model/fake_exports.h"

namespace {

double Written(const char* name) { return Fake().Last(std::string("set L:") + name); }

// A derivative function at a state, over the coefficients a Runge-Kutta
// stage builds there in the frame's conditions.
double At(double (*rate)(const BodyState&, const StageCoefficients&), const BodyState& y) {
    return rate(y, StageCoefficientsAt(y, FrameConditionsNow()));
}
MachFactors Mach() { return MachFactorsAt(g_airData.mach); }

class EquationsOfMotionTest : public testing::Test {
protected:
    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        BuildAeroTables();
        g_simState.totalWeightKg = 5000.0;
        g_massProperties.cgFraction = 0.25;
        g_airData.mach = 0.3;
    }
    void TearDown() override {
        FreeAeroTables();
        ResetModel();
    }
    static void OnGround() {
        g_simState.onGround = 1.0;
        g_airData.dynamicPressurePa = 0.0;
    }
};

// Level at zero angle of attack, 10 kPa, both engines out, surfaces neutral:
// CL = CL0(0) = -0.013; CD = CD0 + 2 x 0.007 (windmilling) = 0.032235.
TEST_F(EquationsOfMotionTest, LevelFlightAtZeroAngleOfAttack) {
    g_airData.dynamicPressurePa = 10000.0;
    // Q S Cx / m = 10000 x 15.79 x -0.032235 / 5000
    EXPECT_NEAR(At(AxialForceRate, {150, 0, 0, 0, 0, 0}), -1.0179813, 1e-12);
    EXPECT_NEAR(Written("AX_EDO"), -1.0179813, 1e-12);
    // g + Q S x 0.013 / m
    EXPECT_NEAR(At(NormalForceRate, {150, 0, 0, 0, 0, 0}), 10.21654, 1e-12);
    EXPECT_NEAR(Written("AZ_EDO"), 10.21654, 1e-12);
    EXPECT_EQ(Written("CLODE"), -0.013);
    EXPECT_EQ(Written("CLFD"), 0.0);
    // Angle-of-attack rate -Q S CL / (m V) + g / V = 0.0681102667 rad/s;
    // Cm = CM0 + CMAOA(0) - 0.0681102667 x 2.8 c / 2V = -0.0026426993571556.
    EXPECT_NEAR(At(PitchMomentRate, {150, 0, 0, 0, 0, 0}), -0.028024651589840965, 1e-15);
    EXPECT_NEAR(Written("CMTOT"), -0.0026426993571555535, 1e-15);
    EXPECT_EQ(At(SideForceRate, {150, 0, 0, 0, 0, 0}), 0.0);
    EXPECT_EQ(Written("betadeg"), 0.0);
    EXPECT_EQ(Written("vx_true"), 150.0);
}

// 10 kN on the left engine alone, no air load: the thrust arm yaws the
// aircraft right, and the product of inertia couples a little roll in.
TEST_F(EquationsOfMotionTest, ThrustAsymmetryYaws) {
    g_engines[0].thrustN = 10000.0;
    EXPECT_NEAR(At(YawMomentRate, {100, 0, 0, 0, 0, 0}), 2692.4 / 36307.44888305, 1e-15);
    EXPECT_NEAR(Written("CNTOT"), 2692.4 / (15.79 * 7.6962), 1e-12);
    EXPECT_NEAR(At(RollMomentRate, {100, 0, 0, 0, 0, 0}),
                2692.4 / 36307.44888305 * -108.465436 / 1949.6662121, 1e-15);
    EXPECT_EQ(At(AxialForceRate, {100, 0, 0, 0, 0, 0}), 2.0);
}

TEST_F(EquationsOfMotionTest, TheFullCircleAngleOfAttackRunsOnBehindTheAircraft) {
    EXPECT_NEAR(AirFlowOf(-10, 0, -1).alphaFull, -174.2894068625, 1e-9);
    EXPECT_NEAR(AirFlowOf(-10, 0, 1).alphaFull, 174.2894068625, 1e-9);
    EXPECT_NEAR(AirFlowOf(10, 0, -1).alphaFull, -5.7105931375, 1e-9);
    EXPECT_NEAR(AirFlowOf(-10, 0, -1).absAlpha, 5.7105931375, 1e-9);
    // The flow is relative to the air mass: a 10 m/s headwind adds to u.
    g_airData.windZ = -10.0;
    EXPECT_EQ(AirFlowOf(0, 0, 0).du, 10.0);
}

TEST_F(EquationsOfMotionTest, EachEngineOutAddsWindmillingDrag) {
    const AirFlow level = AirFlowOf(100, 0, 0);
    const double out = DragCoefficient(level, Mach());
    g_engines[0].combustion = g_engines[1].combustion = 1.0;
    EXPECT_NEAR(out - DragCoefficient(level, Mach()), 0.014, 1e-15);
}

TEST_F(EquationsOfMotionTest, TheAileronSideForceFadesToATenthFromMach095) {
    g_flightControls.aileronDifferentialDeg = 10.0;
    const AirFlow flow = AirFlowOf(100, 0, 36.4);  // 20 degrees
    g_airData.mach = 0.6;
    const double subsonic = SideForceCoefficient(flow, Mach());
    ASSERT_NE(subsonic, 0.0);
    for (double mach : {0.95, 1.2}) {
        g_airData.mach = mach;
        EXPECT_NEAR(SideForceCoefficient(flow, Mach()), 0.1 * subsonic, 1e-15) << mach;
    }
}

TEST_F(EquationsOfMotionTest, TheAileronsLoseAFifthOfTheirEffectAt60Degrees) {
    const AirFlow flow = AirFlowOf(100, 0, 0);
    g_airData.dynamicPressurePa = 10000.0;
    g_flightControls.aileronDifferentialDeg = 30.0;
    EXPECT_NEAR(RollYawMomentsOf(flow, Mach(), 0, 0, 0).Cl, -0.0012 * 30.0, 1e-15);  // CLDA(0) x 1.0 x 30
    g_flightControls.aileronDifferentialDeg = 60.0;
    EXPECT_NEAR(RollYawMomentsOf(flow, Mach(), 0, 0, 0).Cl, -0.0012 * 0.8 * 60.0, 1e-15);
}

TEST_F(EquationsOfMotionTest, OnTheGroundTheWheelsRollWithResistance) {
    OnGround();
    EXPECT_NEAR(At(AxialForceRate, {0.1, 0, 0, 0, 0, 0}), 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(At(AxialForceRate, {10, 0, 0, 0, 0, 0}), -0.5);
    EXPECT_DOUBLE_EQ(At(AxialForceRate, {25, 0, 0, 0, 0, 0}), -0.5);
    EXPECT_DOUBLE_EQ(At(AxialForceRate, {-10, 0, 0, 0, 0, 0}), 0.5);
    // The simulator's own acceleration and the collapsed gear's drag add in.
    g_dynamics.axSampled = 1.0;
    g_landingGear.gearDragAccel = 1.32;
    EXPECT_DOUBLE_EQ(At(AxialForceRate, {10, 0, 0, 0, 0, 0}), 1.0 - 1.32 - 0.5);
}

TEST_F(EquationsOfMotionTest, OnTheGroundThePitchIgnoresTheAerodynamicMoment) {
    g_simState.onGround = 1.0;
    g_airData.dynamicPressurePa = 10000.0;
    for (double stabilator : {-17.0, 0.0, 8.0}) {
        g_flightControls.stabilatorDeg = stabilator;
        EXPECT_EQ(At(PitchMomentRate, {60, 0, 2, 0, 0, 0}), 0.0) << stabilator;
    }
    g_dynamics.pitchAccSampled = 0.25;
    g_landingGear.gearPitchMoment = 35080.4336383;
    EXPECT_DOUBLE_EQ(At(PitchMomentRate, {60, 0, 2, 0, 0, 0}), 1.25);
}

// On the ground without air load: the rolling resistance makes du/dt linear
// in u between 0.1 and 10 m/s (du/dt = -(u - 0.1) / 19.8), and the sampled
// accelerations are constant. One step of h = 1 must give the fourth-order
// Taylor polynomial of the exact exponential, and the constant rates exactly.
TEST_F(EquationsOfMotionTest, Rk4StepIsFourthOrderOnALinearSystem) {
    OnGround();
    FlightDynamicsState& d = g_dynamics;
    d.aySampled = 0.5;
    d.azSampled = -1.0;
    d.rollAccSampled = 2.0;
    d.yawAccSampled = -1.0;
    const Rk4Result step = Rk4Step({5.0, 1.0, 2.0, 0.5, 0.0, -0.25}, 1.0, FrameConditionsNow());
    const double k = 0.050505050505050504;
    const double x = -k;
    EXPECT_NEAR(step.state.u, 0.1 + 4.9 * (1 + x + x * x / 2 + x * x * x / 6 + x * x * x * x / 24), 1e-14);
    EXPECT_DOUBLE_EQ(step.state.v, 1.5);
    EXPECT_DOUBLE_EQ(step.state.w, 1.0);
    EXPECT_DOUBLE_EQ(step.state.p, 2.5);
    EXPECT_EQ(step.state.q, 0.0);
    EXPECT_DOUBLE_EQ(step.state.r, -1.25);
    EXPECT_NEAR(step.rates.u, -4.9 * k, 1e-15);
    EXPECT_EQ(step.rates.v, 0.5);
    EXPECT_EQ(step.rates.p, 2.0);
    EXPECT_EQ(step.rates.r, -1.0);
}

TEST_F(EquationsOfMotionTest, Rk4StepWithoutTimeKeepsTheStateAndGivesItsRates) {
    g_airData.dynamicPressurePa = 12000.0;
    g_flightControls.stabilatorDeg = -3.0;
    const BodyState y{150.0, 3.0, 10.0, 0.2, -0.1, 0.05};
    const Rk4Result step = Rk4Step(y, 0.0, FrameConditionsNow());
    EXPECT_EQ(step.state.u, y.u);
    EXPECT_EQ(step.state.v, y.v);
    EXPECT_EQ(step.state.w, y.w);
    EXPECT_EQ(step.state.p, y.p);
    EXPECT_EQ(step.state.q, y.q);
    EXPECT_EQ(step.state.r, y.r);
    EXPECT_EQ(step.rates.q, At(PitchMomentRate, y));
    EXPECT_EQ(step.rates.u, At(AxialForceRate, y));
}

}  // namespace
