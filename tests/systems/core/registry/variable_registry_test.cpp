// The variable registry and the variable exports of ZT_ZR5B_SYS, loaded in
// the host: what the first pre-update of "Sys" registers and in which
// order, that nothing registers again, and each export's results at and
// beyond its bounds.
#include <gtest/gtest.h>

#include "interface/sys_exports.h"
#include "systems/core/registry/variable_names.h"
#include "tests/systems/core/systems_host.h"

namespace {

using systems_test::StubConfig;
using systems_test::SystemsExport;

// Started, before the first frame.
class VariableRegistry : public systems_test::SystemsTest {
protected:
    void SetUp() override {
        Start(StubConfig(dir_.Path()), 0);
        named().EnableWriteLog(true);
    }
    simhost::NamedVariables& named() { return host().impl().named; }
};

// Index -> name, pinned at points across the list: the order is what
// ZR5B_mod's L:var numbers mean, so it never changes.
const std::pair<std::size_t, const char*> kPinnedNames[] = {
    {0, "RET_INTENSITY"},   {3, "FLAP_LEVER"},     {39, "INST_LTS_KN"},    {41, "CONS_LTS_KN"},
    {105, "ALTITUDE"},      {150, "UHFCOMFREQ"},   {174, "INST_LTS_KN_R"}, {179, "CAMERA_START"},
    {235, "STICK_L_R"},     {258, "ZR5FRONTINST"}, {264, "PILOT1"},        {287, "HSI_DIST_OFF_R"},
    {288, "CANOPY_JETT_R"}, {289, "LVEVENT"},      {290, "LVEVRELEASE"},   {291, "INPIT"},
};

TEST_F(VariableRegistry, TheFirstPreUpdateRegistersEveryNameOnceInOrderAndTheSecondNothing) {
    const std::size_t before = named().Count();
    host().Frame();
    const std::vector<std::string> first = named().RegistrationLog();
    ASSERT_EQ(first.size(), 292u);
    for (const auto& [index, name] : kPinnedNames) EXPECT_EQ(first[index], name) << index;
    EXPECT_EQ(named().Count(), before + 292);  // all of them new

    host().Frame();
    host().Frame();
    // Only the seat and view update's own camera variables follow, with its first frame.
    const std::vector<std::string> later(named().RegistrationLog().begin() + 292, named().RegistrationLog().end());
    EXPECT_EQ(later, (std::vector<std::string>{"CAMERA OFFSET BODY X", "CAMERA OFFSET BODY Y",
                                               "CAMERA OFFSET BODY Z", "CAMERA LOOK BODY AZ"}));
}

// An export called before the gauge's first update resolves the tables
// first: the flight model never reads through an unresolved id.
TEST_F(VariableRegistry, AnExportBeforeTheFirstPreUpdateFillsTheRegistryFirst) {
    ASSERT_TRUE(host().Set("L:UHFCOMFREQ", 225000.0));
    const std::size_t registered = named().RegistrationLog().size();
    auto get = SystemsExport<sys_export::GetLVarValueFn>(host(), "GetLVarValue");
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get(150), 225000.0);
    EXPECT_EQ(named().RegistrationLog().size(), registered + 292);
    host().Frame();
    EXPECT_EQ(named().RegistrationLog().size(), registered + 292);
}

TEST_F(VariableRegistry, LVarExportsStayWithinTheTable) {
    host().Frame();
    auto get = SystemsExport<sys_export::GetLVarValueFn>(host(), "GetLVarValue");
    auto set = SystemsExport<sys_export::SetLVarValueSysFn>(host(), "SetLVarValueSys");
    ASSERT_TRUE(get && set);
    ASSERT_TRUE(host().Set("L:RET_INTENSITY", 7.0));
    ASSERT_TRUE(host().Set(std::string("L:") + simhost::NamedVariables::kHostVariable, 0.0));
    named().ClearWriteLog();

    EXPECT_EQ(get(0), 7.0);
    EXPECT_EQ(set(288, 3.5), 1);
    double value = 0.0;
    ASSERT_TRUE(host().Read("L:CANOPY_JETT_R", &value));
    EXPECT_EQ(value, 3.5);
    EXPECT_EQ(get(288), 3.5);

    const std::size_t count = named().Count();
    for (int index : {289, -1, 100000}) {
        EXPECT_EQ(set(index, 9.0), 1) << index;
        EXPECT_EQ(get(index), 0.0) << index;
    }
    ASSERT_EQ(named().WriteLog().size(), 1u);  // only CANOPY_JETT_R
    EXPECT_EQ(named().WriteLog()[0].name, "CANOPY_JETT_R");
    EXPECT_EQ(named().Count(), count);
    ASSERT_TRUE(host().Read(std::string("L:") + simhost::NamedVariables::kHostVariable, &value));
    EXPECT_EQ(value, 0.0);
}

