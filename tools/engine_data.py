#!/usr/bin/env python3
"""Generates the engine tables of the flight model.

Writes flightmodel/model/tables/engine_data.cpp and engine_data.h. Run from
any directory:  python3 tools/engine_data.py

The small tables (the two stall-boundary parameter sets, the windmilling
speed, the exhaust temperature, the thrust fraction over engine speed and
the two envelope tables that nothing reads) are the engine's own data and
are written as they stand. The thrust and fuel-consumption tables are known
at a few telling rows only; this script fills in the rest of their grids
with the shapes an afterburning turbojet has, through every telling row
exactly. The comments at each table give the shape and why.

Curves are monotone piecewise-cubic Hermite curves through anchor points
(tools/tablegen/curves.py): they pass through every anchor, never overshoot
between two of them and keep a local extremum exactly where the anchors
turn, so no curve adds a bump the data do not have.

Before writing, the script checks every telling row, that thrust falls with
altitude at every Mach number, that full afterburner never gives less
thrust than the military setting wherever both tables have a cell, and
where each thrust table peaks over Mach.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tablegen"))
import curves  # noqa: E402
import emit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "flightmodel", "model", "tables")
HEADER = "flightmodel/model/tables/engine_data.h"


def grid(first, last, step):
    """The keys as decimal strings and as floats."""
    text = emit.keys(first, last, step)
    return text, [float(k) for k in text]


# ---------------------------------------------------------------------------
# The standard atmosphere, for the altitude shapes below.

def temperature_ratio(alt_ft):
    """Ambient over sea-level temperature; constant above the tropopause."""
    h = min(alt_ft * 0.3048, 11000.0)
    return (288.15 - 0.0065 * h) / 288.15


def density_ratio(alt_ft):
    """Ambient over sea-level density (troposphere, then isothermal)."""
    h = alt_ft * 0.3048
    if h <= 11000.0:
        return temperature_ratio(alt_ft) ** 4.255876
    return temperature_ratio(36089.24) ** 4.255876 * math.exp(-(h - 11000.0) / 6341.62)


# ---------------------------------------------------------------------------
# Thrust (lbf, one engine) over Mach (rows) and altitude (columns).
#
# A jet engine's thrust falls with the density of the air it swallows. The
# telling rows show the lapse: at Mach 0 the military thrust at 25000 ft is
# 0.42 of its sea-level value where the density ratio is 0.45, and at
# 50000 ft 0.148 where it is 0.152. So each Mach number's thrust is written
# as its sea-level value times the density ratio to a power n:
#     T(M, h) = T(M, 0) * sigma(h) ** n(M, h),
# with n found from the telling rows at that Mach number: n at the middle
# altitude (25000 ft) holds from sea level up to it, and above it n moves to
# its value at the top altitude along a monotone cubic that leaves 25000 ft
# with zero slope (so the lapse has no kink there). Ram pressure makes n
# smaller the faster the engine flies, most of all in afterburner: at Mach
# 1.4 full afterburner still gives 0.85 of its sea-level thrust at 25000 ft.
# Between the telling Mach numbers each altitude column follows the
# monotone cubic through its values at the telling Mach numbers, so each
# column peaks at one of them: the military setting at Mach 1.0 at every
# altitude, the afterburner at Mach 1.0 at sea level and at Mach 1.4 from
# 10000 ft up, where the ram pressure outweighs the rising intake and
# nozzle losses. Values are rounded to 0.01 lbf, as the telling rows are.

MILTHRUST_MACH, MILTHRUST_MACH_F = grid("0", "1.5", "0.05")
MILTHRUST_ALT, MILTHRUST_ALT_F = grid("0", "50000", "5000")
MILTHRUST_TELLING = {  # Mach: thrust at 0, 25000 and 50000 ft
    0.0: (2116.7, 890.91, 312.7),
    0.5: (2374.1, 1062.1, 339.45),
    1.0: (2721.4, 1345.7, 464.45),
    1.5: (2109.8, 1152.3, 412.43),
}

MAXTHRUST_MACH, MAXTHRUST_MACH_F = grid("0", "2", "0.05")
MAXTHRUST_ALT, MAXTHRUST_ALT_F = grid("0", "55000", "5000")
MAXTHRUST_TELLING = {  # Mach: thrust at 0, 25000 and 55000 ft
    0.0: (3193.8, 1270.8, 306.67),
    1.0: (4238.0, 2425.9, 472.48),
    1.4: (3834.8, 3266.8, 679.48),
    2.0: (3198.7, 2845.3, 623.71),
}


def lapse_exponent(sea, mid, top, mid_alt, top_alt):
    """n(h) of T = T0 * sigma ** n through the middle and top values."""
    n_mid = math.log(mid / sea) / math.log(density_ratio(mid_alt))
    n_top = math.log(top / sea) / math.log(density_ratio(top_alt))
    upper = curves.curve([(mid_alt, n_mid), (top_alt, n_top)], first=0.0)
    return lambda h: n_mid if h <= mid_alt else upper(h)


def thrust_table(telling, mach_keys, alt_keys, mid_alt, top_alt):
    machs = sorted(telling)
    lapse = {m: lapse_exponent(*telling[m], mid_alt, top_alt) for m in machs}
    given_alts = (0.0, mid_alt, top_alt)
    columns = []
    for h in alt_keys:
        at_telling = []
        for m in machs:
            if h in given_alts:
                value = telling[m][given_alts.index(h)]
            else:
                value = telling[m][0] * density_ratio(h) ** lapse[m](h)
            at_telling.append((m, value))
        along_mach = curves.curve(at_telling)
        columns.append([along_mach(m) for m in mach_keys])
    rows = []
    for i, m in enumerate(mach_keys):
        row = []
        for j, h in enumerate(alt_keys):
            if m in telling and h in given_alts:
                row.append(telling[m][given_alts.index(h)])
            else:
                row.append(round(columns[j][i], 2))
        rows.append(row)
    return rows


MILTHRUST = thrust_table(MILTHRUST_TELLING, MILTHRUST_MACH_F, MILTHRUST_ALT_F, 25000.0, 50000.0)
MAXTHRUST = thrust_table(MAXTHRUST_TELLING, MAXTHRUST_MACH_F, MAXTHRUST_ALT_F, 25000.0, 55000.0)

# ---------------------------------------------------------------------------
# Specific fuel consumption without afterburner (lb of fuel per lbf per
# hour) over Mach 0..1 (rows) and the thrust fraction 0..1 (columns), one
# table for each 10000 ft from sea level to 40000 ft.
#
# Over the thrust fraction a turbojet burns most per pound of thrust near
# idle, where the compressor runs far from its design point, and least a
# little below full military power; the telling rows put the minimum at a
# thrust fraction of 0.8 at sea level and 0.6 at 40000 ft. At Mach 0 each of
# the two tables follows the monotone cubic through its telling points (so
# the minimum sits exactly on its telling point).
#
# With speed the ram drag of the intake rises faster than the gross thrust,
# so the consumption rises almost linearly with Mach: at sea level by a
# factor 1.2054 at idle and 1.3509 at full power between Mach 0 and 1.0 (the
# telling rows at Mach 1.0). That factor, interpolated linearly over the
# thrust fraction and applied linearly over Mach, shapes every Mach row of
# every altitude; at 40000 ft no row above Mach 0 is given and the same
# relative rise is the best estimate.
#
# Between sea level and 40000 ft the consumption follows the ambient
# temperature, the one altitude effect on a turbojet's cycle at a fixed
# thrust fraction: each cell moves from its sea-level value toward its
# 40000 ft value in proportion to the drop of the temperature, which stops
# at the tropopause (36089 ft). Values are rounded to 0.0001, as the
# telling rows are.

SFC_MACH, SFC_MACH_F = grid("0", "1", "0.1")
SFC_FRACTION, SFC_FRACTION_F = grid("0", "1", "0.2")

SFC0_AT_MACH0 = [(0.0, 2.0851), (0.8, 1.055), (1.0, 1.1036)]
SFC0_AT_MACH1 = {0.0: 2.5134, 1.0: 1.4909}
SFC40_AT_MACH0 = [(0.0, 1.7758), (0.6, 1.1133), (1.0, 1.2438)]


def mach_rise(fraction):
    """The factor on the Mach 0 consumption at Mach 1.0."""
    idle = SFC0_AT_MACH1[0.0] / SFC0_AT_MACH0[0][1]
    full = SFC0_AT_MACH1[1.0] / SFC0_AT_MACH0[-1][1]
    return idle + (full - idle) * fraction


def sfc_at(static_curve, mach, fraction):
    return static_curve(fraction) * (1.0 + (mach_rise(fraction) - 1.0) * mach)


SFC0_STATIC = curves.curve(SFC0_AT_MACH0)
SFC40_STATIC = curves.curve(SFC40_AT_MACH0)


def sfc_table(alt_ft):
    share = (1.0 - temperature_ratio(alt_ft)) / (1.0 - temperature_ratio(40000.0))
    rows = []
    for m in SFC_MACH_F:
        row = []
        for f in SFC_FRACTION_F:
            sea = sfc_at(SFC0_STATIC, m, f)
            high = sfc_at(SFC40_STATIC, m, f)
            row.append(round(sea + (high - sea) * share, 4))
        rows.append(row)
    return rows


MIL_SFC = {alt: sfc_table(alt) for alt in (0.0, 10000.0, 20000.0, 30000.0, 40000.0)}

# ---------------------------------------------------------------------------
# Specific fuel consumption in afterburner over Mach 0..1.5 (rows) and
# altitude 0..50000 ft (columns). The telling rows give every altitude at
# Mach 0, 1.0 and 1.5; between them each altitude column follows the
# monotone cubic through its three values. Up to 30000 ft the consumption
# rises with Mach as the ram temperature rises; at 40000 ft it is flat up to
# Mach 1.0 and at 50000 ft it falls a little at first (the telling rows
# again), and the curve keeps each of these shapes. Rounded to 0.0001.

MAX_SFC_MACH, MAX_SFC_MACH_F = grid("0", "1.5", "0.05")
MAX_SFC_ALT, MAX_SFC_ALT_F = grid("0", "50000", "10000")
MAX_SFC_TELLING = {
    0.0: (2.21, 2.15, 2.09, 2.12, 2.24, 2.6),
    1.0: (2.67, 2.54, 2.4, 2.28, 2.24, 2.42),
    1.5: (2.8, 2.76, 2.62, 2.41, 2.32, 2.41),
}


def max_sfc_table():
    machs = sorted(MAX_SFC_TELLING)
    columns = []
    for j in range(len(MAX_SFC_ALT_F)):
        along = curves.curve([(m, MAX_SFC_TELLING[m][j]) for m in machs])
        columns.append([along(m) for m in MAX_SFC_MACH_F])
    rows = []
    for i, m in enumerate(MAX_SFC_MACH_F):
        if m in MAX_SFC_TELLING:
            rows.append(list(MAX_SFC_TELLING[m]))
        else:
            rows.append([round(columns[j][i], 4) for j in range(len(MAX_SFC_ALT_F))])
    return rows


MAX_SFC = max_sfc_table()

# ---------------------------------------------------------------------------
# The engine's own data, as they stand.

# The compressor-stall boundary (COEF_STALL) and the afterburner operating
# boundary (COEF_STALL_AB): four parameters (rows 1..4: the Mach numbers at
# the low- and high-speed ends, then the altitudes there) over the deviation
# from the standard temperature (-10, 0, 10 K). A warmer day brings the
# boundaries lower.
PARAMETER_KEYS = ["1", "2", "3", "4"]
DEVIATION_KEYS = [-10, 0, 10]
COEF_STALL = [
    [0.7, 0.45, 0.35],
    [1.2, 1.15, 1.1],
    [28000, 28000, 28000],
    [42000, 43000, 45000],
]
COEF_STALL_AB = [
    [0.9, 0.76, 0.63],
    [1.05, 0.98, 0.93],
    [33000, 35000, 37000],
    [47000, 50000, 54000],
]

# Windmilling engine speed (percent) over altitude and calibrated airspeed
# (0 and 700 kt). The negative values at low speed mean no windmilling.
N2_KIAS_KEYS = emit.keys("0", "45000", "5000")
N2_KIAS_COLUMNS = [0, 700]
N2_KIAS = [
    [-4.1904, 47.863],
    [-4.2268, 50.741],
    [-4.0364, 53.974],
    [-3.619, 57.561],
    [-2.9748, 61.502],
    [-2.1037, 65.798],
    [-1.0056, 70.448],
    [0.31929, 75.453],
    [1.8711, 80.813],
    [3.6498, 86.526],
]

# Exhaust gas temperature (deg C) over engine speed (0, 50, 100 %) and the
# thrust fraction of a burning engine (0 and 1).
EGT_KEYS = ["0", "50", "100"]
EGT_COLUMNS = [0, 1]
EGT = [
    [0, 0],
    [450, 700],
    [300, 640],
]

# Altitude limit (ft) over Mach, and a factor over altitude and temperature
# deviation: part of the engine's data set; no step of the engine model reads
# their values.
HMAX_KEYS = emit.keys("0.35", "1.15", "0.05")
HMAX = [27916, 30591, 33266, 35940, 38610, 41164, 43724, 46286, 48844, 51052, 53100, 54262, 52924, 49108,
        46991, 45007, 43183]
GREYBAR_KEYS = ["28000", "45000"]
GREYBAR = [
    [0.69129, 0.48175, 0.2943],
    [1.3344, 1.2251, 1.0976],
]

# Thrust fraction over engine speed (50..100 %).
CN2_PL_KEYS = emit.keys("50", "100", "5")
CN2_PL = [0.06, 0.090889, 0.12039, 0.13614, 0.16309, 0.20056, 0.2245, 0.31, 0.43861, 0.58222, 1.0]


# ---------------------------------------------------------------------------

def check():
    for table, telling, alts, machs_f in (
        (MILTHRUST, MILTHRUST_TELLING, (0, 25000, 50000), MILTHRUST_MACH_F),
        (MAXTHRUST, MAXTHRUST_TELLING, (0, 25000, 55000), MAXTHRUST_MACH_F),
    ):
        alt_keys = MILTHRUST_ALT_F if table is MILTHRUST else MAXTHRUST_ALT_F
        for m, values in telling.items():
            row = table[machs_f.index(m)]
            for h, v in zip(alts, values):
                assert row[alt_keys.index(h)] == v, (m, h)
        for m, row in zip(machs_f, table):
            assert all(b < a for a, b in zip(row, row[1:])), f"thrust must fall with altitude at Mach {m}"
            assert all(v > 0 for v in row)

    for i, m in enumerate(MILTHRUST_MACH_F):
        for j, h in enumerate(MILTHRUST_ALT_F):
            mil = MILTHRUST[i][j]
            ab = MAXTHRUST[MAXTHRUST_MACH_F.index(m)][MAXTHRUST_ALT_F.index(h)]
            assert ab >= mil, (m, h, ab, mil)

    def peak(table, machs, j):
        column = [row[j] for row in table]
        return machs[column.index(max(column))]

    for j in range(len(MILTHRUST_ALT_F)):
        assert 1.0 <= peak(MILTHRUST, MILTHRUST_MACH_F, j) <= 1.1
    assert peak(MAXTHRUST, MAXTHRUST_MACH_F, 0) == 1.0
    for j, h in enumerate(MAXTHRUST_ALT_F):
        if h >= 10000:
            assert 1.25 <= peak(MAXTHRUST, MAXTHRUST_MACH_F, j) <= 1.5, h

    sfc0, sfc40 = MIL_SFC[0.0], MIL_SFC[40000.0]
    col = SFC_FRACTION_F.index
    assert sfc0[0][col(0.0)] == 2.0851 and sfc0[0][col(0.8)] == 1.055 and sfc0[0][col(1.0)] == 1.1036
    assert sfc0[10][col(0.0)] == 2.5134 and sfc0[10][col(1.0)] == 1.4909
    assert sfc40[0][col(0.0)] == 1.7758 and sfc40[0][col(0.6)] == 1.1133 and sfc40[0][col(1.0)] == 1.2438
    for rows in MIL_SFC.values():
        for a, b in zip(rows, rows[1:]):
            assert all(y > x for x, y in zip(a, b)), "consumption must rise with Mach"
        assert all(v > 0 for row in rows for v in row)
    for m, values in MAX_SFC_TELLING.items():
        assert MAX_SFC[MAX_SFC_MACH_F.index(m)] == list(values)


def table_2d(row_keys, column_keys, values):
    return emit.table_2d(row_keys, column_keys, values)


# In the order the flight model builds them.
TABLES = [
    ("kMilThrust", table_2d(MILTHRUST_MACH, MILTHRUST_ALT, MILTHRUST)),
    ("kMaxThrust", table_2d(MAXTHRUST_MACH, MAXTHRUST_ALT, MAXTHRUST)),
    ("kMilSfc0k", table_2d(SFC_MACH, SFC_FRACTION, MIL_SFC[0.0])),
    ("kMilSfc10k", table_2d(SFC_MACH, SFC_FRACTION, MIL_SFC[10000.0])),
    ("kMilSfc20k", table_2d(SFC_MACH, SFC_FRACTION, MIL_SFC[20000.0])),
    ("kMilSfc30k", table_2d(SFC_MACH, SFC_FRACTION, MIL_SFC[30000.0])),
    ("kMilSfc40k", table_2d(SFC_MACH, SFC_FRACTION, MIL_SFC[40000.0])),
    ("kMaxSfc", table_2d(MAX_SFC_MACH, MAX_SFC_ALT, MAX_SFC)),
    ("kCoefStall", table_2d(PARAMETER_KEYS, DEVIATION_KEYS, COEF_STALL)),
    ("kCoefStallAb", table_2d(PARAMETER_KEYS, DEVIATION_KEYS, COEF_STALL_AB)),
    ("kN2Kias", table_2d(N2_KIAS_KEYS, N2_KIAS_COLUMNS, N2_KIAS)),
    ("kEgt", table_2d(EGT_KEYS, EGT_COLUMNS, EGT)),
    ("kHmax", emit.table_1d(HMAX_KEYS, HMAX)),
    ("kGreybar", table_2d(GREYBAR_KEYS, DEVIATION_KEYS, GREYBAR)),
    ("kCn2Pl", emit.table_1d(CN2_PL_KEYS, CN2_PL)),
]

SUMMARY = [
    "The engine tables as row-major arrays: row 0 the column keys,",
    "column 0 the row keys, the corner 0.",
]


def main():
    check()
    emit.write_header(os.path.join(OUT_DIR, "engine_data.h"), "tools/engine_data.py", SUMMARY, TABLES)
    emit.write_cpp(os.path.join(OUT_DIR, "engine_data.cpp"), "tools/engine_data.py", HEADER, TABLES)


if __name__ == "__main__":
    main()
