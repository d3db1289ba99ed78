#!/usr/bin/env python3
"""Generates the aerodynamic tables of the flight model.

Writes flightmodel/model/tables/aero_data.cpp and aero_data.h. Run from any
directory:  python3 tools/aero_data.py

The short tables (the Mach factors, CM0, CMQ, CMTEF, CLTEF, AOA_CL,
BUFFET_ENV) are the aircraft's own data and are written as they stand. The
large tables are known at a few telling rows only; between and beyond them
this script draws smooth curves of the physical shape each coefficient has,
through every telling row exactly. The comments at each table give the
shape and why.

Curves are monotone piecewise-cubic Hermite curves through anchor points
(the Fritsch-Carlson scheme): they pass through every anchor, never
overshoot between two of them and keep a local extremum where the anchors
have one. A coefficient over the magnitude of the angle of attack (0..90)
has zero slope at both ends, so that it is smooth where the angle changes
sign and where the flow passes 90 degrees (there |alpha| turns back). One
over the signed principal angle (-90..90) is even in the angle, so its ends
meet when the flow passes 90 degrees. The two over the full circle (CL0 and
CMAOA) are periodic: the curve through -180 continues through +180.

The signs follow the flight controls of the aircraft:
- stabilator: stick back drives it negative (trailing edge up, to -17),
  which must pitch the nose up and take lift off the tail, so CMDE < 0 and
  CLDE > 0;
- ailerons: the differential is left minus right, and stick right makes it
  negative, which must roll right (positive p), so CLDA < 0; the same sign
  makes a right flap drooped further than the left one (positive asymmetry)
  roll left, as it must. The down-going aileron's drag yaws the nose away
  from the roll (adverse yaw), so CNDA > 0;
- rudder: left pedal gives a positive rudder angle that must yaw the nose
  left, so CNDR < 0; the tail's side force then points right (CYDR > 0) and,
  acting above the roll axis, rolls right (CLDR > 0). The yaw damper's
  positive gain on the yaw rate relies on the same sign;
- sideslip (wind from the right, positive beta): the side force pushes left
  (CYBETA < 0), the fin turns the nose into the wind (CNBETA > 0 at low
  angles of attack) and the swept wing rolls away from it (CLBETA < 0 with
  positive lift).

Values that are not telling rows are rounded to five significant digits.
Before writing, the script checks every telling row, the continuity across
+-180 and +-90 degrees, the lift curve against AOA_CL (the trim of an
airborne start reads AOA_CL, the flight reads CL0: they must agree to 0.2
degrees), and that the stabilator can trim the clean aircraft over the
normal angles of attack.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tablegen"))
import curves  # noqa: E402
import emit  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "flightmodel", "model", "tables")
HEADER = "flightmodel/model/tables/aero_data.h"


# --- Curves --------------------------------------------------------------

def curve(anchors, first=0.0, last=0.0):
    """A smooth monotone curve through (x, y) anchors, flat at both ends."""
    return curves.curve(anchors, first, last)


def periodic_curve(anchors):
    """A smooth curve through anchors over -180..180 that continues across +-180."""
    assert any(float(x) == 180 for x, _ in anchors), "the curve needs its value at 180"
    return curves.periodic_curve(anchors)


def sig5(value):
    """Five significant digits, as the aircraft's published rows are given;
    the rounding residue of a value that is zero (cos 90) stays zero."""
    return float(f"{value:.5g}") if abs(value) > 1e-12 else 0.0


def grid(first, last, step):
    return [float(k) for k in emit.keys(first, last, step)]


def rows_of(keys, f, telling=None):
    """f at each key, rounded; a telling row's value is kept as given."""
    telling = telling or {}
    return [telling[k] if k in telling else sig5(f(k)) for k in keys]


# --- Keys ----------------------------------------------------------------

ALPHA_FULL = emit.keys("-180", "180", "2")
ALPHA_PRINCIPAL = emit.keys("-90", "90", "2")
ABS_ALPHA = emit.keys("0", "90", "2")
STABILATOR_COLUMNS = [10, 17]
RUDDER_COLUMNS = [6, 30]
ROLL_RATE_COLUMNS = [0, 60]


