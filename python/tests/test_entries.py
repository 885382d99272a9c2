"""The pair typed as the command line types it: its report bit for bit, its refusals and copies."""
import concurrent.futures

import gerolan
import pytest

from conftest import REFUSALS, cli_refusal, cli_report, typed_pair


def test_report_is_the_command_lines_bit_for_bit(settings):
    pair = typed_pair(gerolan, settings)
    assert pair.report() == cli_report(settings)


def test_the_start_pair_is_the_programs():
    pair = gerolan.Pair()
    report = pair.report()
    assert report == cli_report([])
    assert pair["aUsed"] == report["aUsed"]
    assert pair["sn1"] == report["sn1"]
    assert pair.messages == [tuple(m) for m in report["messages"]]
    with pytest.raises(KeyError):
        pair["messages"]
    with pytest.raises(KeyError):
        pair["noSuchMember"]


def test_values_of_every_python_type_are_typed_as_their_text():
    as_text = typed_pair(gerolan, [("betaDeg", "12.5"), ("z1", "19"), ("chamfer1On", "1"), ("BacklashMethod", "ExtraAmc")])
    as_values = gerolan.Pair()
    as_values.set(betaDeg=12.5, z1=19, chamfer1On=True, BacklashMethod="ExtraAmc")
    assert as_values.report() == as_text.report()
    as_dict = gerolan.Pair()
    as_dict.set({"betaDeg": 12.5, "z1": 19, "chamfer1On": True, "BacklashMethod": "ExtraAmc"})
    assert as_dict.report() == as_text.report()
    with pytest.raises(TypeError):
        as_dict.set("z1", [19])


@pytest.mark.parametrize("case", REFUSALS, ids=[case[0] for case in REFUSALS])
def test_a_refusal_raises_with_the_command_lines_reason_and_changes_nothing(case):
    _, before, name, value = case
    pair = typed_pair(gerolan, before)
    report, messages = pair.report(), pair.messages
    with pytest.raises(gerolan.Refused) as refused:
        pair.set(name, value)
    assert isinstance(refused.value, ValueError)
    assert refused.value.name == name and refused.value.value == value
    assert refused.value.reason == cli_refusal(before + [(name, value)])
    assert pair.report() == report
    assert pair.messages == messages


def test_several_entries_are_all_or_nothing():
    pair = gerolan.Pair()
    report = pair.report()
    with pytest.raises(gerolan.Refused) as refused:
        pair.set({"z1": 30, "x1": 0.2, "z2": 3})
    assert refused.value.name == "z2"
    assert pair.report() == report
    pair.set({"z1": 30, "x1": 0.2})
    assert pair.report() == cli_report([("z1", "30"), ("x1", "0.2")])


def test_a_window_whose_ok_refuses_the_pair_raises_on_its_outputs():
    pair = gerolan.Pair()
    pair.set(z1=20, z2=-60, x0=3)
    status_reason = cli_refusal([("z1", "20"), ("z2", "-60"), ("x0", "3")])
    with pytest.raises(gerolan.Refused) as refused:
        pair.report()
    assert refused.value.name is None
    assert refused.value.reason == status_reason


def test_a_copy_is_independent():
    pair = gerolan.Pair()
    pair.set(z1=21)
    copy = pair.copy()
    copy.set(z1=31, betaDeg=10)
    assert pair.report() == cli_report([("z1", "21")])
    assert copy.report() == cli_report([("z1", "21"), ("z1", "31"), ("betaDeg", "10")])


def test_pairs_in_threads_share_nothing():
    cases = [[("z1", str(z)), ("x1", "0.1"), ("betaDeg", str(z % 20))] for z in range(14, 38)]

    def typed_report(settings):
        pair = typed_pair(gerolan, settings)
        return pair.report(), pair.contours()[0]["left"].sum()

    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        in_threads = list(pool.map(typed_report, cases))
    for settings, (report, contour_sum) in zip(cases, in_threads):
        alone = typed_report(settings)
        assert report == alone[0]
        assert contour_sum == alone[1]


def test_the_help_names_every_entry():
    text = gerolan.Pair.__doc__
    for name in ("z1", "haP01*", "rhoa0*", "BacklashMethod=Direct|ExtraAmc|WheelShift", "teethPosition",
                 "rimDiameter2", "viewStyle=classic|outline"):
        assert name in text
    for function in ("set", "report", "contours", "section", "circles", "save_data", "save_dxf", "save_step",
                     "save_pdf", "save_picture", "save_design", "copy"):
        assert getattr(gerolan.Pair, function).__doc__
    assert gerolan.load.__doc__ and gerolan.design_map.__doc__
