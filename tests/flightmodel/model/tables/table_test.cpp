/*
 * Builds small tables from flat arrays and checks what the table class reads from them, what it
 * interpolates and what it logs when the keys are uneven. Each array is laid out row by row: an
 * unused corner, the column keys, then for each further row its key and its values, so the row and
 * column counts passed in include the key row and key column. The parameterised cases cover
 * lookups on tables that load, and the separate tests cover key ranges, the step tolerance and the
 * log. The log sink is shared state, so the test that opens one also detaches it again.
 */
#include "flightmodel/model/tables/table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "flightmodel/model/frame/log.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Row keys 0, 2, 4; column keys 0, 10, 20.
constexpr double kGrid[] = {
    0, 0, 10, 20,  //
    0, 1, 2,  3,   //
    2, 4, 5,  6,   //
    4, 7, 8,  9,   //
};
// One-dimensional over the row keys 0, 1, 2 (its single column key is unused).
constexpr double kLine[] = {0, 99, 0, 10, 1, 20, 2, 40};
// A single data row over the column keys 0, 10, 20 (its row key is unused).
constexpr double kRow[] = {0, 0, 10, 20, 5, 1, 2, 3};
// Two keys on each axis: row keys 0, 1; column keys 0, 10.
constexpr double kTwoKeys[] = {0, 0, 10, 0, 1, 2, 1, 3, 4};
// Values equal to the row keys 0, 1, 2.
constexpr double kRamp[] = {0, 0, 0, 0, 1, 1, 2, 2};

struct LookupCase {
    const char* what;
    const double* source;
    int rows, cols;
    double rowKey, colKey;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's description when a case
// fails, in place of the raw bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.what; }

class TableLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(TableLookup, Interpolates) {
    const LookupCase& c = GetParam();
    const Table table(c.rows, c.cols, c.source, c.what);
    // Stops here if the table didn't load: a table that isn't ready returns 0.0 from Lookup, which
    // would only blur the cause of the failure.
    ASSERT_EQ(table.ready, 1);
    EXPECT_DOUBLE_EQ(table.Lookup(c.rowKey, c.colKey), c.expected);
}

// Positions count from the key row, so row key 2.5 with step 2 is 2.5 / 2 + 1 = 2.25: a quarter of
// the way from 4 to 7, or 4.75. At column key 5 the same row fraction gives 4.75 and 5.75, whose
// middle is 5.25. Keys outside the range are held at the end keys. In the last case the fraction
// is cut, not rounded: 0.123456789 gives 0.12345, where rounding would give 0.12346.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableLookup,
    testing::Values(LookupCase{"on a grid point", kGrid, 4, 4, 2, 10, 5},
                    LookupCase{"between rows: 2.5 is position 2.25", kGrid, 4, 4, 2.5, 0, 4.75},
                    LookupCase{"between rows and columns", kGrid, 4, 4, 2.5, 5, 5.25},
                    LookupCase{"below both axes", kGrid, 4, 4, -100, -100, 1},
                    LookupCase{"above both axes", kGrid, 4, 4, 100, 100, 9},
                    LookupCase{"NaN keys read as the upper keys", kGrid, 4, 4, kNaN, kNaN, 9},
                    LookupCase{"NaN row key only", kGrid, 4, 4, kNaN, 0, 7},
                    LookupCase{"one-dimensional, any column key", kLine, 4, 2, 1.5, 12345, 30},
                    LookupCase{"one-dimensional above the last key", kLine, 4, 2, 7, 0, 40},
                    LookupCase{"single data row, any row key", kRow, 2, 4, -50, 15, 2.5},
                    LookupCase{"two keys per axis", kTwoKeys, 3, 3, 0.5, 5, 2.5},
                    LookupCase{"two keys per axis, clamped", kTwoKeys, 3, 3, 2, 20, 4},
                    LookupCase{"fraction quantised to 1e-5", kRamp, 4, 2, 0.123456789, 0, 0.12345}),
    [](const testing::TestParamInfo<LookupCase>& info) { return "case" + std::to_string(info.index); });