def even(f):
    """A coefficient over the signed principal angle that is even in it."""
    return lambda a: f(abs(a))


# --- The aircraft's own short tables ---------------------------------------

# Pitching moment at zero lift over Mach 0.85..1.4: the transonic nose-down
# trim change, deepest around Mach 1.1 where the shock moves aft on the wing.
CM0 = [-0.016345, -0.024658, -0.035711, -0.046961, -0.055864, -0.059927, -0.058417,
       -0.052763, -0.04453, -0.035282, -0.026584, -0.02]
# Pitch damping per radian of q c / 2V over |alpha| 0..65.
CMQ = [-30, -30, -29, -21, -12.5, -7.3, -6.3, -6.3, -6.3, -6.3, -6.3, -6.3, -6.3, -7.3]
# Pitching moment per degree of trailing-edge flap over alpha -4..14.
CMTEF = [0.00186, 0.00185, 0.0018194, 0.0018356, 0.0018752, 0.0018987, 0.0019461,
         0.0020208, 0.0020576, 0.0020941, 0.0021885, 0.0021454, 0.0019865, 0.0018453,
         0.0016673, 0.0016182, 0.0016084, 0.0015124, 0.0013799]
# Lift per degree of trailing-edge flap over |alpha| 0..14, flap 22.5 and 45.
CLTEF = list(zip(
    [0.0050657, 0.0051893, 0.0055779, 0.0059933, 0.0062244, 0.0064722, 0.0066152, 0.0066188,
     0.0066881, 0.0069232, 0.0066699, 0.0058849, 0.0050665, 0.0041607, 0.003042],
    [0.0066553, 0.0067651, 0.006797, 0.0068749, 0.0068578, 0.0068841, 0.0069031, 0.006878,
     0.0069213, 0.0068761, 0.0065525, 0.0060161, 0.0054382, 0.004862, 0.0040715]))
# Mach factor on CL0, Mach 0.05..1.3: compressibility raises the lift slope.
DCL = [1] * 13 + [1.0365, 1.0729, 1.1094, 1.1793, 1.2493, 1.3051, 1.3608, 1.3992,
                  1.4376, 1.4588, 1.48, 1.49, 1.5]
DCDAOA = [0.9, 1, 1.25, 1.5, 2.5, 3]
DCMQ = [1, 1.36, 1.49, 1.55, 1.49, 1.46, 1.46]
DCMDE = [1, 1.05, 1.135, 1.2402, 1.5098, 1.583, 1.44, 1.3462, 1.2946, 1.2431, 1.1906,
         1.1386, 1.0885, 1.0418, 1]
# Mach factors over Mach 0.4..1.4 in steps of 0.2.
DCYBETA = [1, 1, 1.0402, 1.1403, 1.0318, 0.92324]
DCYDR = [1, 1.1206, 1.2301, 0.85613, 0.73077, 0.60541]
DCLDA = [1, 1, 1, 0.42405, 0.37917, 0.33428]
DCLDR = [1, 0.999, 1.189, 0.88613, 0.69083, 0.49554]
DCLP = [1, 1.0687, 1.1225, 1.1494, 1.0182, 0.88708]
DCLBETA = [1, 1.0925, 1.1998, 1.5062, 1.0905, 0.6748]
DCNDA = [1, 1.2695, 1.4289, 1.2743, 1.4263, 1.5784]
DCNDR = [1, 0.96369, 1.0116, 0.81277, 0.66452, 0.51627]
DCNBETA = [1, 1, 1.3012, 1.4859, 1.4127, 1.3395]
DCNR = [1, 1.3272, 1.162, 1.3967, 1.4769, 1.5571]
# The angle of attack (deg) that gives a lift coefficient of -0.1..1.0.
AOA_CL = [-1.1577, -0.49235, 0.17299, 0.83832, 1.5037, 2.1735, 2.8566, 3.5396, 4.2181,
          4.887, 5.5559, 6.2218, 6.8818, 7.5419, 8.2408, 9.0275, 9.8143, 10.679, 11.567,
          12.512, 13.512, 14.661, 15.951]
