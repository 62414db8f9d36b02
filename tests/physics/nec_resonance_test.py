#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The first self-resonance of free one-layer coils against NEC-2, run live.

wendova-helix-resonance prints physics/resonance.h's figure; tools/nec-resonance works the
same coil out with nec2c (the wire as straight segments, refined until the resonance holds
to 0.2 %). They must agree within 2 %. Exits 77 (skipped) where nec2c is not installed.

  nec_resonance_test.py HELIX_RESONANCE NEC_RESONANCE
"""

import shutil
import subprocess
import sys

# name, turns, mean diameter, pitch, wire diameter (mm): small coils, a second or two of
# nec2c each, across pitch (4 to 20 wires), length/diameter (1 to 6) and a half turn.
COILS = [
    ("five turns as long as wide", 5, 20, 4, 1),
    ("two and a half turns at ten wires pitch", 2.5, 20, 10, 1),
    ("three turns six diameters long", 3, 10, 20, 1),
]

TOLERANCE = 0.02


def Figure(command):
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return float(out.split()[0])


def main():
    if shutil.which("nec2c") is None:
        print("nec2c is not installed: skipped")
        return 77
    helix, nec = sys.argv[1], sys.argv[2]
    passed = failed = 0
    for name, turns, diameter, pitch, wire in COILS:
        coil = ["%g" % x for x in (turns, diameter, pitch, wire)]
        ours = Figure([helix] + coil)
        reference = Figure([sys.executable, nec, "--quiet", "--turns", coil[0], "--diameter",
                            coil[1], "--pitch", coil[2], "--wire", coil[3]])
        error = ours / reference - 1
        ok = abs(error) <= TOLERANCE
        print("%s %s: %.6g Hz, NEC-2 %.6g Hz, %+.2f %%" %
              ("PASS" if ok else "FAIL", name, ours, reference, 100 * error))
        passed, failed = passed + ok, failed + (not ok)
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
