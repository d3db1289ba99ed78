#!/usr/bin/env python3
"""Generates the air-data tables of the flight model.

Writes flightmodel/model/tables/air_data.cpp and air_data.h. Run from any
directory:  python3 tools/air_data.py

Most rows are the aircraft's own calibration data and are written as they
stand. Only the two Mach-meter calibrations are known at a few Mach numbers
and have to be filled in on their 0.01 grid; the comments at MACHCAL below
give the curve and why it has that shape. Five tables are carried for
completeness and read by nothing; their comments say what they hold.
"""

import os
import sys
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tablegen"))
import curves  # noqa: E402
import emit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "flightmodel", "model", "tables")
HEADER = "flightmodel/model/tables/air_data.h"

# Static-system lag time constant (s) over the absolute vertical speed (m/s).
# The static line needs time to equalise, longest at low rates of climb
# (0.3 s), shortest around 80 to 110 m/s (0.15 s), and a little longer again
# in very steep dives and zooms, where the pressure change per second is
# largest. Below 20 m/s the table's first row holds.
STAT_CORR_ON_KEYS = emit.keys("20", "200", "10")
STAT_CORR_ON = [0.3, 0.27, 0.23, 0.21, 0.19, 0.17, 0.15, 0.15, 0.15, 0.15,
                0.16, 0.17, 0.19, 0.2, 0.21, 0.22, 0.22, 0.23, 0.24]

# The same lag with the static correction switched off, on a coarser grid.
# The aircraft always flies with the correction on, so nothing reads this
# table; it holds the corrected schedule at its own keys, so that a reader
# would see the same static system either way.
STAT_CORR_OFF_KEYS = emit.keys("40", "200", "20")
STAT_CORR_OFF = [STAT_CORR_ON[STAT_CORR_ON_KEYS.index(k)] for k in STAT_CORR_OFF_KEYS]

# Transonic static-source error of the altimeters (ft) over Mach and
# altitude (0 and 40000 ft). Small below Mach 0.9; the static ports fall in
# the shock's pressure rise near Mach 1, where the altimeter reads up to
# 1700 ft low at sea level; once the shock has passed the ports the error
# turns positive and decays. High up the same pressure error is fewer feet.
DH_TMACH_KEYS = emit.keys("0.71", "1.41", "0.05")
DH_TMACH_COLUMNS = [0, 40000]
DH_TMACH = [
    [-21.23, -4.08],
    [-12.35, -1.65],
    [9.59, 9.06],
    [58.15, 49],
    [52.17, 47.39],
    [-374.04, -331.59],
    [-1707.1, -1306.35],
    [-107.24, -64.72],
    [779.7, 588.52],
    [562.6, 421.16],
    [393.27, 292.92],
    [275.65, 198.72],
    [185.32, 133.32],
    [124.26, 86.17],
    [97.91, 72.18],
]

# Mach-meter calibration: indicated Mach over flight Mach, subsonic branch
# (MACHCAL_1, 0.20 to 1.06) and supersonic branch (MACHCAL_2, 1.06 to 2.19).
# The calibration is known at the Mach numbers below. The rows between them
# are made by interpolating the instrument error (indicated minus flight
# Mach) rather than the indicated Mach itself, because the error is the
# small, slowly varying quantity: subsonic the meter reads a few thousandths
# low, the error growing steeply as the shock nears the static ports (0.022
# low at Mach 1.0, 0.052 at 1.06); supersonic it reads high, most just after
# the shock has passed (0.028), least around Mach 1.3, then slowly more
# again. The interpolant is the monotone piecewise-cubic Hermite curve
# (Fritsch-Carlson slopes): it passes through every known row, has a
# continuous slope, and never overshoots between two known rows, so it adds
# no wiggle the data do not have (a natural spline dips below the error
# of Mach 0.7 just before it and bulges above both neighbours between 0.8
# and 0.9). Both branches stay
# monotone in Mach: the error never changes faster than the Mach number
# itself. The known rows are written exactly as given; the others are
# rounded to 0.00001, well below the meter's resolution and far smaller
# than one step of the curve.
MACHCAL_1_KEYS = emit.keys("0.2", "1.06", "0.01")
MACHCAL_1_KNOWN = {
    "0.2": 0.1942, "0.3": 0.2926, "0.5": 0.4915, "0.7": 0.693, "0.8": 0.7919,
    "0.9": 0.892, "0.95": 0.9399, "1": 0.9778, "1.04": 1.0, "1.06": 1.008,
}
MACHCAL_2_KEYS = emit.keys("1.06", "2.19", "0.01")
MACHCAL_2_KNOWN = {
    "1.06": 1.0883, "1.1": 1.1219, "1.2": 1.2122, "1.3": 1.3027, "1.5": 1.5065,
    "1.8": 1.8113, "2": 2.0128, "2.19": 2.2043,
}

