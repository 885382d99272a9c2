"""Measures the module (not a test): a pair typed and reported, and the contours of the largest
pair against writing and parsing its data file. Run it pinned to one core:

    PYTHONPATH=build/python taskset -c 2 /usr/bin/python3 python/bench/bench_module.py
"""
import os
import statistics
import tempfile
import time

import gerolan
import numpy as np

ENTRIES = [("z1", 23), ("z2", 51), ("mn", 2.5), ("x1", 0.25), ("x2", -0.1), ("betaDeg", 12), ("alfanDeg", 20),
           ("ha1*", 1.0), ("c1*", 0.25), ("jn", 0.05)]
LARGEST = {"z1": 200, "z2": 200, "drawnTeeth1": 200, "drawnTeeth2": 200, "n": 200, "np": 200}


def median_seconds(work, repeats):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        work()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def typed_and_reported():
    pair = gerolan.Pair()
    for name, value in ENTRIES:
        pair.set(name, value)
    return pair.report()


def start_pair_reported():
    return gerolan.Pair().report()


def data_line(words):
    try:
        return [float(w) for w in words]
    except ValueError:
        return None


def data_file_parsed(pair, path):
    pair.save_data(path)
    with open(path, newline="") as text:
        lines = (data_line(line.split()) for line in text.read().split("\r\n") if len(line.split()) == 4)
        return np.array([line for line in lines if line is not None])


def main():
    print(f"Pair() + report(): {median_seconds(start_pair_reported, 200) * 1e3:.3f} ms")
    print(f"Pair() + 10 entries + report(): {median_seconds(typed_and_reported, 100) * 1e3:.3f} ms")
    pair = gerolan.Pair()
    pair.set(LARGEST)
    print(f"contours() of the largest pair: {median_seconds(pair.contours, 10) * 1e3:.1f} ms")
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "largest.dat")
        print(f"save_data() of the largest pair: {median_seconds(lambda: pair.save_data(path), 10) * 1e3:.1f} ms")
        print(f"save_data() and parsing it: {median_seconds(lambda: data_file_parsed(pair, path), 3) * 1e3:.1f} ms")


if __name__ == "__main__":
    main()
