"""A pair from a script: one tooth's contour made into a closed polygon ready for a mesher, and a
small sweep of the pinion's addendum modification x1 with its contact ratio and tip thickness.

    PYTHONPATH=build/python /usr/bin/python3 python/examples/mesh_and_sweep.py
"""
import gerolan
import numpy as np


def tooth_polygon(contour, tooth=0, lamella=0):
    """The closed outline of one tooth: up its left side from the root-space centre to the tip,
    down its right side back to the other root-space centre; repeated points left out, turned
    counter-clockwise (positive area)."""
    left = contour["left"][tooth, lamella]
    right = contour["right"][tooth, lamella][::-1]
    polygon = np.concatenate([left, right])
    keep = np.ones(len(polygon), dtype=bool)
    keep[1:] = np.any(np.abs(np.diff(polygon, axis=0)) > 1e-9, axis=1)
    polygon = polygon[keep]
    x, y = polygon[:, 0], polygon[:, 1]
    area = 0.5 * np.sum(x * np.roll(y, -1) - np.roll(x, -1) * y)
    return (polygon if area > 0 else polygon[::-1]), abs(area)


def main():
    pair = gerolan.Pair()
    pair.set(z1=19, z2=47, mn=3, betaDeg=12, n=40, np=20)
    pinion, _ = pair.contours()
    polygon, area = tooth_polygon(pinion)
    print(f"pinion tooth: {len(polygon)} vertices, {area:.3f} mm2 between its flanks and the root chord")

    print(" x1      epsAlpha   san1 [mm]")
    for x1 in np.linspace(-0.2, 0.6, 5):
        trial = pair.copy()
        try:
            trial.set(x1=float(x1))
        except gerolan.Refused as refused:
            print(f"{x1:5.2f}   refused: {refused.reason}")
            continue
        print(f"{x1:5.2f}   {trial['epsAlpha']:8.4f}   {trial['san1']:8.4f}")


if __name__ == "__main__":
    main()