TEST_F(VariableRegistry, SetLVarValueCreatesANewNameOnceAndIgnoresANullName) {
    host().Frame();
    auto set = SystemsExport<sys_export::SetLVarValueFn>(host(), "SetLVarValue");
    ASSERT_NE(set, nullptr);
    const std::size_t count = named().Count();
    named().ClearWriteLog();

    EXPECT_EQ(set(nullptr, "number", 1.0), 1);
    EXPECT_TRUE(named().WriteLog().empty());
    EXPECT_EQ(set("ZR_TEST_NEW", "number", 4.0), 0);
    EXPECT_EQ(named().Count(), count + 1);
    EXPECT_EQ(set("zr_test_new", nullptr, 5.0), 0);  // names compare without regard to case
    EXPECT_EQ(named().Count(), count + 1);
    double value = 0.0;
    ASSERT_TRUE(host().Read("L:ZR_TEST_NEW", &value));
    EXPECT_EQ(value, 5.0);
}

TEST_F(VariableRegistry, GetAVarValueReadsByTableIndexAndNothingBeyond) {
    host().Frame();
    auto get = SystemsExport<sys_export::GetAVarValueFn>(host(), "GetAVarValue");
    ASSERT_NE(get, nullptr);
    ASSERT_TRUE(host().Pin("A:COM STANDBY FREQUENCY:2, MHz", 121.15));
    struct Case {
        int variable, unit, index;
        double expected;
    };
    const Case cases[] = {
        {39, 3, 0, 47.0},                        // PLANE LATITUDE in degrees
        {40, 3, 0, -122.0},                      // PLANE LONGITUDE in degrees
        {43, 0, 0, 1.0},                         // SIM ON GROUND, bool
        {26, 1, 2, 121.15},                      // COM STANDBY FREQUENCY:2 in MHz
        {26, 2, 2, 121150.0},                    // in KHz
        {97, 12, 1, 1.0},                        // FUEL TANK SELECTOR:1, enum
        {98, 0, 0, 0.0},                         // beyond the variables
        {-1, 0, 0, 0.0},      {39, 28, 0, 0.0},  // beyond the units
        {39, -1, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(get(c.variable, c.unit, c.index), c.expected, 1e-9) << c.variable << ", " << c.unit;
}

TEST_F(VariableRegistry, GetSimVarValueEvaluatesWhatFitsItsBuffer) {
    host().Frame();
    auto get = SystemsExport<sys_export::GetSimVarValueFn>(host(), "GetSimVarValue");
    ASSERT_NE(get, nullptr);
    ASSERT_TRUE(host().Pin("A:PLANE ALTITUDE, feet", 1250.0));
    EXPECT_EQ(get('A', "PLANE ALTITUDE", "feet"), 1250.0);
    EXPECT_NEAR(get('A', "PLANE ALTITUDE", "meters"), 381.0, 1e-9);
    EXPECT_EQ(get('A', "NO SUCH VARIABLE", "feet"), 0.0);
    EXPECT_EQ(get('A', nullptr, "feet"), 0.0);
    EXPECT_EQ(get('A', "PLANE ALTITUDE", nullptr), 0.0);

    // "(L:" + name + ", number)" is the name plus 12 characters: 243 of them
    // make 255 and fit the 256-byte buffer, 244 do not.
    const std::string fits(243, 'F'), tooLong(244, 'T');
    ASSERT_TRUE(host().Set("L:" + fits, 6.0));
    ASSERT_TRUE(host().Set("L:" + tooLong, 8.0));
    EXPECT_EQ(get('L', fits.c_str(), "number"), 6.0);
    EXPECT_EQ(get('L', tooLong.c_str(), "number"), 0.0);
}

// Every variable and unit of the tables is one the simulator knows.
TEST(VariableTables, EveryNameResolvesInTheHost) {
    simhost::SimVars vars;
    for (const char* name : kAVarNames) EXPECT_GE(vars.Find(name), 0) << name;
    for (const char* name : kUnitNames) EXPECT_GE(simhost::units::Find(name), 0) << name;
}

}  // namespace
