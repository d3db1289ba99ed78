/*
 * Checks three small tables held in global unique_ptrs: their shapes, all their values, and that
 * freeing can be repeated. The fixture builds and frees them around the first two tests, while the
 * last one does both itself. Values are mostly read through Lookup at the stored keys, where it
 * must return the stored number exactly.
 */
#include "flightmodel/model/tables/fcs_tables.h"

#include <gtest/gtest.h>

#include "flightmodel/model/tables/table_groups.h"

namespace {

class FcsTablesTest : public testing::Test {
protected:
    void SetUp() override { BuildFcsTables(); }
    void TearDown() override { FreeFcsTables(); }
};

TEST_F(FcsTablesTest, BuildsTheThreeTablesWithTheirShapes) {
    // Filled inside the test because it keeps the raw table pointers, which are only there once
    // SetUp has run.
    const struct {
        const Table* table;
        const char* name;
        int rows, cols;
    } expected[] = {
        {g_nzfiltTable.get(), "NZFILT", 8, 2},
        {g_nzlimitsTable.get(), "NZLIMITS", 10, 4},
        {g_latstkTable.get(), "LATSTK", 6, 2},
    };
    for (const auto& e : expected) {
        ASSERT_NE(e.table, nullptr) << e.name;
        EXPECT_EQ(e.table->name, e.name);
        EXPECT_EQ(e.table->ready, 1) << e.name;
        EXPECT_EQ(e.table->rows, e.rows) << e.name;
        EXPECT_EQ(e.table->cols, e.cols) << e.name;
        EXPECT_EQ(e.table->values[0][0], 0.0) << e.name;
    }
}

TEST_F(FcsTablesTest, HoldEveryGivenValue) {
    const double nzfilt[] = {0.5, 1.0, 2.0, 2.0, 2.0, 1.0, 0.5};
    for (int i = 0; i < 7; ++i) {
        // Steps of 0.5 are exact in binary, so the computed key can be compared with the stored
        // one without a tolerance.
        const double g = -0.5 + 0.5 * i;
        EXPECT_EQ(g_nzfiltTable->values[i + 1][0], g);
        EXPECT_EQ(g_nzfiltTable->Lookup(g, 0.0), nzfilt[i]) << g;
    }

    const double nzlimits[9][3] = {
        {7.3, 5.2, -3.0},          {6.9802, 5.0759, -2.9071}, {6.7074, 4.863, -2.7566},
        {6.4044, 4.5983, -2.6588}, {6.1297, 4.4172, -2.5373}, {5.9275, 4.2882, -2.4063},
        {5.6668, 4.0867, -2.3036}, {5.3561, 3.8904, -2.212},  {5.1542, 3.6731, -2.1605},
    };
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g_nzlimitsTable->values[0][c], c);
    for (int i = 0; i < 9; ++i) {
        // Nine rows from 9500 to 13500; the column keys are simply 1, 2 and 3, so c serves as both
        // index and key.
        const double weight = 9500.0 + 500.0 * i;
        EXPECT_EQ(g_nzlimitsTable->values[i + 1][0], weight);
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(g_nzlimitsTable->Lookup(weight, c), nzlimits[i][c - 1]) << weight << " " << c;
    }

    const double latstk[] = {0.0, 0.05, 0.2, 0.5, 1.0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g_latstkTable->Lookup(0.25 * i, 0.0), latstk[i]) << i;
    // Halfway between the keys 0.5 and 0.75, so the result is the mean of 0.2 and 0.5.
    EXPECT_DOUBLE_EQ(g_latstkTable->Lookup(0.625, 0.0), 0.35);
}

TEST(FcsTablesLife, FreeingClearsEachPointerAndMayRepeat) {
    BuildFcsTables();
    FreeFcsTables();
    EXPECT_EQ(g_nzfiltTable, nullptr);
    EXPECT_EQ(g_nzlimitsTable, nullptr);
    EXPECT_EQ(g_latstkTable, nullptr);
    FreeFcsTables();
}

}  // namespace
