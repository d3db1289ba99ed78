// The aerodynamic tables as built: names, shapes, keys and order, the
// aircraft's given values and telling rows, the lookups at their edges, and
// the properties the data set promises (lift curve against AOA_CL, trim,
// continuity around the circle).
#include "flightmodel/model/tables/aero_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "flightmodel/model/frame/log.h"
#include "flightmodel/model/tables/table_groups.h"

namespace {

using TablePtr = std::unique_ptr<Table> AeroTables::*;

// Picking a table by member pointer lets the constant arrays below name tables before any has been
// built. The dereference needs a built table, so calls belong between BuildAeroTables and
// FreeAeroTables; the build order test, which looks after freeing, compares the pointers
// themselves instead.
const Table& Get(TablePtr t) { return *(g_aeroTables.*t); }

// Builds the global set afresh before each test and frees it afterwards, so the tests read
// g_aeroTables through Get without building anything themselves.
class AeroTablesTest : public testing::Test {
protected:
    void SetUp() override { BuildAeroTables(); }
    void TearDown() override { FreeAeroTables(); }
};

// The expected layout of one table. The counts include the key row and the key column: CL0 runs
// from -180 to 180 in steps of 2, which is 181 data rows, and row 0 with the column keys makes
// 182.
struct Shape {
    TablePtr table;
    const char* name;
    int rows, cols;
    double rowMin, rowMax, rowStep;
    double colMin, colMax;  // the column keys of a two-dimensional table
};

// In the order they are built.
const Shape kShapes[] = {
    {&AeroTables::CL0, "CL0", 182, 2, -180, 180, 2, 0, 0},
    {&AeroTables::CLDE, "CLDE", 47, 3, 0, 90, 2, 10, 17},
    {&AeroTables::CLTEF, "CLTEF", 16, 3, 0, 14, 1, 22.5, 45},
    {&AeroTables::CM0, "CM0", 13, 2, 0.85, 1.4, 0.05, 0, 0},
    {&AeroTables::CMAOA, "CMAOA", 181, 2, -178, 180, 2, 0.0152, 0.0152},
    {&AeroTables::CMQ, "CMQ", 15, 2, 0, 65, 5, 0, 0},
    {&AeroTables::CMDE, "CMDE", 47, 3, 0, 90, 2, 10, 17},
    {&AeroTables::CMTEF, "CMTEF", 20, 2, -4, 14, 1, 0, 0},
    {&AeroTables::CDAOA, "CDAOA", 47, 2, 0, 90, 2, 0, 0},
    {&AeroTables::CD0, "CD0", 41, 2, 0.05, 2.0, 0.05, 0.018235, 0.018235},
    {&AeroTables::CDDE, "CDDE", 47, 3, 0, 90, 2, 10, 17},
    {&AeroTables::CYBETA, "CYBETA", 92, 2, -90, 90, 2, 0, 0},
    {&AeroTables::CYDA, "CYDA", 47, 2, 0, 90, 2, 0, 0},
    {&AeroTables::CYDR, "CYDR", 92, 3, -90, 90, 2, 6, 30},
    {&AeroTables::CLR, "CLR", 4, 2, 10, 20, 5, 0, 0},
    {&AeroTables::CLP, "CLP", 47, 3, 0, 90, 2, 0, 60},
    {&AeroTables::CLDR, "CLDR", 92, 3, -90, 90, 2, 6, 30},
    {&AeroTables::CLDA, "CLDA", 47, 2, 0, 90, 2, 0, 0},
    {&AeroTables::CLBETA, "CLBETA", 92, 2, -90, 90, 2, 0, 0},
    {&AeroTables::CNR, "CNR", 47, 2, 0, 90, 2, 0, 0},
    {&AeroTables::CNP, "CNP", 4, 2, 0, 20, 10, 0, 0},
    {&AeroTables::CNDR, "CNDR", 92, 3, -90, 90, 2, 6, 30},
    {&AeroTables::CNDA, "CNDA", 47, 2, 0, 90, 2, 0, 0},
    {&AeroTables::CNBETA, "CNBETA", 47, 2, 0, 90, 2, 0, 0},
    {&AeroTables::DCL, "DCL", 27, 2, 0.05, 1.3, 0.05, 1, 1},
    {&AeroTables::DCDAOA, "DCDAOA", 7, 2, 0.9, 1.4, 0.1, 0, 0},
    {&AeroTables::DCYBETA, "DCYBETA", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCYDR, "DCYDR", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCMQ, "DCMQ", 8, 2, 0.8, 1.4, 0.1, 0, 0},
    {&AeroTables::DCMDE, "DCMDE", 16, 2, 0.7, 1.4, 0.05, 0, 0},
    {&AeroTables::DCLDA, "DCLDA", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCLDR, "DCLDR", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCLP, "DCLP", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCLBETA, "DCLBETA", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCNDA, "DCNDA", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCNDR, "DCNDR", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCNBETA, "DCNBETA", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::DCNR, "DCNR", 7, 2, 0.4, 1.4, 0.2, 0, 0},
    {&AeroTables::AOA_CL, "AOA_CL", 24, 2, -0.1, 1.0, 0.05, 0, 0},
    {&AeroTables::BUFFET_ENV, "BUFFET_ENV", 6, 2, 0.75, 1.15, 0.1, 0, 0},
};

TEST_F(AeroTablesTest, EachTableHasItsNameShapeAndKeys) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const Table& t = Get(s.table);
        EXPECT_EQ(t.ready, 1);
        EXPECT_EQ(t.name, s.name);
        EXPECT_EQ(t.rows, s.rows);
        EXPECT_EQ(t.cols, s.cols);
        EXPECT_EQ(t.rowMin, s.rowMin);
        EXPECT_EQ(t.rowMax, s.rowMax);
        // The step alone is compared with a tolerance: a step such as 0.05 has no exact binary
        // form, and a difference of two keys can miss it by a rounding error.
        EXPECT_NEAR(t.rowStep, s.rowStep, 1e-12);
        // Row 0 holds the column keys from column 1 on. In a table of two columns both checks read
        // the same element, so its colMin and colMax in kShapes must be equal, as with 0.018235
        // twice for CD0.
        EXPECT_EQ(t.values[0][1], s.colMin);
        EXPECT_EQ(t.values[0][s.cols - 1], s.colMax);
    }
    // The unused corner of CMAOA holds the -180 key its data rows leave out.
    EXPECT_EQ(Get(&AeroTables::CMAOA).values[0][0], -180.0);
}