AOA_CL_KEYS = emit.keys("-0.1", "1.0", "0.05")
# Stick-shaker amplitude over the normalised angle of attack 0.75..1.15.
BUFFET_ENV = [0, 20, 40, 80, 100]

# --- Lift ----------------------------------------------------------------


def aoa_cl(cl):
    """AOA_CL read as the flight model reads it (clamped, linear)."""
    keys = [float(k) for k in AOA_CL_KEYS]
    return table_lookup(keys, AOA_CL, cl)


def inverse_aoa_cl(alpha):
    """The lift coefficient at which AOA_CL gives alpha, straight beyond its ends."""
    keys = [float(k) for k in AOA_CL_KEYS]
    i = 0
    while i < len(AOA_CL) - 2 and AOA_CL[i + 1] < alpha:
        i += 1
    a0, a1 = AOA_CL[i], AOA_CL[i + 1]
    return keys[i] + (alpha - a0) / (a1 - a0) * (keys[i + 1] - keys[i])


# CL0, the clean aircraft's lift over the full circle.
# - In the attached-flow range the curve is the inverse of AOA_CL, the
#   aircraft's own lift curve as the trim reads it, so that the lift the
#   trim expects is the lift the aircraft makes (-2 to 16 degrees; -2 lies on
#   the straight continuation of AOA_CL's first segment).
# - Above 16 degrees the lift keeps rising, ever more slowly, on the vortex
#   lift of the wing's strakes, to its maximum of about 1.61 around 40 to 45
#   degrees, then falls like a flat plate's to nearly nothing at 90 degrees
#   (0.0096), where the flow meets the aircraft from below.
# - Inverted the wing has no strake vortices: the lift stalls gently near
#   -1.0 around -25 degrees and fades to nothing at -90.
# - Beyond 90 degrees the flow comes from behind and the lift reverses like
#   a flat plate's (about -0.9 around 135 degrees, +0.9 around -135), passing
#   through zero at +-180 with a positive slope, so the two ends of the table
#   meet.
CL0_TELLING = {0.0: -0.013, 10.0: 0.7118, 16.0: 1.0019, 30.0: 1.4376, 40.0: 1.6081, 90.0: 0.0096}
CL0_ATTACHED = {a: sig5(inverse_aoa_cl(a)) for a in [-2.0, 2.0, 4.0, 6.0, 8.0, 12.0, 14.0]}
CL0_SHAPE = {
    -180: 0.0, -170: 0.26, -160: 0.5, -150: 0.72, -135: 0.88, -120: 0.78, -110: 0.58,
    -100: 0.3, -90: -0.0096, -80: -0.17, -70: -0.34, -60: -0.52, -50: -0.7, -40: -0.85,
    -30: -0.94, -25: -0.96, -20: -0.95, -16: -0.91, -12: -0.8, -8: -0.595, -4: -0.312,
    20: 1.15, 25: 1.3, 35: 1.54, 45: 1.605, 50: 1.52, 60: 1.2, 70: 0.8, 80: 0.4,
    100: -0.3, 110: -0.58, 120: -0.78, 135: -0.88, 150: -0.72, 160: -0.5, 170: -0.26, 180: 0.0,
}
_cl0_anchors = sorted({**CL0_SHAPE, **CL0_ATTACHED, **CL0_TELLING}.items())
cl0 = periodic_curve(_cl0_anchors)
CL0 = rows_of([float(k) for k in ALPHA_FULL], cl0, {**CL0_ATTACHED, **CL0_TELLING})

