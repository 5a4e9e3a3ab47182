#!/usr/bin/env python3
"""frame_of.py FRAMES.BMP shot.png... — for each screenshot of the character box (121 × 129 at
its top left) print the frame cell of the strip it shows, or -1 when it shows none (black, not
drawn). Compared on x 0..85, y 40..127, clear of the clock text and the panel button."""
import subprocess
import sys

W, H, X, Y = 86, 88, 0, 40
CELL = 132


def rgb(path, geometry=None):
    args = ["convert", path]
    if geometry:
        args += ["-crop", geometry, "+repage"]
    return subprocess.run(args + ["-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


strip = rgb(sys.argv[1])  # 660 × 792
cells = []
for n in range(29):
    x0, y0 = CELL * (n % 5) + X, CELL * (n // 5) + Y
    rows = [strip[((y0 + r) * 660 + x0) * 3:((y0 + r) * 660 + x0 + W) * 3] for r in range(H)]
    cells.append(b"".join(rows))
for shot in sys.argv[2:]:
    s = rgb(shot, f"{W}x{H}+{X}+{Y}")
    if len(s) != len(cells[0]):
        print(shot, -1)
        continue
    step = 7  # every 7th byte is plenty to tell 29 pictures apart
    scores = [sum(abs(s[i] - c[i]) for i in range(0, len(s), step)) / (len(s) / step) for c in cells]
    best = min(range(29), key=lambda n: scores[n])
    print(shot, best if scores[best] < 8 else -1)