// Stands outside the fixture because the log sink has to be in place before the build starts. The
// build order is recovered from the log, where ") - " comes before a table's name and the name
// runs to the end of the line.
TEST(AeroTables, AreBuiltInOrderAndFreedOnce) {
    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    SetLogSink(sink);
    BuildAeroTables();
    // Detach the sink before the file is closed, so the log does not keep a stream that no longer
    // exists.
    SetLogSink(nullptr);
    // A stream that was just written must be repositioned before it is read, and the reading has
    // to start at the first line.
    std::rewind(sink);
    std::string text;
    // The character stays an int until it has been compared, since EOF lies outside the range of
    // byte values.
    for (int ch; (ch = std::fgetc(sink)) != EOF;) text += static_cast<char>(ch);
    std::fclose(sink);

    std::vector<std::string> built;
    const std::string mark = ") - ";
    // The length is the distance from the mark to the line end, less the mark itself. In "x) -
    // CL0" the mark is at 1 and the line end at 8, so 8 - 1 - 4 = 3 characters are taken, "CL0".
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        built.push_back(text.substr(at + mark.size(), text.find('\n', at) - at - mark.size()));
    std::vector<std::string> expected;
    for (const Shape& s : kShapes) expected.push_back(s.name);
    // Comparing whole vectors catches a missing, extra or swapped table alike. A table added to
    // the build therefore needs its row in kShapes at the same place in the order.
    EXPECT_EQ(built, expected);
    EXPECT_EQ(text.find("ERROR"), std::string::npos);

    FreeAeroTables();
    for (const Shape& s : kShapes) EXPECT_EQ(g_aeroTables.*s.table, nullptr) << s.name;
    // The second call meets pointers that are already null and must leave them alone.
    FreeAeroTables();
}

