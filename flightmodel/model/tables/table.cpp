#include "flightmodel/model/tables/table.h"

#include <algorithm>
#include <cmath>

#include "flightmodel/model/frame/log.h"

namespace {

constexpr double kStepTolerance = 1e-7;

// The first step along an axis becomes the reference; false when a later one
// strays from it by more than the tolerance.
bool KeepsStep(double d, double* step, const char* message) {
    if (*step == 0.0) {
        *step = d;
        return true;
    }
    if (std::fabs(d - *step) > kStepTolerance) {
        Log(message, d, *step);
        return false;
    }
    return true;
}

// The upper bound first; a NaN key fails it and takes the upper key.
double ClampKey(double key, double min, double max) {
    const double k = key <= max ? key : max;
    return k < min ? min : k;
}

// 1-based position of a key along an axis; 1.0 on an axis with a single key.
// A key at the axis's first key (a one-dimensional table's column, a
// column 0 read at the first column) is at 1.0 without the division, which
// would give exactly that.
double Position(double key, double min, double max, double step) {
    if (!(step > 0.0)) return 1.0;
    const double k = ClampKey(key, min, max);
    return k == min ? 1.0 : (k - min) / step + 1.0;
}

// The fraction of a position, quantised to 1e-5; a whole position skips the
// division (0 / 100000 is 0).
double Fraction(double position) {
    const std::int32_t steps = static_cast<std::int32_t>(position * 100000.0) % 100000;
    return steps == 0 ? 0.0 : static_cast<double>(steps) / 100000.0;
}

}  // namespace

Table::Table(int rows, int cols, const double* source, std::string name) : name(std::move(name)) {
    ReadArray(rows, cols, source);
}

void Table::ReadArray(int rowCount, int colCount, const double* source) {
    Log("Table::ReadArray(%i, %i, %llX) - %s\n", rowCount, colCount,
        static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(source)), name.c_str());
    ready = 0;
    rowMin = rowMax = rowStep = colMin = colMax = colStep = 0.0;
    values.reset();
    rows = rowCount;
    cols = colCount;
    // Without a key row, a key column and one value there is nothing to read.
    if (source == nullptr || rows < 2 || cols < 2) return;
    values = std::make_unique<std::unique_ptr<double[]>[]>(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        values[i] = std::make_unique<double[]>(static_cast<std::size_t>(cols));
        double* row = values[i].get();
        for (int j = 0; j < cols; ++j) {
            row[j] = source[static_cast<std::size_t>(i) * cols + j];
            if (i == 0 && j >= 1) {
                if (j == 1) {
                    colMin = row[j];
                    continue;
                }
                if (j == cols - 1) colMax = row[j];
                if (!KeepsStep(row[j] - row[j - 1], &colStep,
                               "ERROR: Table: Column step changed! (%.9f != %.9f)\n"))
                    return;
            }
            if (j == 0 && i >= 1) {
                if (i == 1) {
                    rowMin = row[0];
                    continue;
                }
                if (i == rows - 1) rowMax = row[0];
                if (!KeepsStep(row[0] - values[i - 1][0], &rowStep,
                               "ERROR: Table: Row step changed! (%.9f != %.9f)\n"))
                    return;
            }
        }
    }
    Log("Table::ReadArray() Finished: %.4f, %.4f - %.4f, %.4f - %.2f, %.2f\n", rowMin, rowMax, colMin, colMax,
        rowStep, colStep);
    ready = 1;
}

double Table::Lookup(double rowKey, double colKey) const {
    if (ready == 0) {
        Log("Table: Can't lookup value in table that's not ready!\n");
        return 0.0;
    }
    const double rowPos = Position(rowKey, rowMin, rowMax, rowStep);
    if (cols == 2) {
        // One-dimensional: the single value column at fraction 0, as the
        // reading below gives it whatever the column key (the same
        // expressions, without locating the column).
        const int r = std::max(1, std::min(static_cast<int>(rowPos), rows - 1));
        const int r1 = std::min(r + 1, rows - 1);
        const double rowFrac = Fraction(rowPos);
        const double v0 = values[r][1];
        const double v1 = values[r1][1];
        const double a = v0 + 0.0 * (v0 - v0);
        const double b = v1 + 0.0 * (v1 - v1);
        return a + rowFrac * (b - a);
    }
    const double colPos = Position(colKey, colMin, colMax, colStep);
    // Rounding in the key steps must never reach past the grid.
    const int r = std::max(1, std::min(static_cast<int>(rowPos), rows - 1));
    const int c = std::max(1, std::min(static_cast<int>(colPos), cols - 1));
    const int r1 = std::min(r + 1, rows - 1);
    const int c1 = std::min(c + 1, cols - 1);
    const double rowFrac = Fraction(rowPos);
    const double colFrac = Fraction(colPos);
    const double* v0 = values[r].get();
    const double* v1 = values[r1].get();
    const double a = v0[c] + colFrac * (v0[c1] - v0[c]);
    const double b = v1[c] + colFrac * (v1[c1] - v1[c]);
    return a + rowFrac * (b - a);
}

double LookUp(const std::unique_ptr<Table>& table, double rowKey, double colKey) {
    return table ? table->Lookup(rowKey, colKey) : 0.0;
}
