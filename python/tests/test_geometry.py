"""The geometry as arrays: the data file's numbers, the DXF's outline and circles."""
import math

import gerolan
import numpy as np
import pytest

from conftest import run_cli, typed_pair


def printed(value):
    """A coordinate as the data file prints it: 12 decimals in 14 characters, cut to 15."""
    return f"{0.0 if value == 0 else value:14.12f}"[:15].strip()


def data_file_gears(path):
    """Each gear's teeth in the data file: for each tooth its lamellas, each a list of data lines
    of four coordinate texts, and the z of each lamella."""
    gears, gear = {}, None
    with open(path, newline="") as text:
        lines = text.read().split("\r\n")
    for line in lines:
        words = line.split()
        if words in (["PINION"], ["WHEEL"]):
            gear = gears.setdefault(words[0], {"teeth": [], "z": []})
        elif gear is not None and line.endswith(".tooth from the left"):
            gear["teeth"].append((int(line.split(".")[0]), []))
        elif gear is not None and line.startswith("z ="):
            gear["teeth"][-1][1].append([])
            if len(gear["teeth"]) == 1:
                gear["z"].append(line[3:].strip())
        elif gear is not None and gear["teeth"] and len(words) == 4:
            gear["teeth"][-1][1][-1].append(words)
    return gears


def assert_contours_print_as(contours, gears):
    for name, contour in zip(("PINION", "WHEEL"), contours):
        if contour["left"].shape[0] == 0:
            assert name not in gears
            continue
        gear = gears[name]
        assert [k for k, _ in gear["teeth"]] == contour["teeth"].tolist()
        assert gear["z"] == [f"{z:7.3f}".strip() for z in contour["z"]]
        for t, (_, lamellas) in enumerate(gear["teeth"]):
            for j, lines in enumerate(lamellas):
                left, right = contour["left"][t, j], contour["right"][t, j]
                assert len(lines) == len(left)
                for p, words in enumerate(lines):
                    assert words == [printed(left[p, 0]), printed(left[p, 1]), printed(right[p, 0]),
                                     printed(right[p, 1])], (name, t, j, p)


def test_contours_are_the_data_files_numbers(settings, tmp_path):
    pair = typed_pair(gerolan, settings)
    contours = pair.contours()
    for gear in contours:
        assert gear["left"].dtype == np.float64 and gear["left"].ndim == 4 and gear["left"].shape[3] == 2
        assert gear["right"].shape == gear["left"].shape
        assert gear["segments"].shape == (gear["left"].shape[2],)
    status, _, err = run_cli(settings, "--data", str(tmp_path / "cli.dat"))
    assert status in (0, 3), err
    assert_contours_print_as(contours, data_file_gears(tmp_path / "cli.dat"))
    pair.save_data(str(tmp_path / "module.dat"))
    first_line_after = lambda name: (tmp_path / name).read_bytes().split(b"\r\n", 1)
    module_head, module_rest = first_line_after("module.dat")
    assert module_head == str(tmp_path / "module.dat").encode()
    assert module_rest == first_line_after("cli.dat")[1]


def test_segments_run_from_the_root_to_the_tip():
    pinion, wheel = typed_pair(gerolan, [("chamfer1On", "1"), ("protub1On", "1")]).contours()
    names = [gerolan.SEGMENTS[k] for k in pinion["segments"]]
    assert names[0] == "root"
    assert names == sorted(names, key=["root", "fillet", "protuberance", "involute", "chamfer"].index)
    assert {"fillet", "protuberance", "involute", "chamfer"} <= set(names)
    assert "chamfer" not in {gerolan.SEGMENTS[k] for k in wheel["segments"]}


def test_more_than_200_teeth_are_refused_as_the_data_file_refuses_them():
    pair = typed_pair(gerolan, [("z1", "210"), ("drawnTeeth1", "205")])
    with pytest.raises(gerolan.Refused) as refused:
        pair.contours()
    assert refused.value.reason == "It is possible to save data for max. 200 teeth of the pinion."


def dxf_vertices(path, layer):
    with open(path) as text:
        lines = [line.strip() for line in text]
    vertices = []
    for i, line in enumerate(lines):
        if line == "VERTEX" and lines[i + 2] == layer:
            vertices.append((float(lines[i + 4]), float(lines[i + 6])))
    return np.array(vertices)


@pytest.mark.parametrize("settings", [[], [("z2", "-60"), ("rimDiameter2", "280")], [("betaDeg", "20"), ("chamfer2On", "1")]])
@pytest.mark.parametrize("tolerance", [None, 0.002])
def test_the_section_is_the_dxfs_outline(settings, tolerance, tmp_path):
    pair = typed_pair(gerolan, settings)
    typed = settings + ([("exportTolerance", repr(tolerance))] if tolerance else [])
    status, _, err = run_cli(typed, "--dxf", str(tmp_path / "pair.dxf"))
    assert status == 0, err
    for gear, layer in ((1, "PINION"), (2, "WHEEL")):
        section = pair.section(gear, tolerance=tolerance)
        assert np.array_equal(section["points"], dxf_vertices(tmp_path / "pair.dxf", layer))
        assert len(section["kinds"]) == len(section["points"])
    if tolerance:
        assert len(pair.section(1, tolerance)["points"]) < len(pair.section(1)["points"])


def test_circles_are_the_gears_own():
    pair = gerolan.Pair()
    report = pair.report()
    for gear in (1, 2):
        circles = pair.circles(gear)
        assert set(circles) >= {"reference", "base", "tip", "root"}
        assert circles["reference"] == pytest.approx(abs(report[f"d{gear}"]))
        assert circles["base"] == pytest.approx(abs(report[f"db{gear}"]))
    with pytest.raises(ValueError):
        pair.circles(3)


def test_a_refused_tolerance_raises():
    with pytest.raises(gerolan.Refused) as refused:
        gerolan.Pair().section(1, tolerance=1.0)
    assert refused.value.name == "exportTolerance"


def test_the_example_makes_a_closed_tooth_and_sweeps_x1(capsys):
    import runpy
    import os
    example = runpy.run_path(os.path.join(os.path.dirname(__file__), "../examples/mesh_and_sweep.py"))
    pinion, _ = gerolan.Pair().contours()
    polygon, area = example["tooth_polygon"](pinion)
    assert area > 0 and len(polygon) > 10
    assert not np.any(np.all(np.diff(polygon, axis=0) == 0, axis=1))
    example["main"]()
    lines = capsys.readouterr().out.splitlines()
    assert len(lines) == 7 and lines[1].split() == ["x1", "epsAlpha", "san1", "[mm]"]