// A one-dimensional table's values from its first key to its last.
std::vector<double> Column(TablePtr table, int column = 1) {
    const Table& t = Get(table);
    std::vector<double> out;
    // Row 0 is left out because it holds column keys, so the result has rows - 1 values.
    for (int i = 1; i < t.rows; ++i) out.push_back(t.values[i][column]);
    return out;
}

// The name only labels failures; the table is found through the member pointer. That is why CLTEF
// can appear twice, labelled with the column key that each entry checks.
struct Given {
    TablePtr table;
    const char* name;
    int column;
    std::vector<double> values;
};

TEST_F(AeroTablesTest, TheShortTablesHoldTheGivenValues) {
    const Given given[] = {
        {&AeroTables::CM0,
         "CM0",
         1,
         {-0.016345, -0.024658, -0.035711, -0.046961, -0.055864, -0.059927, -0.058417, -0.052763, -0.04453,
          -0.035282, -0.026584, -0.02}},
        {&AeroTables::CMQ,
         "CMQ",
         1,
         {-30, -30, -29, -21, -12.5, -7.3, -6.3, -6.3, -6.3, -6.3, -6.3, -6.3, -6.3, -7.3}},
        {&AeroTables::CMTEF,
         "CMTEF",
         1,
         {0.00186, 0.00185, 0.0018194, 0.0018356, 0.0018752, 0.0018987, 0.0019461, 0.0020208, 0.0020576,
          0.0020941, 0.0021885, 0.0021454, 0.0019865, 0.0018453, 0.0016673, 0.0016182, 0.0016084, 0.0015124,
          0.0013799}},
        {&AeroTables::CLTEF,
         "CLTEF 22.5",
         1,
         {0.0050657, 0.0051893, 0.0055779, 0.0059933, 0.0062244, 0.0064722, 0.0066152, 0.0066188, 0.0066881,
          0.0069232, 0.0066699, 0.0058849, 0.0050665, 0.0041607, 0.003042}},
        {&AeroTables::CLTEF,
         "CLTEF 45",
         2,
         {0.0066553, 0.0067651, 0.006797, 0.0068749, 0.0068578, 0.0068841, 0.0069031, 0.006878, 0.0069213,
          0.0068761, 0.0065525, 0.0060161, 0.0054382, 0.004862, 0.0040715}},
        {&AeroTables::DCL, "DCL", 1, {1,      1,      1,      1,      1,      1,      1,      1,      1,
                                      1,      1,      1,      1,      1.0365, 1.0729, 1.1094, 1.1793, 1.2493,
                                      1.3051, 1.3608, 1.3992, 1.4376, 1.4588, 1.48,   1.49,   1.5}},
        {&AeroTables::DCDAOA, "DCDAOA", 1, {0.9, 1, 1.25, 1.5, 2.5, 3}},
        {&AeroTables::DCMQ, "DCMQ", 1, {1, 1.36, 1.49, 1.55, 1.49, 1.46, 1.46}},
        {&AeroTables::DCMDE,
         "DCMDE",
         1,
         {1, 1.05, 1.135, 1.2402, 1.5098, 1.583, 1.44, 1.3462, 1.2946, 1.2431, 1.1906, 1.1386, 1.0885, 1.0418,
          1}},
        {&AeroTables::DCYBETA, "DCYBETA", 1, {1, 1, 1.0402, 1.1403, 1.0318, 0.92324}},
        {&AeroTables::DCYDR, "DCYDR", 1, {1, 1.1206, 1.2301, 0.85613, 0.73077, 0.60541}},
        {&AeroTables::DCLDA, "DCLDA", 1, {1, 1, 1, 0.42405, 0.37917, 0.33428}},
        {&AeroTables::DCLDR, "DCLDR", 1, {1, 0.999, 1.189, 0.88613, 0.69083, 0.49554}},
        {&AeroTables::DCLP, "DCLP", 1, {1, 1.0687, 1.1225, 1.1494, 1.0182, 0.88708}},
        {&AeroTables::DCLBETA, "DCLBETA", 1, {1, 1.0925, 1.1998, 1.5062, 1.0905, 0.6748}},
        {&AeroTables::DCNDA, "DCNDA", 1, {1, 1.2695, 1.4289, 1.2743, 1.4263, 1.5784}},
        {&AeroTables::DCNDR, "DCNDR", 1, {1, 0.96369, 1.0116, 0.81277, 0.66452, 0.51627}},
        {&AeroTables::DCNBETA, "DCNBETA", 1, {1, 1, 1.3012, 1.4859, 1.4127, 1.3395}},
        {&AeroTables::DCNR, "DCNR", 1, {1, 1.3272, 1.162, 1.3967, 1.4769, 1.5571}},
        {&AeroTables::AOA_CL, "AOA_CL", 1, {-1.1577, -0.49235, 0.17299, 0.83832, 1.5037, 2.1735,
                                            2.8566,  3.5396,   4.2181,  4.887,   5.5559, 6.2218,
                                            6.8818,  7.5419,   8.2408,  9.0275,  9.8143, 10.679,
                                            11.567,  12.512,   13.512,  14.661,  15.951}},
        {&AeroTables::BUFFET_ENV, "BUFFET_ENV", 1, {0, 20, 40, 80, 100}},
        {&AeroTables::CLR, "CLR", 1, {0, 0, 0}},
        {&AeroTables::CNP, "CNP", 1, {0, 0, 0}},
    };
    // Vector equality covers the length as well as the values, with no tolerance. The keys of CM0
    // go from 0.85 to 1.4 in steps of 0.05, so exactly twelve values have to come back.
    for (const Given& g : given) EXPECT_EQ(Column(g.table, g.column), g.values) << g.name;
    // The unused elements of the key row: copies of the first values in CD0 and
    // DCL, the -180 value in CMAOA, 0 elsewhere.
    EXPECT_EQ(Get(&AeroTables::CD0).values[0][1], 0.018235);
    EXPECT_EQ(Get(&AeroTables::DCL).values[0][1], 1.0);
    EXPECT_EQ(Get(&AeroTables::CMAOA).values[0][1], 0.0152);
    EXPECT_EQ(Get(&AeroTables::CL0).values[0][1], 0.0);
}

