#!/usr/bin/env python3
"""Per-scene frame times of one or more --frame-times files, side by side.

    bench/frame_times.py frames.txt [more.txt ...]

For each scene (the class running after the frame): the frames, then the median and the 99th
percentile of the main thread's CPU milliseconds and of the wall clock, each also as a share of
the 33.3 ms frame budget; and the median minor page faults a frame. Then, over the steady frames
of each file (the same scene before, during and after), the share without a page fault and the
faults a frame (mean and median). Several files (runs of two builds, say) print one column group
each, in the order given.
"""
import sys

BUDGET_MS = 1000 / 30


def read(path):
    """Each scene's frames (wall ms, CPU ms, faults), and the frames in order (scene, faults)."""
    scenes, order = {}, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.split()
            if len(parts) < 4:
                continue
            faults = float(parts[4]) if len(parts) > 4 else 0.0
            scenes.setdefault(parts[3], []).append((float(parts[1]), float(parts[2]), faults))
            order.append((parts[3], faults))
    return scenes, order


def steady_faults(order):
    steady = [order[i][1] for i in range(1, len(order) - 1)
              if order[i - 1][0] == order[i][0] == order[i + 1][0]]
    if not steady:
        return "no steady frames"
    return "%d steady frames: %.0f %% without a fault, %.1f faults a frame (median %g)" % (
        len(steady), 100 * sum(1 for f in steady if f == 0) / len(steady), sum(steady) / len(steady),
        percentile(steady, 0.5))


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main(paths):
    if not paths:
        print(__doc__.strip())
        return 2
    read_runs = [read(p) for p in paths]
    runs = [scenes for scenes, _ in read_runs]
    names = sorted({name for run in runs for name in run}, key=lambda n: -len(runs[0].get(n, [])))
    print("scene | " + " | ".join("frames, cpu median / p99 ms (%% of 33.3), wall median / p99, faults (%s)" % p
                                  for p in paths))
    for name in names:
        cells = []
        for run in runs:
            frames = run.get(name)
            if not frames:
                cells.append("-")
                continue
            wall = [f[0] for f in frames]
            cpu = [f[1] for f in frames]
            faults = [f[2] for f in frames]
            cm, cp = percentile(cpu, 0.5), percentile(cpu, 0.99)
            cells.append("%d, %.2f / %.2f (%.1f %% / %.1f %%), %.2f / %.2f, %g" % (
                len(frames), cm, cp, 100 * cm / BUDGET_MS, 100 * cp / BUDGET_MS, percentile(wall, 0.5),
                percentile(wall, 0.99), percentile(faults, 0.5)))
        print(name + " | " + " | ".join(cells))
    for path, (_, order) in zip(paths, read_runs):
        print("%s: %s" % (path, steady_faults(order)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