# CLDE, CMDE, CDDE: the stabilator. Per degree the all-moving tail makes a
# normal force that its telling rows fix at zero angle of attack (lift 0.013113
# per degree at 10 degrees of deflection, 0.011133 at 17: the surface loses
# effectiveness at large deflections). It keeps its full effect while the
# tail flies in clean air, up to about 12 degrees, then loses it as the
# tail enters the wing's wake and stalls, to about a third at 90 degrees.
# Lift and drag are that normal force turned into the wind axes
# (cos alpha and sin alpha of it); the pitching moment follows the normal
# force itself, since its arm lies along the body. The deflection ratio of
# the telling rows holds at every angle.
tail_effect = curve([(0, 1.0), (12, 1.0), (20, 0.96), (28, 0.82), (36, 0.62), (50, 0.45),
                     (70, 0.37), (90, 0.35)])
CLDE_AT_ZERO = [0.013113, 0.011133]
CMDE_AT_ZERO = [-0.019547, -0.018577]


def _cos(deg):
    return math.cos(math.radians(deg))


def _sin(deg):
    return math.sin(math.radians(deg))


CLDE = [[sig5(c * tail_effect(a) * _cos(a)) for c in CLDE_AT_ZERO] for a in grid("0", "90", "2")]
CMDE = [[sig5(c * tail_effect(a)) for c in CMDE_AT_ZERO] for a in grid("0", "90", "2")]
CDDE = [[sig5(c * tail_effect(a) * _sin(a)) for c in CLDE_AT_ZERO] for a in grid("0", "90", "2")]

# CMAOA, the clean aircraft's pitching moment over the full circle, 0.0152
# at zero angle of attack. Statically stable, and ever more so as the angle
# grows (the telling rows from -10 to 30 degrees): about 11 % of the chord of
# static margin at small angles. At 90 degrees the wing's centre of pressure
# lies near mid-chord, well behind the centre of gravity, so the nose is
# pushed down hard (-0.92); with the flow from above (-90) it is pushed up
# (+0.74). With the flow from behind (+-180) the aircraft flies tail first
# and is unstable: the moment rises through 0.0152 at 180 degrees to 0.036
# at -178 degrees, at the same slope on both sides of the seam. The array
# starts at -178; its unused element holds the -180 value.
CMAOA_TELLING = {-10.0: 0.0978, 0.0: 0.0152, 10.0: -0.0674, 20.0: -0.2707, 30.0: -0.5051,
                 -178.0: 0.036, 180.0: 0.0152}
CMAOA_SHAPE = {
    -165: 0.16, -150: 0.3, -135: 0.45, -120: 0.6, -105: 0.7, -90: 0.74, -75: 0.72, -60: 0.64,
    -45: 0.5, -30: 0.34, -20: 0.22, 40: -0.68, 50: -0.8, 60: -0.88, 75: -0.93, 90: -0.92,
    105: -0.86, 120: -0.74, 135: -0.56, 150: -0.34, 165: -0.14,
}
cmaoa = periodic_curve(sorted({**CMAOA_SHAPE, **CMAOA_TELLING}.items()))
CMAOA_KEYS = emit.keys("-178", "180", "2")
CMAOA = rows_of([float(k) for k in CMAOA_KEYS], cmaoa, CMAOA_TELLING)

# CDAOA, drag due to angle of attack over |alpha|: induced drag, quadratic
# near zero, then the separated wing's pressure drag rising to its broadside
# maximum at 90 degrees, through the telling rows.
CDAOA_TELLING = {0.0: 0.0, 10.0: 0.10534, 20.0: 0.53498, 40.0: 1.4619, 90.0: 2.419}
cdaoa = curve(sorted(CDAOA_TELLING.items()))
CDAOA = rows_of(grid("0", "90", "2"), cdaoa, CDAOA_TELLING)

# CD0, zero-lift drag over Mach 0.05..2.0: flat to Mach 0.8, the transonic
# drag rise between 0.9 and 1.0, its peak at 1.1, then a slow fall as the
# shocks lean back. The unused element holds the first value.
CD0_TELLING = {0.9: 0.018783, 1.0: 0.03817, 1.1: 0.040675, 2.0: 0.038862}
cd0 = curve([(0.8, 0.018235)] + sorted(CD0_TELLING.items()))
CD0_KEYS = emit.keys("0.05", "2.0", "0.05")
CD0 = [0.018235 if float(k) <= 0.8 else (CD0_TELLING.get(float(k)) or sig5(cd0(float(k))))
       for k in CD0_KEYS]

