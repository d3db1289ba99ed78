#!/usr/bin/env python3
"""Generates the flight-control tables of the flight model.

Writes flightmodel/model/tables/fcs_data.cpp and fcs_data.h. Run from any
directory:  python3 tools/fcs_data.py

The three tables are the aircraft's own schedules; every row is a measured
or published value of the aircraft, so nothing here is interpolated or
fitted. The comments say what each schedule means and why it has its shape.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tablegen"))
import emit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "flightmodel", "model", "tables")
HEADER = "flightmodel/model/tables/fcs_data.h"

# Normal-acceleration filter weights over the load factor, -0.5 g to 2.5 g.
# The weight is highest around 1 g (0.5 to 1.5 g: level flight and gentle
# manoeuvres), where the stick-shaping by load factor has to be smoothest,
# and halves twice towards both ends of the range. The control system builds
# and frees the table but shapes the stick with its own closed-form law.
NZFILT_KEYS = emit.keys("-0.5", "2.5", "0.5")
NZFILT = [0.5, 1.0, 2.0, 2.0, 2.0, 1.0, 0.5]

# Load-factor limits over gross weight, 9500 lb to 13500 lb: column 1 the
# symmetric (pull-up) limit, column 2 the rolling-pull-out limit, column 3
# the negative limit. The structure carries a fixed load, so the allowed
# load factor falls as the weight rises: 7.3 g at the light end, 5.15 g at
# maximum weight; rolling limits are about 70 % of the symmetric ones, since
# the asymmetric wing loading of a rolling pull-out is the harder case. The
# table is kept with the others; the control law does not consult it.
NZLIMITS_KEYS = emit.keys("9500", "13500", "500")
NZLIMITS_COLUMNS = [1, 2, 3]
NZLIMITS = [
    [7.3, 5.2, -3.0],
    [6.9802, 5.0759, -2.9071],
    [6.7074, 4.863, -2.7566],
    [6.4044, 4.5983, -2.6588],
    [6.1297, 4.4172, -2.5373],
    [5.9275, 4.2882, -2.4063],
    [5.6668, 4.0867, -2.3036],
    [5.3561, 3.8904, -2.212],
    [5.1542, 3.6731, -2.1605],
]

# Lateral stick shaping: the share of full aileron for the stick's
# deflection 0 to 1 (the sign is applied outside). Close to a square law: a
# quarter of the stick gives only 5 % of the aileron, so small corrections
# around the centre stay fine, while the full stick still commands the full
# aileron.
LATSTK_KEYS = emit.keys("0", "1", "0.25")
LATSTK = [0.0, 0.05, 0.2, 0.5, 1.0]

TABLES = [
    ("kNzFilt", emit.table_1d(NZFILT_KEYS, NZFILT)),
    ("kNzLimits", emit.table_2d(NZLIMITS_KEYS, NZLIMITS_COLUMNS, NZLIMITS)),
    ("kLatStk", emit.table_1d(LATSTK_KEYS, LATSTK)),
]


def main():
    emit.write_header(os.path.join(OUT_DIR, "fcs_data.h"), "tools/fcs_data.py",
                      ["The flight-control tables as row-major arrays: row 0 the column keys,",
                       "column 0 the row keys, the corner 0."], TABLES)
    emit.write_cpp(os.path.join(OUT_DIR, "fcs_data.cpp"), "tools/fcs_data.py", HEADER, TABLES)


if __name__ == "__main__":
    main()
