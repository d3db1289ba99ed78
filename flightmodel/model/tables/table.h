// A characteristic of the aircraft as a grid of doubles over uniformly
// spaced keys, copied from an array built into the module and looked up with
// clamped bilinear interpolation.
//
// The source array has rows x cols doubles, row-major: element [0][0] is an
// unused corner, row 0 from column 1 on holds the column keys and column 0
// from row 1 on the row keys, both ascending with a constant step; the rest
// are the values. A table with cols == 2 is one-dimensional over its row
// keys; one with rows == 2 has a single data row. An axis with a single key
// has step 0 and always reads that key's values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class Table {
public:
    Table(int rows, int cols, const double* source, std::string name);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Copies the array and checks both key steps; the table is ready only
    // when every step matches the first one along its axis to within 1e-7.
    // A failed check stops the copy there: the later rows are never made.
    void ReadArray(int rows, int cols, const double* source);
    // The interpolated value at the keys, each clamped into its axis (a NaN
    // key reads as the axis's upper key); 0.0 from a table that is not ready.
    double Lookup(double rowKey, double colKey) const;

    std::int32_t ready = 0;
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    double rowMin = 0.0, rowMax = 0.0, rowStep = 0.0;
    double colMin = 0.0, colMax = 0.0, colStep = 0.0;
    // rows arrays of cols doubles; only the rows read so far exist.
    std::unique_ptr<std::unique_ptr<double[]>[]> values;
    std::string name;
};

// The value of a table that may be absent: 0.0 until it is built, as from a
// table that is not ready.
double LookUp(const std::unique_ptr<Table>& table, double rowKey, double colKey = 0.0);

// A table over a built-in array of its own shape.
template <std::size_t Rows, std::size_t Cols>
std::unique_ptr<Table> MakeTable(const double (&data)[Rows][Cols], std::string name) {
    return std::make_unique<Table>(static_cast<int>(Rows), static_cast<int>(Cols), &data[0][0], std::move(name));
}