# CYBETA, side force per degree of sideslip over the principal angle: the
# fin and the fuselage; a little stronger at moderate angles where the
# fuselage's cross-flow adds to the fin, weaker once the fin is blanketed.
cybeta = curve([(0, -0.0125), (10, -0.0128), (20, -0.0135), (30, -0.012), (45, -0.009),
                (60, -0.007), (90, -0.006)])
CYBETA = rows_of([float(k) for k in ALPHA_PRINCIPAL], even(cybeta))

# CYDA, side force per degree of differential aileron: the fin sitting in
# the sidewash of the unevenly loaded wing. Nothing at zero lift, largest
# around 25 degrees, gone again when the wing is fully stalled.
cyda = curve([(0, 0.0), (10, 0.00008), (25, 0.00018), (40, 0.00015), (60, 0.00005), (90, 0.0)])
CYDA = rows_of(grid("0", "90", "2"), cyda)

# The rudder (CYDR, CLDR, CNDR over the principal angle; 6 and 30 degree
# columns). Its side force acts about 4.6 m behind and 1.3 m above the
# centre of gravity; per degree it is a sixth weaker at large deflections.
# The fin loses the rudder's effect as it sinks into the wake of the wing
# and fuselage at high angles of attack, to a fifth at 90 degrees.
rudder_effect = curve([(0, 1.0), (15, 0.95), (30, 0.6), (45, 0.35), (60, 0.25), (90, 0.2)])
CYDR_AT_ZERO = [0.002, 0.0017]
CNDR_AT_ZERO = [-0.0012, -0.00102]
CLDR_AT_ZERO = [0.00034, 0.000289]


def _rudder(at_zero):
    return [[sig5(c * rudder_effect(abs(a))) for c in at_zero] for a in grid("-90", "90", "2")]


CYDR = _rudder(CYDR_AT_ZERO)
CNDR = _rudder(CNDR_AT_ZERO)
CLDR = _rudder(CLDR_AT_ZERO)

# CLP, roll damping per radian of p b / 2V at roll rates 0 and 60 deg/s.
# Full damping at zero angle of attack (-0.315); it collapses as the wing
# stalls (nearly none at 20 to 30 degrees, where the aircraft rocks its
# wings) and comes back a little once the wing is fully separated. At a
# higher roll rate the down-going wing stalls less early, so the faster
# column keeps more damping through the stall.
CLP_TELLING_0 = {0.0: -0.315, 10.0: -0.15, 20.0: -0.02}
CLP_TELLING_60 = {0.0: -0.315, 10.0: -0.24, 20.0: -0.048}
clp_0 = curve(sorted({**CLP_TELLING_0, 30.0: -0.015, 45.0: -0.04, 60.0: -0.07, 90.0: -0.1}.items()))
clp_60 = curve(sorted({**CLP_TELLING_60, 30.0: -0.05, 45.0: -0.07, 60.0: -0.09, 90.0: -0.12}.items()))
CLP = [list(row) for row in zip(rows_of(grid("0", "90", "2"), clp_0, CLP_TELLING_0),
                                 rows_of(grid("0", "90", "2"), clp_60, CLP_TELLING_60))]

# CLDA, rolling moment per degree of differential aileron: negative (see the
# signs above), about -0.0012, which rolls the aircraft at some 280 deg/s at
# 300 kt with the stick fully over. The ailerons fade as the outer wing
# stalls, to an eighth at 90 degrees.
clda = curve([(0, -0.0012), (10, -0.00115), (20, -0.0009), (30, -0.0006), (40, -0.0004),
              (60, -0.00025), (90, -0.00015)])