# Angle-of-attack normalisation over the vane angle (deg, -5 and 20) and the
# left flap angle (deg, 0, 27, 54): the indexer's 0..1 scale, with the
# on-speed band near 0.6. Lowering the flaps raises the normalised value for
# the same vane angle, since the approach is flown at a lower body angle.
AOA_NORM_KEYS = emit.keys("-5", "20", "25")
AOA_NORM_COLUMNS = [0, 27, 54]
AOA_NORM = [
    [-0.4118, -0.1352, -0.00575],
    [1.3918, 1.4977, 1.60165],
]

# Airspeed (kt) and altimeter (ft) position errors in ground effect, over
# calibrated airspeed: the ground's cushion raises the static pressure at
# the ports, so both instruments read low near the runway, more with speed.
# Scaled by the ground-effect factor; zero out of ground effect.
DKCAS_KEYS = emit.keys("0", "160", "20")
DKCAS = [0, -1.7628, -2.5125, -2.7084, -2.7989, -2.9559, -3.1205, -3.3021, -3.5238]
DHPC_KEYS = DKCAS_KEYS
DHPC = [0, -10.993, -15.417, -17.021, -19.47, -24.796, -31.851, -40.338, -49.403]

# Three more calibration tables, carried with the others and read by
# nothing: the computer's angle-of-attack correction over Mach (DAOAI), the
# local Mach at the static ports over flight Mach (M1VSM0) and the
# total-temperature correction over Mach (DT1VSM0). The computer takes the
# angle of attack from AOA_NORM, the ports' transonic error from DH_TMACH
# and the ram-air temperature from the adiabatic law, so each holds the
# value that changes nothing: no correction, and the port Mach equal to the
# flight Mach.
DAOAI_KEYS = emit.keys("0.5", "1.7", "0.1")
DAOAI = [0.0] * len(DAOAI_KEYS)
M1VSM0_KEYS = emit.keys("0.75", "1.05", "0.05")
M1VSM0 = [float(Decimal(k)) for k in M1VSM0_KEYS]
DT1VSM0_KEYS = emit.keys("1", "1.6", "0.1")
DT1VSM0 = [0.0] * len(DT1VSM0_KEYS)

# Take-off altitude correction over speed (100 to 500, step 50) for two
# configurations (30 and 40); read by nothing. The take-off altimeter error
# is the ground-effect position error of DHPC, so this one holds none.
TOSS_ALT_KEYS = emit.keys("100", "500", "50")
TOSS_ALT_COLUMNS = [30, 40]
TOSS_ALT = [[0.0, 0.0] for _ in TOSS_ALT_KEYS]


def calibration(keys, known):
    """Indicated Mach on the key grid: the known rows exactly, the others
    from the interpolated error."""
    xs = sorted(float(Decimal(k)) for k in known)
    by_x = {float(Decimal(k)): v for k, v in known.items()}
    error = curves.curve([(x, by_x[x] - x) for x in xs])
    out = []
    for k in keys:
        if k in known:
            out.append(known[k])
            continue
        m = float(Decimal(k))
        out.append(round(m + error(m), 5))
    for a, b in zip(out, out[1:]):
        if not b > a:
            raise ValueError("the calibration must rise with Mach")
    return out


MACHCAL_1 = calibration(MACHCAL_1_KEYS, MACHCAL_1_KNOWN)
MACHCAL_2 = calibration(MACHCAL_2_KEYS, MACHCAL_2_KNOWN)

# In the order the flight model builds them.
TABLES = [
    ("kStatCorrOff", emit.table_1d(STAT_CORR_OFF_KEYS, STAT_CORR_OFF)),
    ("kStatCorrOn", emit.table_1d(STAT_CORR_ON_KEYS, STAT_CORR_ON)),
    ("kDhTmach", emit.table_2d(DH_TMACH_KEYS, DH_TMACH_COLUMNS, DH_TMACH)),
    ("kMachCal1", emit.table_1d(MACHCAL_1_KEYS, MACHCAL_1)),
    ("kMachCal2", emit.table_1d(MACHCAL_2_KEYS, MACHCAL_2)),
    ("kDaoai", emit.table_1d(DAOAI_KEYS, DAOAI)),
    ("kM1VsM0", emit.table_1d(M1VSM0_KEYS, M1VSM0)),
    ("kDt1VsM0", emit.table_1d(DT1VSM0_KEYS, DT1VSM0)),
    ("kAoaNorm", emit.table_2d(AOA_NORM_KEYS, AOA_NORM_COLUMNS, AOA_NORM)),
    ("kTossAlt", emit.table_2d(TOSS_ALT_KEYS, TOSS_ALT_COLUMNS, TOSS_ALT)),
    ("kDkcas", emit.table_1d(DKCAS_KEYS, DKCAS)),
    ("kDhpc", emit.table_1d(DHPC_KEYS, DHPC)),
]


SUMMARY = [
    "The air-data tables as row-major arrays: row 0 the column keys,",
    "column 0 the row keys, the corner 0.",
]


def main():
    emit.write_header(os.path.join(OUT_DIR, "air_data.h"), "tools/air_data.py", SUMMARY, TABLES)
    emit.write_cpp(os.path.join(OUT_DIR, "air_data.cpp"), "tools/air_data.py", HEADER, TABLES)


if __name__ == "__main__":
    main()