// The value stored at exact keys.
double At(TablePtr table, double rowKey, int column = 1) {
    const Table& t = Get(table);
    // Keys are matched exactly, so a row is found only if its stored key is the same double as the
    // literal asked for, also for fractions such as 0.9 in CD0.
    for (int i = 1; i < t.rows; ++i)
        if (t.values[i][0] == rowKey) return t.values[i][column];
    // This failure does not end the test: the caller goes on with 0.0, and the message names the
    // missing row.
    ADD_FAILURE() << t.name << " has no row " << rowKey;
    return 0.0;
}

// One stored cell of a table too long to list in full. The column is an index into the row, not a
// column key: for CLP, 1 is the column keyed 0 and 2 the one keyed 60.
struct Telling {
    TablePtr table;
    const char* name;
    double key;
    int column;
    double value;
};

TEST_F(AeroTablesTest, TheLargeTablesPassThroughTheirTellingRows) {
    const Telling telling[] = {
        {&AeroTables::CL0, "CL0", 0, 1, -0.013},           {&AeroTables::CL0, "CL0", 10, 1, 0.7118},
        {&AeroTables::CL0, "CL0", 16, 1, 1.0019},          {&AeroTables::CL0, "CL0", 30, 1, 1.4376},
        {&AeroTables::CL0, "CL0", 40, 1, 1.6081},          {&AeroTables::CL0, "CL0", 90, 1, 0.0096},
        {&AeroTables::CD0, "CD0", 0.9, 1, 0.018783},       {&AeroTables::CD0, "CD0", 1.0, 1, 0.03817},
        {&AeroTables::CD0, "CD0", 1.1, 1, 0.040675},       {&AeroTables::CD0, "CD0", 2.0, 1, 0.038862},
        {&AeroTables::CMAOA, "CMAOA", -10, 1, 0.0978},     {&AeroTables::CMAOA, "CMAOA", 0, 1, 0.0152},
        {&AeroTables::CMAOA, "CMAOA", 10, 1, -0.0674},     {&AeroTables::CMAOA, "CMAOA", 20, 1, -0.2707},
        {&AeroTables::CMAOA, "CMAOA", 30, 1, -0.5051},     {&AeroTables::CMAOA, "CMAOA", -178, 1, 0.036},
        {&AeroTables::CMAOA, "CMAOA", 180, 1, 0.0152},     {&AeroTables::CDAOA, "CDAOA", 0, 1, 0},
        {&AeroTables::CDAOA, "CDAOA", 10, 1, 0.10534},     {&AeroTables::CDAOA, "CDAOA", 20, 1, 0.53498},
        {&AeroTables::CDAOA, "CDAOA", 40, 1, 1.4619},      {&AeroTables::CDAOA, "CDAOA", 90, 1, 2.419},
        {&AeroTables::CLDE, "CLDE", 0, 1, 0.013113},       {&AeroTables::CLDE, "CLDE", 0, 2, 0.011133},
        {&AeroTables::CMDE, "CMDE", 0, 1, -0.019547},      {&AeroTables::CMDE, "CMDE", 0, 2, -0.018577},
        {&AeroTables::CLP, "CLP", 0, 1, -0.315},           {&AeroTables::CLP, "CLP", 0, 2, -0.315},
        {&AeroTables::CLP, "CLP", 10, 1, -0.15},           {&AeroTables::CLP, "CLP", 10, 2, -0.24},
        {&AeroTables::CLP, "CLP", 20, 1, -0.02},           {&AeroTables::CLP, "CLP", 20, 2, -0.048},
        {&AeroTables::CNR, "CNR", 0, 1, -0.48023},         {&AeroTables::CNR, "CNR", 10, 1, -0.45507},
        {&AeroTables::CNR, "CNR", 20, 1, -0.24773},        {&AeroTables::CNBETA, "CNBETA", 0, 1, 0.004178},
        {&AeroTables::CNBETA, "CNBETA", 10, 1, 0.004661},  {&AeroTables::CNBETA, "CNBETA", 20, 1, 0.002291},
        {&AeroTables::CNBETA, "CNBETA", 30, 1, -0.003173},
    };
    for (const Telling& t : telling)
        EXPECT_EQ(At(t.table, t.key, t.column), t.value) << t.name << " at " << t.key;
    const Table& cd0 = Get(&AeroTables::CD0);
    // The loop ends on the key rather than on a row count. It relies on the keys rising past 0.8:
    // from 0.05 in steps of 0.05 it covers sixteen rows, the flat part of the curve, and stops at
    // 0.85.
    for (int i = 1; cd0.values[i][0] <= 0.8; ++i) EXPECT_EQ(cd0.values[i][1], 0.018235) << cd0.values[i][0];
}

