/*
 * Checks the engine tables after a build: their grids, selected stored cells, how thrust changes
 * with altitude and Mach number, and lookups on and beyond the edges of the grid. The fixture
 * fills g_engineTables before each test and frees it afterwards; T reaches a table through a
 * member pointer, and At finds a stored cell by its two keys. Most checks read stored cells
 * directly, so that a wrong number is not hidden by interpolation, and the last test covers Lookup
 * itself.
 */
#include "flightmodel/model/tables/engine_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "flightmodel/model/tables/table_groups.h"

namespace {

// Names a table by member pointer, which stays valid while the tables are built and freed. The
// counts include the keys: MILTHRUST has 31 Mach rows and 11 altitude columns, hence 32 by 12.
struct Shape {
    std::unique_ptr<Table> EngineTables::*table;
    const char* name;
    int rows, cols;
    double rowMin, rowMax, rowStep, colMin, colMax;
};

// In the order they are built, with their key grids (a one-dimensional
// table has the single column key 0).
const Shape kShapes[] = {
    {&EngineTables::MILTHRUST, "MILTHRUST", 32, 12, 0, 1.5, 0.05, 0, 50000},
    {&EngineTables::MAXTHRUST, "MAXTHRUST", 42, 13, 0, 2.0, 0.05, 0, 55000},
    {&EngineTables::MIL_SFC0k, "MIL_SFC0k", 12, 7, 0, 1.0, 0.1, 0, 1},
    {&EngineTables::MIL_SFC10k, "MIL_SFC10k", 12, 7, 0, 1.0, 0.1, 0, 1},
    {&EngineTables::MIL_SFC20k, "MIL_SFC20k", 12, 7, 0, 1.0, 0.1, 0, 1},
    {&EngineTables::MIL_SFC30k, "MIL_SFC30k", 12, 7, 0, 1.0, 0.1, 0, 1},
    {&EngineTables::MIL_SFC40k, "MIL_SFC40k", 12, 7, 0, 1.0, 0.1, 0, 1},
    {&EngineTables::MAX_SFC, "MAX_SFC", 32, 7, 0, 1.5, 0.05, 0, 50000},
    {&EngineTables::COEF_STALL, "COEF_STALL", 5, 4, 1, 4, 1, -10, 10},
    {&EngineTables::COEF_STALL_AB, "COEF_STALL_AB", 5, 4, 1, 4, 1, -10, 10},
    {&EngineTables::N2_KIAS, "N2_KIAS", 11, 3, 0, 45000, 5000, 0, 700},
    {&EngineTables::EGT, "EGT", 4, 3, 0, 100, 50, 0, 1},
    {&EngineTables::HMAX, "HMAX", 18, 2, 0.35, 1.15, 0.05, 0, 0},
    {&EngineTables::GREYBAR, "GREYBAR", 3, 4, 28000, 45000, 17000, -10, 10},
    {&EngineTables::CN2_PL, "CN2_PL", 12, 2, 50, 100, 5, 0, 0},
};

// Needs a built table, since it dereferences the pointer. The tests that expect null use the
// unique_ptr directly.
const Table& T(std::unique_ptr<Table> EngineTables::*table) { return *(g_engineTables.*table); }

// The stored value at a row key and a column key (0 for a one-dimensional table).
double At(const Table& t, double rowKey, double colKey) {
    // Index 0 is the key row or key column and can never be a result, so it serves as the mark for
    // "not found". A table of two columns has just one value column, which is taken without
    // looking at colKey.
    int row = 0, col = t.cols == 2 ? 1 : 0;
    for (int r = 1; r < t.rows; ++r)
        if (std::fabs(t.values[r][0] - rowKey) < 1e-9) row = r;
    // Stops at the first match, and does not run at all when the column is already settled. For
    // MILTHRUST at 0.5 and 25000 the searches end at row 11 and column 6, which hold 1062.1.
    for (int c = 1; c < t.cols && col == 0; ++c)
        if (std::fabs(t.values[0][c] - colKey) < 1e-9) col = c;
    if (row == 0 || col == 0) {
        ADD_FAILURE() << t.name << " has no cell " << rowKey << ", " << colKey;
        // NaN makes the caller's comparison fail too, whichever way it compares.
        return NAN;
    }
    return t.values[row][col];
}

class EngineTablesTest : public testing::Test {
protected:
    void SetUp() override { BuildEngineTables(); }
    void TearDown() override { FreeEngineTables(); }
};

TEST_F(EngineTablesTest, BuildsTheFifteenTablesOnTheirGrids) {
    for (const Shape& s : kShapes) {
        const Table* t = (g_engineTables.*s.table).get();
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(t, nullptr) << s.name;
        EXPECT_EQ(t->name, s.name);
        EXPECT_EQ(t->ready, 1) << s.name;
        EXPECT_EQ(t->rows, s.rows) << s.name;
        EXPECT_EQ(t->cols, s.cols) << s.name;
        EXPECT_EQ(t->rowMin, s.rowMin) << s.name;
        EXPECT_EQ(t->rowMax, s.rowMax) << s.name;
        EXPECT_NEAR(t->rowStep, s.rowStep, 1e-12) << s.name;
        EXPECT_EQ(t->colMin, s.colMin) << s.name;
        EXPECT_EQ(t->colMax, s.colMax) << s.name;
    }
}

TEST_F(EngineTablesTest, FreeingClearsEveryPointerAndCanBeRepeated) {
    // The tables come from SetUp, so the first call frees a full set and the second an empty one.
    // Building again shows that a freed set can be filled anew, and TearDown frees that one.
    FreeEngineTables();
    for (const Shape& s : kShapes) EXPECT_EQ((g_engineTables.*s.table).get(), nullptr) << s.name;
    FreeEngineTables();
    BuildEngineTables();
    for (const Shape& s : kShapes) EXPECT_NE((g_engineTables.*s.table).get(), nullptr) << s.name;
}

// A sample of a table's grid. Every row needs one value for each listed column after its key; a
// table sampled at different columns in different rows gets two entries, as MIL_SFC0k does.
struct Given {
    std::unique_ptr<Table> EngineTables::*table;
    std::vector<double> columns;            // the column keys of the values below
    std::vector<std::vector<double>> rows;  // row key, then one value per column
};

TEST_F(EngineTablesTest, HoldEveryGivenRow) {
    const std::vector<double> deviation = {-10, 0, 10};
    const Given given[] = {
        {&EngineTables::MILTHRUST,
         {0, 25000, 50000},
         {{0, 2116.7, 890.91, 312.7},
          {0.5, 2374.1, 1062.1, 339.45},
          {1.0, 2721.4, 1345.7, 464.45},
          {1.5, 2109.8, 1152.3, 412.43}}},
        {&EngineTables::MAXTHRUST,
         {0, 25000, 55000},
         {{0, 3193.8, 1270.8, 306.67},
          {1.0, 4238, 2425.9, 472.48},
          {1.4, 3834.8, 3266.8, 679.48},
          {2.0, 3198.7, 2845.3, 623.71}}},
        {&EngineTables::MIL_SFC0k, {0, 0.8, 1.0}, {{0, 2.0851, 1.055, 1.1036}}},
        {&EngineTables::MIL_SFC0k, {0, 1.0}, {{1.0, 2.5134, 1.4909}}},
        {&EngineTables::MIL_SFC40k, {0, 0.6, 1.0}, {{0, 1.7758, 1.1133, 1.2438}}},
        {&EngineTables::MAX_SFC,
         {0, 10000, 20000, 30000, 40000, 50000},
         {{0, 2.21, 2.15, 2.09, 2.12, 2.24, 2.6},
          {1.0, 2.67, 2.54, 2.4, 2.28, 2.24, 2.42},
          {1.5, 2.8, 2.76, 2.62, 2.41, 2.32, 2.41}}},
        {&EngineTables::COEF_STALL,
         deviation,
         {{1, 0.7, 0.45, 0.35}, {2, 1.2, 1.15, 1.1}, {3, 28000, 28000, 28000}, {4, 42000, 43000, 45000}}},
        {&EngineTables::COEF_STALL_AB,
         deviation,
         {{1, 0.9, 0.76, 0.63}, {2, 1.05, 0.98, 0.93}, {3, 33000, 35000, 37000}, {4, 47000, 50000, 54000}}},
        {&EngineTables::N2_KIAS,
         {0, 700},
         {{0, -4.1904, 47.863},
          {5000, -4.2268, 50.741},
          {10000, -4.0364, 53.974},
          {15000, -3.619, 57.561},
          {20000, -2.9748, 61.502},
          {25000, -2.1037, 65.798},
          {30000, -1.0056, 70.448},
          {35000, 0.31929, 75.453},
          {40000, 1.8711, 80.813},
          {45000, 3.6498, 86.526}}},
        {&EngineTables::EGT, {0, 1}, {{0, 0, 0}, {50, 450, 700}, {100, 300, 640}}},
        {&EngineTables::CN2_PL,
         {0},
         {{50, 0.06},
          {55, 0.090889},
          {60, 0.12039},
          {65, 0.13614},
          {70, 0.16309},
          {75, 0.20056},
          {80, 0.2245},
          {85, 0.31},
          {90, 0.43861},
          {95, 0.58222},
          {100, 1.0}}},
        {&EngineTables::HMAX,
         {0},
         {{0.35, 27916},
          {0.4, 30591},
          {0.45, 33266},
          {0.5, 35940},
          {0.55, 38610},
          {0.6, 41164},
          {0.65, 43724},
          {0.7, 46286},
          {0.75, 48844},
          {0.8, 51052},
          {0.85, 53100},
          {0.9, 54262},
          {0.95, 52924},
          {1.0, 49108},
          {1.05, 46991},
          {1.1, 45007},
          {1.15, 43183}}},
        {&EngineTables::GREYBAR,
         deviation,
         {{28000, 0.69129, 0.48175, 0.2943}, {45000, 1.3344, 1.2251, 1.0976}}},
    };
    for (const Given& g : given) {
        const Table& t = T(g.table);
        // The column position is shifted by one in the row, whose element 0 is the row key:
        // columns[0] belongs to row[1].
        for (const std::vector<double>& row : g.rows)
            for (std::size_t c = 0; c < g.columns.size(); ++c)
                EXPECT_EQ(At(t, row[0], g.columns[c]), row[c + 1])
                    << t.name << " at " << row[0] << ", " << g.columns[c];
    }
}

// Thrust falls with altitude at every Mach number, and full afterburner
// never gives less than the military setting.
TEST_F(EngineTablesTest, ThrustFallsWithAltitudeAndTheAfterburnerAddsToIt) {
    for (auto table : {&EngineTables::MILTHRUST, &EngineTables::MAXTHRUST}) {
        const Table& t = T(table);
        for (int r = 1; r < t.rows; ++r)
            for (int c = 2; c < t.cols; ++c)
                EXPECT_LT(t.values[r][c], t.values[r][c - 1]) << t.name << " at Mach " << t.values[r][0];
    }
    const Table& mil = T(&EngineTables::MILTHRUST);
    const Table& max = T(&EngineTables::MAXTHRUST);
    // The two grids differ in size, with 42 rows and 13 columns for MAXTHRUST against 32 and 12,
    // so the cells are paired by key and not left to matching indices. The larger grid must
    // contain every key of the smaller one, or At reports a missing cell. At Mach 0 and sea level
    // the pair is 3193.8 and 2116.7.
    for (int r = 1; r < mil.rows; ++r)
        for (int c = 1; c < mil.cols; ++c) {
            const double mach = mil.values[r][0], altitude = mil.values[0][c];
            EXPECT_GE(At(max, mach, altitude), mil.values[r][c])
                << "Mach " << mach << ", " << altitude << " ft";
        }
}

// The Mach number of a column's largest thrust.
double PeakMach(const Table& t, int column) {
    int best = 1;
    // The comparison is strict, so of several equal maxima the lowest Mach number is returned.
    for (int r = 2; r < t.rows; ++r)
        if (t.values[r][column] > t.values[best][column]) best = r;
    return t.values[best][0];
}

TEST_F(EngineTablesTest, ThrustPeaksWhereTheEngineIsBest) {
    const Table& mil = T(&EngineTables::MILTHRUST);
    for (int c = 1; c < mil.cols; ++c) {
        EXPECT_GE(PeakMach(mil, c), 1.0) << mil.values[0][c] << " ft";
        EXPECT_LE(PeakMach(mil, c), 1.1) << mil.values[0][c] << " ft";
    }
    const Table& max = T(&EngineTables::MAXTHRUST);
    // Sea level is the exception: its peak lies at Mach 1.0, below the band required from 10000 ft
    // up. Column 2, the altitude between them, is not checked.
    EXPECT_EQ(PeakMach(max, 1), 1.0);
    // At 25000 ft, for example, the table holds 2425.9 at Mach 1.0, 3266.8 at 1.4 and 2845.3 at
    // 2.0.
    for (int c = 3; c < max.cols; ++c) {  // from 10000 ft up
        EXPECT_GE(PeakMach(max, c), 1.25) << max.values[0][c] << " ft";
        EXPECT_LE(PeakMach(max, c), 1.5) << max.values[0][c] << " ft";
    }
}

// Each axis is held at its own end: a key outside the grid reads the nearest row or column, while
// the other key still selects normally. Results on stored cells are compared exactly; interpolated
// ones get EXPECT_DOUBLE_EQ, which allows for rounding.
TEST_F(EngineTablesTest, LookupsClampAndInterpolateAtTheEdges) {
    const EngineTables& t = g_engineTables;
    EXPECT_EQ(t.MILTHRUST->Lookup(1.8, 60000.0), 412.43);  // Mach 1.5 row, 50000 ft column
    EXPECT_EQ(t.MILTHRUST->Lookup(1.8, 0.0), 2109.8);
    EXPECT_EQ(t.CN2_PL->Lookup(30.0, 0.0), 0.06);
    EXPECT_EQ(t.COEF_STALL->Lookup(1.0, -20.0), 0.7);
    EXPECT_EQ(t.COEF_STALL->Lookup(4.0, -20.0), 42000.0);
    // Halfway between the columns keyed 0 and 10, which hold 43000 and 45000 in row 4.
    EXPECT_DOUBLE_EQ(t.COEF_STALL->Lookup(4.0, 5.0), 44000.0);
    // The stored value is -4.1904, so a negative result has to come through and not be cut off at
    // zero.
    EXPECT_LT(t.N2_KIAS->Lookup(0.0, 0.0), 0.0);
    // Both axes interpolate. At column key 0.5, row 50 gives (450 + 700) / 2 = 575 and row 100
    // gives (300 + 640) / 2 = 470; 75 lies midway between the rows, hence 522.5.
    EXPECT_DOUBLE_EQ(t.EGT->Lookup(75.0, 0.5), 522.5);
}

}  // namespace
