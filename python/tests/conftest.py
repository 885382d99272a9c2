"""Helpers of the module's tests: the built command line, run as a user runs it, and the pairs
that the tests take through both."""
import json
import os
import subprocess

import pytest

CLI = os.environ.get("GEROLAN_CLI", os.path.join(os.path.dirname(__file__), "../../build/cli/gerolan-cli"))

# Pairs of every kind, through every window's entries, as (name, [(NAME, VALUE), ...]).
PAIRS = [
    ("start", []),
    ("helical", [("betaDeg", "15"), ("x1", "0.3"), ("x2", "-0.1")]),
    ("internal with a rounded cutter", [("z2", "-60"), ("z0", "25"), ("x0", "0.1"), ("rhoa0*", "0.2"),
                                        ("fullyRounded0", "1")]),
    ("internal with its rim", [("z2", "-60"), ("rimDiameter2", "280"), ("drawnTeeth2", "4")]),
    ("tools with chamfer and protuberance", [("chamfer1On", "1"), ("protub2On", "1"), ("haP01*", "1.3"),
                                             ("rhoaP01*", "0.3")]),
    ("backlash by extra shift", [("BacklashMethod", "ExtraAmc"), ("jn", "0.1")]),
    ("backlash by wheel shift", [("BacklashMethod", "WheelShift"), ("Weakening", "PinionOnly"), ("jn", "0.2")]),
    ("space task", [("betaDeg", "12"), ("facewidth", "30"), ("nLam", "3"), ("helixHand", "leva"),
                    ("teethPosition", "3")]),
    ("inspection and tolerances", [("k1", "3"), ("DM2", "6"), ("Asni1", "-0.1"), ("Asne1", "-0.05"),
                                   ("Aai", "-0.02"), ("Aae", "0.02"), ("sanMin*", "0.3")]),
    ("undercut pinion", [("z1", "13"), ("x1", "-0.5")]),
    ("edition line", [("mn", "lll")]),
    ("pinion only drawn", [("z1", "40"), ("z2", "40"), ("n", "30"), ("np", "20"), ("drawnTeeth1", "5"),
                           ("drawnTeeth2", "0")]),
    ("main factors", [("alfanDeg", "25"), ("ha1*", "1.2"), ("c1*", "0.3"), ("rof1*", "0.3"), ("da1", "60")]),
    ("picture and map settings", [("viewStyle", "outline"), ("pictureWidth", "300"), ("mapNodes", "11"),
                                  ("exportTolerance", "0.001")]),
]

# Values the program refuses, each after the settings before it: (name, settings, NAME, VALUE).
REFUSALS = [
    ("too few teeth", [], "z1", "3"),
    ("a ball off the flank", [], "DM2", "4"),
    ("not a number", [], "mn", "abc"),
    ("a box takes 0 or 1", [], "chamfer1On", "2"),
    ("an unknown name", [], "zz", "1"),
    ("the cutter of an external pair", [], "z0", "25"),
    ("a tolerance beyond its range", [("z1", "30")], "exportTolerance", "1"),
    ("a picture side of 0", [], "pictureWidth", "0"),
    ("a critical sum", [("z1", "13")], "x2", "-2"),
]


def run_cli(settings, *arguments):
    """The command line with the settings and arguments: its status, stdout and stderr."""
    command = [CLI]
    for name, value in settings:
        command += ["--set", f"{name}={value}"]
    command += list(arguments)
    done = subprocess.run(command, capture_output=True, text=True, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    return done.returncode, done.stdout, done.stderr


def cli_report(settings):
    status, out, err = run_cli(settings, "--report")
    assert status in (0, 3), err
    return json.loads(out)


def cli_refusal(settings):
    """The reason the command line gives for the last of the settings."""
    status, _, err = run_cli(settings)
    assert status == 2, err
    for line in err.splitlines():
        if line.startswith("gerolan-cli: refused: "):
            name_value, _, reason = line[len("gerolan-cli: refused: "):].partition(": ")
            return reason
        if line.startswith("gerolan-cli: "):
            return line[len("gerolan-cli: "):]
    raise AssertionError(err)


@pytest.fixture(params=PAIRS, ids=[name for name, _ in PAIRS])
def settings(request):
    return request.param[1]


def typed_pair(gerolan, settings):
    pair = gerolan.Pair()
    for name, value in settings:
        pair.set(name, value)
    return pair
