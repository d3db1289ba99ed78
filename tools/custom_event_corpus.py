#!/usr/bin/env python3
"""Writes the seed corpus of the custom-event fuzz target.

Writes fuzz/corpus/custom_event_fuzz/. Run from any directory:
    python3 tools/custom_event_corpus.py

The target reads its input as little-endian doubles, over and over: the
number in L:LVEVENT, the one in L:LVEVRELEASE, then the cockpit's named
variables and the simulation variables. From nothing, the fuzzer seldom
builds a double that lands on one of the 296 control codes (0x11000 to
0x11127), so it never reaches the controls; each seed is one code, pressed
(release 0) or released (release 1), and the fuzzer mutates from there.
"""

import os
import struct

FIRST, LAST = 0x11000, 0x11127

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
out = os.path.join(root, "fuzz", "corpus", "custom_event_fuzz")
os.makedirs(out, exist_ok=True)
for name in os.listdir(out):
    os.remove(os.path.join(out, name))
for code in range(FIRST, LAST + 1):
    for action, release in (("press", 0.0), ("release", 1.0)):
        with open(os.path.join(out, "%x_%s" % (code, action)), "wb") as f:
            f.write(struct.pack("<dd", float(code), release))
