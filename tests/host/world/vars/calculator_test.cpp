/*
 * Evaluates single bracketed expressions, a source letter, a name with an optional index and a
 * unit, and checks the number or text that comes back. The calculator works on the fixture's
 * simulation variables, named variables and clock, so a test changes one of these and then
 * evaluates. What cannot be evaluated returns false and a value of 0. Parsed expressions are
 * cached, and the later tests check that the cache grows by one entry per distinct text and never
 * answers with another expression's value.
 */
#include "host/world/vars/calculator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace simhost {
namespace {

class CalculatorTest : public ::testing::Test {
protected:
    SimVars vars;
    NamedVariables named;
    Clock clock{1780315200, 0};  // 2026-06-01T12:00:00Z
    // Declared last because members are built in this order and it is given the three above.
    Calculator calc{vars, named, clock};

    double Eval(const char* code, bool* ok = nullptr) {
        // Starts at -1, so a result of 0 shows that Execute wrote it, even for a failed
        // expression.
        double f = -1.0;
        std::int32_t i = -1;
        const char* s = nullptr;
        const bool evaluated = calc.Execute(code, &f, &i, &s);
        if (ok != nullptr) *ok = evaluated;
        return f;
    }
};

TEST_F(CalculatorTest, ReadsSimulationVariablesInTheirUnits) {
    // Stored in metres, and 304.8 m is 1000 ft. The exit is stored as a fraction, so 0.25 reads as
    // 25 percent.
    vars.Set("PLANE ALTITUDE", 0, 304.8);
    vars.Set("EXIT OPEN", 1, 0.25);
    EXPECT_DOUBLE_EQ(Eval("(A:PLANE ALTITUDE, feet)"), 1000.0);
    EXPECT_DOUBLE_EQ(Eval("(A:EXIT OPEN:1, percent)"), 25.0);
    EXPECT_DOUBLE_EQ(Eval("(A:G Force, GForce)"), 1.0);
}

TEST_F(CalculatorTest, NamedVariablesIgnoreTheUnit) {
    named.Set(named.Register("CAMERA OFFSET BODY Z"), -1.5);
    EXPECT_EQ(Eval("(L:CAMERA OFFSET BODY Z, meters)"), -1.5);
    EXPECT_EQ(Eval("(L:camera offset body z, enum)"), -1.5);
    bool ok = false;
    // A name nobody has registered is no error: it evaluates to 0 and reports success, unlike an
    // unknown simulation variable.
    EXPECT_EQ(Eval("(L:NOT YET, enum)", &ok), 0.0);
    EXPECT_TRUE(ok);
    // Created later, the same cached expression finds it.
    named.Set(named.Register("NOT YET"), 2.0);
    EXPECT_EQ(Eval("(L:NOT YET, enum)"), 2.0);
    EXPECT_EQ(named.Check("NEVER READ"), -1);
}

TEST_F(CalculatorTest, EnvironmentTimes) {
    clock.Advance(90.0, false);
    // Noon is 43200 s into the day, and the 90 s advanced make 43290.
    EXPECT_DOUBLE_EQ(Eval("(E:ZULU TIME, seconds)"), 43290.0);
    EXPECT_DOUBLE_EQ(Eval("(E:SIMULATION TIME, seconds)"), 90.0);
    // Absolute time counts from the start of year 1; 62135596800 s lie between that and the Unix
    // epoch.
    EXPECT_DOUBLE_EQ(Eval("(E:ABSOLUTE TIME, seconds)"), 62135596800.0 + 1780315200.0 + 90.0);
    EXPECT_DOUBLE_EQ(Eval("(E:ZULU TIME, hours)"), 43290.0 / 3600.0);
}

TEST_F(CalculatorTest, StringsComeThroughTheTextResult) {
    vars.SetString(vars.Find("NAV IDENT"), 2, "ISEA");
    double f = -1.0;
    std::int32_t i = -1;
    const char* s = nullptr;
    ASSERT_TRUE(calc.Execute("(A:NAV IDENT:2, String)", &f, &i, &s));
    EXPECT_STREQ(s, "ISEA");
    EXPECT_EQ(f, 0.0);
}

TEST_F(CalculatorTest, AnythingElseIsNotEvaluated) {
    // Unknown names, units, indexes and source letters fail, and so do a unit of the wrong
    // dimension, arithmetic, empty text and a text variable asked for as a number.
    const char* codes[] = {"(A:NO SUCH VAR, feet)", "(A:PLANE ALTITUDE, furlongs)", "(A:PLANE ALTITUDE, knots)",
                           "(A:PLANE ALTITUDE:7, feet)", "(E:NO SUCH TIME, seconds)", "(X:FOO, number)",
                           "1 2 +", "(A:PLANE ALTITUDE, feet) 2 *", "", "(A:NAV IDENT:2, number)"};
    for (const char* code : codes) {
        bool ok = true;
        EXPECT_EQ(Eval(code, &ok), 0.0) << code;
        EXPECT_FALSE(ok) << code;
    }
    EXPECT_FALSE(calc.Execute(nullptr, nullptr, nullptr, nullptr));
}

// The systems module formats every expression into one buffer: each text
// there is evaluated as what it says.
TEST_F(CalculatorTest, ABufferFilledWithAnotherExpressionIsThatExpression) {
    vars.Set("PLANE ALTITUDE", 0, 304.8);
    named.Set(named.Register("X"), 7.0);
    // The address stays the same while the text changes, so a cache that went by address alone
    // would return 1000 again.
    char buffer[64] = "(A:PLANE ALTITUDE, feet)";
    EXPECT_DOUBLE_EQ(Eval(buffer), 1000.0);
    std::snprintf(buffer, sizeof buffer, "(L:X, enum)");
    EXPECT_EQ(Eval(buffer), 7.0);
    std::snprintf(buffer, sizeof buffer, "(A:PLANE ALTITUDE, meters)");
    EXPECT_DOUBLE_EQ(Eval(buffer), 304.8);
}

// Hundreds of expressions, each found again after the cache has grown past them.
TEST_F(CalculatorTest, ManyExpressionsKeepTheirMeaning) {
    constexpr int kCount = 700;
    for (int i = 0; i < kCount; ++i) named.Set(named.Register("V" + std::to_string(i)), i);
    // The first pass fills the cache, the second must find every entry again. Each variable holds
    // its own number, so a mix-up shows.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < kCount; ++i) {
            const std::string code = "(L:V" + std::to_string(i) + ", number)";
            EXPECT_EQ(Eval(code.c_str()), i) << code;
        }
    EXPECT_EQ(calc.CachedExpressions(), static_cast<std::size_t>(kCount));
}

TEST_F(CalculatorTest, EachExpressionIsParsedOnce) {
    for (int n = 0; n < 100; ++n) Eval("(A:PLANE ALTITUDE, feet)");
    Eval("(L:X, enum)");
    EXPECT_EQ(calc.CachedExpressions(), 2u);
}

}  // namespace
}  // namespace simhost