TEST(Table, ReadArrayTakesKeyRangesAndSteps) {
    const Table grid(4, 4, kGrid, "GRID");
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.cols, 4);
    EXPECT_EQ(grid.rowMin, 0.0);
    EXPECT_EQ(grid.rowMax, 4.0);
    EXPECT_EQ(grid.rowStep, 2.0);
    EXPECT_EQ(grid.colMin, 0.0);
    EXPECT_EQ(grid.colMax, 20.0);
    EXPECT_EQ(grid.colStep, 10.0);
    EXPECT_EQ(grid.name, "GRID");

    const Table twoKeys(3, 3, kTwoKeys, "TWO");
    EXPECT_EQ(twoKeys.rowMax, 1.0);
    EXPECT_EQ(twoKeys.rowStep, 1.0);
    EXPECT_EQ(twoKeys.colMax, 10.0);
    EXPECT_EQ(twoKeys.colStep, 10.0);

    const Table line(4, 2, kLine, "LINE");  // a single column key: no step
    EXPECT_EQ(line.colStep, 0.0);
}

TEST(Table, StepToleranceIs1e7) {
    // The second column step is 1.0000002, which is 2e-7 away from the first step of 1 and so over
    // the tolerance; the 5e-8 further down is within it.
    const double broken[] = {0, 0, 1, 2 + 2e-7, 0, 1, 2, 3};
    const Table failed(2, 4, broken, "BROKEN");
    EXPECT_EQ(failed.ready, 0);
    EXPECT_EQ(failed.Lookup(0, 1), 0.0);

    const double close[] = {0, 0, 1, 2 + 5e-8, 0, 1, 2, 3};
    const Table kept(2, 4, close, "CLOSE");
    EXPECT_EQ(kept.ready, 1);
    EXPECT_EQ(kept.colStep, 1.0);  // the first step stays the reference
    EXPECT_DOUBLE_EQ(kept.Lookup(0, 1), 2.0);
}

TEST(Table, ABrokenRowStepStopsTheCopyAtThatRow) {
    // Row keys 0, 1, 2, 3.5, 4.5: the key of row 4 breaks the step.
    const double broken[] = {0, 0, 0, 10, 1, 20, 2, 30, 3.5, 40, 4.5, 50};
    // The steps are 1, 1, 1.5: the row whose key breaks the step already has its storage, while
    // the row after it is still null.
    const Table table(6, 2, broken, "ROWS");
    EXPECT_EQ(table.ready, 0);
    EXPECT_NE(table.values[4], nullptr);
    EXPECT_EQ(table.values[5], nullptr);
}

TEST(Table, LogsToAnOpenSinkOnly) {
    EXPECT_EQ(Log("nothing %d\n", 1), 0);

    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    SetLogSink(sink);
    const double broken[] = {0, 0, 1, 2 + 2e-7, 0, 1, 2, 3};
    const Table table(2, 4, broken, "CL0");
    table.Lookup(0, 0);
    // Detached before the file is read and closed, so that no later message goes to a closed file.
    SetLogSink(nullptr);

    std::rewind(sink);
    std::string text;
    for (int ch; (ch = std::fgetc(sink)) != EOF;) text += static_cast<char>(ch);
    std::fclose(sink);
    const std::string lines[] = {
        ") - CL0\n",
        "]: ERROR: Table: Column step changed! (1.000000200 != 1.000000000)\n",
        "]: Table: Can't lookup value in table that's not ready!\n",
    };
    // Each search starts where the last match ended, so the three messages must come in this
    // order; text between them is allowed.
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << text;
        at = found + line.size();
    }
    EXPECT_EQ(text.compare(0, 1, "["), 0);
    EXPECT_NE(text.find("]: Table::ReadArray(2, 4, "), std::string::npos);
}

}  // namespace