TEST_F(AeroTablesTest, LookupsAtTheEdges) {
    const Table& cl0 = Get(&AeroTables::CL0);
    // An angle outside the grid is held at the end row, not wrapped round the circle: 181 reads
    // the row of 180, not that of -179.
    EXPECT_EQ(cl0.Lookup(181.0, 0.0), At(&AeroTables::CL0, 180.0));
    EXPECT_EQ(cl0.Lookup(-181.0, 0.0), At(&AeroTables::CL0, -180.0));

    const Table& cmaoa = Get(&AeroTables::CMAOA);
    // The first data row is -178, so -180 is held there and gives 0.036. The 0.0152 stored beside
    // the -180 key in row 0 does not take part in the lookup.
    EXPECT_EQ(cmaoa.Lookup(-180.0, 0.0), 0.036);
    EXPECT_EQ(cmaoa.Lookup(180.0, 0.0), 0.0152);

    // A deflection below the first column reads it, one beyond the last reads that.
    const Table& clde = Get(&AeroTables::CLDE);
    EXPECT_EQ(clde.Lookup(0.0, 3.0), 0.013113);
    EXPECT_EQ(clde.Lookup(0.0, 25.0), 0.011133);

    // Both ends of both axes are held in the same way. Here 120 lies beyond the last column key,
    // 60, and on the next line Mach 0.5 lies below the first row key, 0.85.
    EXPECT_EQ(Get(&AeroTables::CLP).Lookup(10.0, 120.0), -0.24);
    EXPECT_EQ(Get(&AeroTables::CM0).Lookup(0.5, 0.0), -0.016345);
}