CLDA = rows_of(grid("0", "90", "2"), clda)

# CNDA, yawing moment per degree of differential aileron: adverse yaw,
# growing with the lift (and so the drag difference) of the wing, past its
# maximum once the wing stalls.
cnda = curve([(0, 0.00012), (10, 0.00018), (20, 0.00028), (30, 0.0003), (45, 0.0002),
              (90, 0.00005)])
CNDA = rows_of(grid("0", "90", "2"), cnda)


# CLBETA, rolling moment per degree of sideslip over the principal angle:
# the fin above the roll axis and the wing's geometry give -0.0008 at small
# angles, fading as the fin is blanketed; the swept wing adds a term that
# grows with its lift (-0.0012 per unit of CL0, turned by cos alpha into
# the body axes), so the dihedral effect is about -0.002 at 20 to 40 degrees
# and turns slightly positive with negative lift. At +-90 degrees the lift
# term vanishes, so the two ends of the table meet.
def clbeta(a):
    return -0.0008 * (0.25 + 0.75 * _cos(a) ** 2) - 0.0012 * cl0(a) * _cos(a)


CLBETA = rows_of([float(k) for k in ALPHA_PRINCIPAL], clbeta)

# CNR, yaw damping per radian of r b / 2V, through the telling rows: the
# fin's damping fades as it is blanketed, leaving the fuselage's.
CNR_TELLING = {0.0: -0.48023, 10.0: -0.45507, 20.0: -0.24773}
cnr = curve(sorted({**CNR_TELLING, 30.0: -0.15, 40.0: -0.12, 60.0: -0.1, 90.0: -0.1}.items()))
CNR = rows_of(grid("0", "90", "2"), cnr, CNR_TELLING)

# CNBETA, yawing moment per degree of sideslip, through the telling rows:
# the fin's weathercock stability peaks near 10 degrees, is lost around 25
# degrees as the fin sinks into the wake (the aircraft departs in yaw beyond
# it) and returns to neutral as the aircraft falls flat.
CNBETA_TELLING = {0.0: 0.004178, 10.0: 0.004661, 20.0: 0.002291, 30.0: -0.003173}
cnbeta = curve(sorted({**CNBETA_TELLING, 40.0: -0.0038, 50.0: -0.003, 60.0: -0.002,
                       90.0: 0.0}.items()))
CNBETA = rows_of(grid("0", "90", "2"), cnbeta, CNBETA_TELLING)


# --- Checks --------------------------------------------------------------

def table_lookup(keys, values, key):
    """One-dimensional lookup as the flight model's Table does it."""
    step = keys[1] - keys[0]
    k = max(keys[0], min(keys[-1], key))
    pos = (k - keys[0]) / step + 1
    r = min(int(pos), len(keys))
    r1 = min(r + 1, len(keys))
    frac = (int(pos * 100000) % 100000) / 100000
    a = values[r - 1]
    return a + frac * (values[r1 - 1] - a)


def column(rows, j):
    return [r[j] for r in rows]


