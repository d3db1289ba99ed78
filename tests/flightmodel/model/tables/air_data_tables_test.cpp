/*
 * Checks the air data tables after a build: their grids, selected stored values, the course of the
 * two Mach calibrations, and that freeing can be repeated. The tables live in global unique_ptrs,
 * which the fixture fills before each test and empties afterwards. The expectations hold the
 * addresses of those pointers, so the same arrays serve before, during and after a build. Values
 * are read straight from the stored grid, in which row 0 holds the column keys and column 0 the
 * row keys.
 */
#include "flightmodel/model/tables/air_data_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flightmodel/model/tables/table_groups.h"

namespace {

// Points to the owning pointer rather than to the table, because the array is set up before a
// table exists. The counts include the key row and key column: MACHCAL_1 has 87 keys from 0.2 to
// 1.06 and so 88 rows.
struct Shape {
    const std::unique_ptr<Table>* table;
    const char* name;
    int rows, cols;
    double rowMin, rowMax, rowStep;
};

// In the order they are built, with their key grids.
const Shape kShapes[] = {
    {&g_statCorrOffTable, "STAT_CORR_OFF", 10, 2, 40, 200, 20},
    {&g_statCorrOnTable, "STAT_CORR_ON", 20, 2, 20, 200, 10},
    {&g_dhTmachTable, "DH_TMACH", 16, 3, 0.71, 1.41, 0.05},
    {&g_machcal1Table, "MACHCAL_1", 88, 2, 0.2, 1.06, 0.01},
    {&g_machcal2Table, "MACHCAL_2", 115, 2, 1.06, 2.19, 0.01},
    {&g_daoaiTable, "DAOAI", 14, 2, 0.5, 1.7, 0.1},
    {&g_m1vsm0Table, "M1VSM0", 8, 2, 0.75, 1.05, 0.05},
    {&g_dt1vsm0Table, "DT1VSM0", 8, 2, 1.0, 1.6, 0.1},
    {&g_aoaNormTable, "AOA_NORM", 3, 4, -5, 20, 25},
    {&g_tossAltTable, "TOSS_ALT", 10, 3, 100, 500, 50},
    {&g_dkcasTable, "DKCAS", 10, 2, 0, 160, 20},
    {&g_dhpcTable, "DHPC", 10, 2, 0, 160, 20},
};

class AirDataTablesTest : public testing::Test {
protected:
    void SetUp() override { BuildAirDataTables(); }
    void TearDown() override { FreeAirDataTables(); }
};

TEST_F(AirDataTablesTest, BuildsTheTwelveTablesOnTheirGrids) {
    for (const Shape& s : kShapes) {
        const Table* t = s.table->get();
        // Fatal, since the checks below dereference the pointer.
        ASSERT_NE(t, nullptr) << s.name;
        EXPECT_EQ(t->name, s.name);
        EXPECT_EQ(t->ready, 1) << s.name;
        EXPECT_EQ(t->rows, s.rows) << s.name;
        EXPECT_EQ(t->cols, s.cols) << s.name;
        EXPECT_EQ(t->rowMin, s.rowMin) << s.name;
        EXPECT_EQ(t->rowMax, s.rowMax) << s.name;
        EXPECT_NEAR(t->rowStep, s.rowStep, 1e-12) << s.name;
    }
    EXPECT_EQ(g_dhTmachTable->colMin, 0.0);
    EXPECT_EQ(g_dhTmachTable->colMax, 40000.0);
    // Three column keys, 0, 27 and 54, plus the key column make the four columns expected above.
    EXPECT_EQ(g_aoaNormTable->colStep, 27.0);
    EXPECT_EQ(g_aoaNormTable->colMax, 54.0);
    EXPECT_EQ(g_tossAltTable->colMin, 30.0);
    EXPECT_EQ(g_tossAltTable->colMax, 40.0);
}

TEST_F(AirDataTablesTest, FreeingClearsEveryPointerAndCanBeRepeated) {
    // The fixture has already built the set, so this call frees real tables and the next one finds
    // only null pointers. The set built at the end is left for TearDown.
    FreeAirDataTables();
    for (const Shape& s : kShapes) EXPECT_EQ(s.table->get(), nullptr) << s.name;
    FreeAirDataTables();
    BuildAirDataTables();
    for (const Shape& s : kShapes) EXPECT_NE(s.table->get(), nullptr) << s.name;
}

// The stored value at a row key and a value column (1 for a one-dimensional table).
double At(const Table& t, double rowKey, int column) {
    for (int r = 1; r < t.rows; ++r)
        if (std::fabs(t.values[r][0] - rowKey) < 1e-9) return t.values[r][column];
    ADD_FAILURE() << t.name << " has no row " << rowKey;
    // NaN equals nothing, so the caller's comparison fails as well instead of passing by chance.
    return NAN;
}

struct Given {
    const std::unique_ptr<Table>* table;
    std::vector<std::vector<double>> rows;  // key, then the value of each column
};

TEST_F(AirDataTablesTest, HoldEveryGivenRow) {
    const Given given[] = {
        {&g_statCorrOnTable,
         {{20, 0.3},   {30, 0.27},  {40, 0.23},  {50, 0.21},  {60, 0.19},  {70, 0.17},  {80, 0.15},
          {90, 0.15},  {100, 0.15}, {110, 0.15}, {120, 0.16}, {130, 0.17}, {140, 0.19}, {150, 0.2},
          {160, 0.21}, {170, 0.22}, {180, 0.22}, {190, 0.23}, {200, 0.24}}},
        {&g_dhTmachTable,
         {{0.71, -21.23, -4.08},     {0.76, -12.35, -1.65},    {0.81, 9.59, 9.06},       {0.86, 58.15, 49},
          {0.91, 52.17, 47.39},      {0.96, -374.04, -331.59}, {1.01, -1707.1, -1306.35},
          {1.06, -107.24, -64.72},   {1.11, 779.7, 588.52},    {1.16, 562.6, 421.16},
          {1.21, 393.27, 292.92},    {1.26, 275.65, 198.72},   {1.31, 185.32, 133.32},
          {1.36, 124.26, 86.17},     {1.41, 97.91, 72.18}}},
        {&g_aoaNormTable, {{-5, -0.4118, -0.1352, -0.00575}, {20, 1.3918, 1.4977, 1.60165}}},
        {&g_dkcasTable,
         {{0, 0}, {20, -1.7628}, {40, -2.5125}, {60, -2.7084}, {80, -2.7989}, {100, -2.9559}, {120, -3.1205},
          {140, -3.3021}, {160, -3.5238}}},
        {&g_dhpcTable,
         {{0, 0}, {20, -10.993}, {40, -15.417}, {60, -17.021}, {80, -19.47}, {100, -24.796}, {120, -31.851},
          {140, -40.338}, {160, -49.403}}},
        {&g_machcal1Table,
         {{0.2, 0.1942}, {0.3, 0.2926}, {0.5, 0.4915}, {0.7, 0.693}, {0.8, 0.7919}, {0.9, 0.892},
          {0.95, 0.9399}, {1.0, 0.9778}, {1.04, 1.0}, {1.06, 1.008}}},
        {&g_machcal2Table,
         {{1.06, 1.0883}, {1.1, 1.1219}, {1.2, 1.2122}, {1.3, 1.3027}, {1.5, 1.5065}, {1.8, 1.8113},
          {2.0, 2.0128}, {2.19, 2.2043}}},
    };
    for (const Given& g : given) {
        const Table& t = **g.table;
        // Element 0 of a row is its key, so index c of the expectation is also the column index in
        // the table. The key may differ by rounding; the values have to match exactly.
        for (const std::vector<double>& row : g.rows)
            for (std::size_t c = 1; c < row.size(); ++c)
                EXPECT_EQ(At(t, row[0], static_cast<int>(c)), row[c]) << t.name << " at " << row[0];
    }
    EXPECT_EQ(g_aoaNormTable->values[0][1], 0.0);
    EXPECT_EQ(g_aoaNormTable->values[0][2], 27.0);
    EXPECT_EQ(g_aoaNormTable->values[0][3], 54.0);
}

// Subsonic the meter reads a little low, supersonic a little high, and each
// branch rises with Mach.
TEST_F(AirDataTablesTest, TheMachCalibrationsStayCloseToTheIdentityAndRise) {
    for (const Table* t : {g_machcal1Table.get(), g_machcal2Table.get()}) {
        // Turns the error positive on both branches. The first reads low, 0.4915 at Mach 0.5, an
        // error of 0.0085; the second reads high, 1.3027 at 1.3, an error of 0.0027. Both hold a
        // row for 1.06, with 1.008 and 1.0883, so they are checked apart and never against each
        // other.
        const double side = t == g_machcal1Table.get() ? 1.0 : -1.0;
        for (int r = 1; r < t->rows; ++r) {
            const double error = side * (t->values[r][0] - t->values[r][1]);
            EXPECT_GE(error, 0.0) << t->name << " at " << t->values[r][0];
            // The limit leaves little room: at 1.06 the first branch is already 0.052 low.
            EXPECT_LT(error, 0.06) << t->name << " at " << t->values[r][0];
            // The first data row has only the column keys above it, so the comparison starts at
            // the second.
            if (r > 1) {
                EXPECT_GT(t->values[r][1], t->values[r - 1][1]) << t->name << " at " << t->values[r][0];
            }
        }
    }
}

}  // namespace
