"""The files of the command line written by the module, its failures, designs and the design map."""
import json
import math

import gerolan
import numpy as np
import pytest

from conftest import run_cli, typed_pair

SETTINGS = [("z1", "17"), ("z2", "-60"), ("rimDiameter2", "280"), ("viewStyle", "outline")]


def cli_file(tmp_path, option, name, settings=SETTINGS):
    path = tmp_path / name
    status, _, err = run_cli(settings, option, str(path))
    assert status == 0, err
    return path.read_bytes()


@pytest.mark.parametrize("option, name, save", [
    ("--dxf", "pair.dxf", "save_dxf"),
    ("--save-design", "pair.json", "save_design"),
    ("--picture", "mesh.png", "save_picture"),
    ("--picture", "mesh.svg", "save_picture"),
])
def test_files_are_the_command_lines(tmp_path, option, name, save):
    pair = typed_pair(gerolan, SETTINGS)
    getattr(pair, save)(str(tmp_path / ("module-" + name)))
    assert (tmp_path / ("module-" + name)).read_bytes() == cli_file(tmp_path, option, name)


def test_the_step_file_and_the_report_are_written(tmp_path):
    pair = typed_pair(gerolan, [("betaDeg", "15"), ("facewidth", "20")])
    pair.save_step(str(tmp_path / "pair.step"))
    assert (tmp_path / "pair.step").read_text().startswith("ISO-10303-21;")
    assert "Pinion" in (tmp_path / "pair.step").read_text()
    pair.save_pdf(str(tmp_path / "pair.pdf"), design="gears.json")
    assert (tmp_path / "pair.pdf").read_bytes().startswith(b"%PDF")


def test_the_picture_takes_its_size_and_style(tmp_path):
    pair = gerolan.Pair()
    pair.save_picture(str(tmp_path / "module.png"), width=320, height=200, style="outline", frame="home")
    settings = [("pictureWidth", "320"), ("pictureHeight", "200"), ("viewStyle", "outline"), ("pictureFrame", "home")]
    assert (tmp_path / "module.png").read_bytes() == cli_file(tmp_path, "--picture", "cli.png", settings)
    assert pair["pictureWidth"] == 657
    with pytest.raises(gerolan.Refused) as refused:
        pair.save_picture(str(tmp_path / "big.png"), width=16384, height=16384)
    assert "67108864" in refused.value.reason
    assert not (tmp_path / "big.png").exists()


@pytest.mark.parametrize("save", ["save_data", "save_dxf", "save_design", "save_picture", "save_pdf"])
def test_a_file_that_cannot_be_written_raises_oserror_with_the_reason(tmp_path, save):
    target = tmp_path / "missing" / ("pair.png" if save == "save_picture" else "pair.out")
    with pytest.raises(OSError) as failure:
        getattr(gerolan.Pair(), save)(str(target))
    assert "No such file or directory" in str(failure.value)
    assert not target.parent.exists()


def test_an_older_file_stays_when_the_dxf_is_refused(tmp_path):
    target = tmp_path / "pair.dxf"
    target.write_text("older")
    pair = typed_pair(gerolan, [("z1", "7"), ("x1", "-0.9")])
    status, _, err = run_cli([("z1", "7"), ("x1", "-0.9")], "--dxf", str(target))
    if status == 0:
        pytest.skip("this pair can be exported")
    with pytest.raises(OSError) as failure:
        pair.save_dxf(str(target))
    assert str(failure.value) in err
    assert target.read_text() == "older"


def test_a_design_opens_as_the_command_line_opens_it(tmp_path):
    pair = typed_pair(gerolan, [("betaDeg", "10"), ("z1", "22"), ("chamfer2On", "1"), ("BacklashMethod", "ExtraAmc"),
                                ("jn", "0.1")])
    pair.save_design(str(tmp_path / "pair.json"))
    status, out, err = run_cli([], "--load", str(tmp_path / "pair.json"), "--report")
    assert status == 0, err
    assert gerolan.load(str(tmp_path / "pair.json")).report() == json.loads(out)


def test_a_design_that_cannot_be_opened_raises(tmp_path):
    with pytest.raises(OSError):
        gerolan.load(str(tmp_path / "none.json"))
    (tmp_path / "bad.json").write_text('{"format": "gerolan-design", "version": 1, "entries": {"z1": 3}}')
    status, _, err = run_cli([], "--load", str(tmp_path / "bad.json"))
    assert status == 2
    with pytest.raises(gerolan.Refused) as refused:
        gerolan.load(str(tmp_path / "bad.json"))
    assert f"gerolan-cli: {tmp_path / 'bad.json'}: {refused.value.reason}\n" in err


def as_file_values(array):
    return [[None if math.isnan(v) else v for v in row] for row in array.tolist()]


def test_the_design_map_is_the_command_lines_bit_for_bit(tmp_path):
    pair = typed_pair(gerolan, [("z1", "13")])
    settings = [("z1", "13"), ("mapX1Min", "-0.5"), ("mapX1Max", "1"), ("mapX2Min", "-1"), ("mapX2Max", "0.5"),
                ("mapNodes", "21")]
    expected = json.loads(cli_file(tmp_path, "--design-map", "map.json", settings))
    result = gerolan.design_map(pair, x1=(-0.5, 1), x2=(-1, 0.5), nodes=21)
    for key in ("mapX1Min", "mapX1Max", "mapX2Min", "mapX2Max", "mapNodes", "sanMin*", "sanMin", "summary"):
        assert result[key] == expected[key], key
    assert result["x1"].tolist() == expected["x1"] and result["x2"].tolist() == expected["x2"]
    for name, rows in expected["nodes"].items():
        values = result["nodes"][name]
        assert values.shape == (21, 21)
        if values.dtype == bool:
            assert values.astype(int).tolist() == rows, name
        else:
            assert as_file_values(values) == rows, name
    assert list(result["boundaries"]) == list(expected["boundaries"])
    for name, lines in expected["boundaries"].items():
        assert [line.tolist() for line in result["boundaries"][name]] == lines, name
    assert pair["mapNodes"] == 0


def test_a_design_map_of_a_reversed_range_raises():
    with pytest.raises(ValueError):
        gerolan.design_map(gerolan.Pair(), x1=(0.5, -0.5))
    with pytest.raises(gerolan.Refused):
        gerolan.design_map(gerolan.Pair(), x1=(-20, 0))