def check():
    def at(keys, values, key):
        return values[[float(k) for k in keys].index(key)]

    for a, v in CL0_TELLING.items():
        assert at(ALPHA_FULL, CL0, a) == v, a
    assert CL0[0] == CL0[-1], "CL0 must meet itself at +-180"
    for a, v in CMAOA_TELLING.items():
        assert at(CMAOA_KEYS, CMAOA, a) == v, a
    for a, v in CDAOA_TELLING.items():
        assert at(ABS_ALPHA, CDAOA, a) == v, a
    for m, v in CD0_TELLING.items():
        assert at(CD0_KEYS, CD0, m) == v, m
    assert all(v == 0.018235 for k, v in zip(CD0_KEYS, CD0) if float(k) <= 0.8)
    assert CLDE[0] == CLDE_AT_ZERO and CMDE[0] == CMDE_AT_ZERO
    for a, v in CLP_TELLING_0.items():
        assert at(ABS_ALPHA, column(CLP, 0), a) == v
    for a, v in CLP_TELLING_60.items():
        assert at(ABS_ALPHA, column(CLP, 1), a) == v
    for a, v in CNR_TELLING.items():
        assert at(ABS_ALPHA, CNR, a) == v
    for a, v in CNBETA_TELLING.items():
        assert at(ABS_ALPHA, CNBETA, a) == v

    # Over the principal angle the ends meet where the flow passes 90 degrees.
    for values in (CYBETA, CLBETA):
        assert abs(values[0] - values[-1]) < 1e-6, values
    for values in (CYDR, CNDR, CLDR):
        assert values[0] == values[-1]

    # Signs the flight controls rely on.
    assert all(r[0] >= 0 and r[1] >= 0 for r in CLDE) and all(r[0] < 0 and r[1] < 0 for r in CMDE)
    assert all(v < 0 for v in CLDA) and all(v > 0 for v in CNDA) and all(v < 0 for v in CYBETA)
    assert all(r[0] < 0 and r[1] < 0 for r in CNDR) and all(r[0] > 0 and r[1] > 0 for r in CYDR)
    assert all(r[0] > 0 for r in CLDR)
    assert all(v <= 0 for v in CNR) and all(r[0] < 0 and r[1] < 0 for r in CLP)

    # The lift curve against AOA_CL, over every angle both define.
    alpha_keys = [float(k) for k in ALPHA_FULL]
    worst = 0.0
    a = AOA_CL[0]
    while a <= AOA_CL[-1]:
        worst = max(worst, abs(aoa_cl(table_lookup(alpha_keys, CL0, a)) - a))
        a += 0.001
    assert worst <= 0.2, worst

    # The stabilator trims the clean aircraft from -10 to 20 degrees, with the
    # trim's two-pass reading of CMDE (10 degree column, then the column of
    # the first estimate), within the stabilator's -17..8 degrees.
    abs_keys = [float(k) for k in ABS_ALPHA]
    cmaoa_keys = [float(k) for k in CMAOA_KEYS]

    def cmde(alpha, deflection):
        c0 = table_lookup(abs_keys, column(CMDE, 0), alpha)
        c1 = table_lookup(abs_keys, column(CMDE, 1), alpha)
        f = (max(10.0, min(17.0, deflection)) - 10.0) / 7.0
        return c0 + f * (c1 - c0)

    # CM0 and DCMDE at the same Mach numbers, 0.85..1.4, and below.
    mach_keys = [0.85 + 0.05 * i for i in range(12)]
    dcmde_keys = [0.7 + 0.05 * i for i in range(15)]
    mach_pairs = [(CM0[0], 1.0)] + [(c, table_lookup(dcmde_keys, DCMDE, m)) for c, m in zip(CM0, mach_keys)]

    a = -10.0
    while a <= 20.0:
        for cm0, dcmde in mach_pairs:
            n = -cm0 - table_lookup(cmaoa_keys, CMAOA, a)
            d1 = n / (dcmde * cmde(a, 0.0))
            dt = n / (dcmde * cmde(a, abs(d1)))
            assert -17.0 <= dt <= 8.0, (a, cm0, dcmde, dt)
        a += 0.5
    return worst


# --- Output --------------------------------------------------------------

def one_d(first, last, step, values, corner="0", column_key="0"):
    return emit.table_1d(emit.keys(first, last, step), values, corner, column_key)