// The trim of an airborne start reads the angle of attack from AOA_CL; the
// flight then makes its lift from CL0. Where both are defined they agree.
TEST_F(AeroTablesTest, TheLiftCurveInvertsAoaClToTwoTenthsOfADegree) {
    const Table& cl0 = Get(&AeroTables::CL0);
    const Table& aoaCl = Get(&AeroTables::AOA_CL);
    double worst = 0.0;
    // The limits are the first and last values of AOA_CL, its results at lift coefficients -0.1
    // and 1.0. Beyond them its lookup would be held at the end value and the miss would grow with
    // the angle.
    for (double alpha = -1.1577; alpha <= 15.951; alpha += 0.01)
        worst = std::fmax(worst, std::fabs(aoaCl.Lookup(cl0.Lookup(alpha, 0.0), 0.0) - alpha));
    EXPECT_LE(worst, 0.2);
}

// The stabilator's -17..8 degrees cancel the clean aircraft's pitching moment
// from -10 to 20 degrees of angle of attack, at Mach 0.3 and transonic.
TEST_F(AeroTablesTest, TheStabilatorTrimsTheNormalAnglesOfAttack) {
    const Table& cmde = Get(&AeroTables::CMDE);
    for (double mach : {0.3, 0.95, 1.1}) {
        const double cm0 = Get(&AeroTables::CM0).Lookup(mach, 0.0);
        // Mach 0.3 is below the first key of both Mach tables, so it uses their end values,
        // -0.016345 from CM0 and 1 from DCMDE.
        const double dcmde = Get(&AeroTables::DCMDE).Lookup(mach, 0.0);
        for (double alpha = -10.0; alpha <= 20.0; alpha += 1.0) {
            // The moment the stabilator has to supply. At Mach 0.3 and -10 degrees it is 0.016345
            // - 0.0978 = -0.081455.
            const double n = -cm0 - Get(&AeroTables::CMAOA).Lookup(alpha, 0.0);
            // The first pass passes deflection 0, which is held at the column keyed 10. CMDE has
            // no rows below 0 degrees, so -10 reads the row of 0: -0.081455 / -0.019547 is about
            // 4.17 degrees.
            const double first = n / (dcmde * cmde.Lookup(alpha, 0.0));
            // The second pass looks the coefficient up at the size of the first answer, without
            // its sign, because the column keys are positive. An answer below 10 degrees reads the
            // same column again and does not change, as with 4.17.
            const double trim = n / (dcmde * cmde.Lookup(alpha, std::fabs(first)));
            EXPECT_GE(trim, -17.0) << mach << " " << alpha;
            EXPECT_LE(trim, 8.0) << mach << " " << alpha;
        }
    }
}

// The full-circle tables close at +-180, the principal-angle ones at +-90,
// where the flow passes the aircraft's vertical.
TEST_F(AeroTablesTest, TheCurvesCloseAroundTheCircle) {
    const Table& cl0 = Get(&AeroTables::CL0);
    EXPECT_EQ(cl0.Lookup(180.0, 0.0), cl0.Lookup(-180.0, 0.0));
    // CMAOA has no data row for -180, so the value kept in row 0 stands in for that end of the
    // curve.
    EXPECT_EQ(Get(&AeroTables::CMAOA).values[0][1], Get(&AeroTables::CMAOA).Lookup(180.0, 0.0));
    for (TablePtr t : {&AeroTables::CYBETA, &AeroTables::CYDR, &AeroTables::CLDR, &AeroTables::CLBETA,
                       &AeroTables::CNDR}) {
        const Table& table = Get(t);
        // Starts at column 1 to pass over the row keys, which do differ between the ends: -90 and
        // 90. Tables with two deflection columns have to close in both.
        for (int j = 1; j < table.cols; ++j)
            EXPECT_EQ(table.values[1][j], table.values[table.rows - 1][j]) << table.name;
    }
}

}  // namespace