TABLES = [
    ("CL0", emit.table_1d(ALPHA_FULL, CL0)),
    ("CLDE", emit.table_2d(ABS_ALPHA, STABILATOR_COLUMNS, CLDE)),
    ("CLTEF", emit.table_2d(emit.keys("0", "14", "1"), ["22.5", "45"], CLTEF)),
    ("CM0", one_d("0.85", "1.4", "0.05", CM0)),
    ("CMAOA", emit.table_1d(CMAOA_KEYS, CMAOA, corner="-180", column="0.0152")),
    ("CMQ", one_d("0", "65", "5", CMQ)),
    ("CMDE", emit.table_2d(ABS_ALPHA, STABILATOR_COLUMNS, CMDE)),
    ("CMTEF", one_d("-4", "14", "1", CMTEF)),
    ("CDAOA", emit.table_1d(ABS_ALPHA, CDAOA)),
    ("CD0", emit.table_1d(CD0_KEYS, CD0, column="0.018235")),
    ("CDDE", emit.table_2d(ABS_ALPHA, STABILATOR_COLUMNS, CDDE)),
    ("CYBETA", emit.table_1d(ALPHA_PRINCIPAL, CYBETA)),
    ("CYDA", emit.table_1d(ABS_ALPHA, CYDA)),
    ("CYDR", emit.table_2d(ALPHA_PRINCIPAL, RUDDER_COLUMNS, CYDR)),
    # Rolling moment due to yaw rate and yawing moment due to roll rate: the
    # aircraft's data holds none, so the terms stay and contribute nothing.
    ("CLR", one_d("10", "20", "5", [0, 0, 0])),
    ("CLP", emit.table_2d(ABS_ALPHA, ROLL_RATE_COLUMNS, CLP)),
    ("CLDR", emit.table_2d(ALPHA_PRINCIPAL, RUDDER_COLUMNS, CLDR)),
    ("CLDA", emit.table_1d(ABS_ALPHA, CLDA)),
    ("CLBETA", emit.table_1d(ALPHA_PRINCIPAL, CLBETA)),
    ("CNR", emit.table_1d(ABS_ALPHA, CNR)),
    ("CNP", one_d("0", "20", "10", [0, 0, 0])),
    ("CNDR", emit.table_2d(ALPHA_PRINCIPAL, RUDDER_COLUMNS, CNDR)),
    ("CNDA", emit.table_1d(ABS_ALPHA, CNDA)),
    ("CNBETA", emit.table_1d(ABS_ALPHA, CNBETA)),
    ("DCL", one_d("0.05", "1.3", "0.05", DCL, column_key="1")),
    ("DCDAOA", one_d("0.9", "1.4", "0.1", DCDAOA)),
    ("DCYBETA", one_d("0.4", "1.4", "0.2", DCYBETA)),
    ("DCYDR", one_d("0.4", "1.4", "0.2", DCYDR)),
    ("DCMQ", one_d("0.8", "1.4", "0.1", DCMQ)),
    ("DCMDE", one_d("0.7", "1.4", "0.05", DCMDE)),
    ("DCLDA", one_d("0.4", "1.4", "0.2", DCLDA)),
    ("DCLDR", one_d("0.4", "1.4", "0.2", DCLDR)),
    ("DCLP", one_d("0.4", "1.4", "0.2", DCLP)),
    ("DCLBETA", one_d("0.4", "1.4", "0.2", DCLBETA)),
    ("DCNDA", one_d("0.4", "1.4", "0.2", DCNDA)),
    ("DCNDR", one_d("0.4", "1.4", "0.2", DCNDR)),
    ("DCNBETA", one_d("0.4", "1.4", "0.2", DCNBETA)),
    ("DCNR", one_d("0.4", "1.4", "0.2", DCNR)),
    ("AOA_CL", emit.table_1d(AOA_CL_KEYS, AOA_CL)),
    ("BUFFET_ENV", one_d("0.75", "1.15", "0.1", BUFFET_ENV)),
]


def main():
    worst = check()
    emit.write_cpp(os.path.join(OUT_DIR, "aero_data.cpp"), "tools/aero_data.py", HEADER,
                   [("k" + name, rows) for name, rows in TABLES])
    emit.write_header(os.path.join(OUT_DIR, "aero_data.h"), "tools/aero_data.py",
                      ["The aerodynamic tables as row-major arrays: row 0 the column keys,",
                       "column 0 the row keys."], [("k" + name, rows) for name, rows in TABLES])
    print(f"aero_data: {len(TABLES)} tables; CL0 within {worst:.3f} deg of AOA_CL")


if __name__ == "__main__":
    main()
