// The Python module gerolan: the pair of the program for scripts, typed as the command line types
// it, with its report, its geometry as numpy arrays, its files and its design map.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "python/PythonValues.h"
#include "python/ScriptPair.h"
#include "session/MemberTable.h"
#include "session/SettingValue.h"

namespace py = pybind11;
using namespace gerolan;

namespace {

// The Python type behind gerolan.Refused, set while the module is initialised and read by
// raiseRefused. A handle holds no reference of its own, so something else must keep the type
// alive: the static exception object in the module's init does. Until then the handle is null and
// must not be called.
py::handle refusedType;

// Copies the messages into a new Python list of (caption, text) tuples in their order, so changing
// the list in a script leaves the pair's own messages alone. It creates Python objects, so the GIL
// must be held.
py::list pythonMessages(const Messages& messages) {
    py::list list;
    for (const auto& [caption, text] : messages) list.append(py::make_tuple(caption, text));
    return list;
}

// Turns a Refusal into a Python exception that carries its parts as attributes. The text grows by
// the parts that are present: name z1, value 0 and reason R give "refused: z1=0: R", while a
// refusal without a name gives "refused: R". The GIL must be held, so callers come here after
// withoutGil has returned.
[[noreturn]] void raiseRefused(const Refusal& refusal) {
    std::string text = "refused";
    if (!refusal.name.empty()) text += ": " + refusal.name + "=" + refusal.value;
    if (!refusal.reason.empty()) text += ": " + refusal.reason;
    // Calling the type makes an instance, which is needed because the attributes below belong to
    // this one error and not to the class. The borrow adds a reference for the temporary object,
    // which gives it back when it ends, so the count of the type stays balanced.
    py::object error = py::reinterpret_borrow<py::object>(refusedType)(text);
    // An empty name marks a refusal of the pair as a whole. Name and value then both become None,
    // so a script can tell this from an entry whose typed value was an empty string.
    error.attr("name") = refusal.name.empty() ? py::object(py::none()) : py::object(py::str(refusal.name));
    error.attr("value") = refusal.name.empty() ? py::object(py::none()) : py::object(py::str(refusal.value));
    error.attr("reason") = refusal.reason;
    error.attr("messages") = pythonMessages(refusal.messages);
    // The error has to be set in the interpreter before the throw, because error_already_set takes
    // the pending Python error when it is constructed. PyErr_SetObject takes its own reference, so
    // the local object may go out of scope.
    PyErr_SetObject(refusedType.ptr(), error.ptr());
    throw py::error_already_set();
}

// The bindings call this straight after withoutGil and before they use the result, since a result
// that came with a refusal is not to be handed to the script.
void raiseIfRefused(const std::optional<Refusal>& refusal) {
    if (refusal) raiseRefused(*refusal);
}

// For calls that touch files. The refusal is looked at first, so if both are set the script sees
// gerolan.Refused and not OSError. With neither set it returns and the binding goes on.
void raiseIfFailed(const std::optional<Refusal>& refusal, const std::optional<WriteFailure>& failure) {
    raiseIfRefused(refusal);
    if (failure) {
        PyErr_SetString(PyExc_OSError, failure->reason.c_str());
        throw py::error_already_set();
    }
}

// The entries of one call: a dict in its order, or keyword arguments, or a name and a value.
std::vector<NamedValue> namedValues(const py::args& args, const py::kwargs& kwargs) {
    // Order matters, because the entries are typed one after another: the positional name and
    // value or the dict come first, the keyword arguments after them. So set({'z1': 17}, x1=0.3)
    // gives z1, then x1. A name given in both places appears twice, and a call without arguments
    // gives an empty list.
    std::vector<NamedValue> entries;
    if (args.size() == 2) {
        // typedText turns each Python value into text here, while the GIL is held. From this point
        // the entries are plain C++ strings that can be used after it is released.
        entries.push_back({args[0].cast<std::string>(), typedText(args[1])});
    } else if (args.size() == 1 && py::isinstance<py::dict>(args[0])) {
        for (const auto& [name, value] : args[0].cast<py::dict>())
            entries.push_back({name.cast<std::string>(), typedText(value)});
    } else if (!args.empty()) {
        // Reached with one argument that is not a dict, or with three or more. Having no argument
        // is allowed, because the entries may all be keywords.
        throw py::type_error("set() takes a name and a value, a dict of them, or keyword arguments");
    }
    for (const auto& [name, value] : kwargs) entries.push_back({name.cast<std::string>(), typedText(value)});
    return entries;
}

// Runs the call with the GIL released and takes it back when the scope ends, by return or by
// exception. The call must not touch Python objects or their reference counts, so arguments are
// converted to C++ values before it and results to Python after it. The plain auto return type
// hands the result back by value, not as a reference.
template <typename Call>
auto withoutGil(Call&& call) {
    py::gil_scoped_release release;
    return call();
}

// Checks the gear number given by a script and returns it unchanged, so it can stand inside an
// argument list. It is also called while the GIL is released: py::value_error is an ordinary C++
// exception there, and becomes a Python error after withoutGil has unwound and taken the GIL back.
int gearNumber(int gear) {
    if (gear != 1 && gear != 2) throw py::value_error("gear is 1 (the pinion) or 2 (the wheel)");
    return gear;
}

// Gives the names that the module publishes in SEGMENTS. A new enumerator needs a case here and a
// place in that tuple; without a case it would fall through to the empty name.
const char* segmentName(ContourSegment segment) {
    switch (segment) {
    case ContourSegment::Root: return "root";
    case ContourSegment::Fillet: return "fillet";
    case ContourSegment::Protuberance: return "protuberance";
    case ContourSegment::Involute: return "involute";
    case ContourSegment::Chamfer: return "chamfer";
    }
    return "";
}

// Splits the flat point values into one array for each side of the teeth. The values run by tooth,
// then lamella, then point, which is the row-major order of the arrays, so two pointers that just
// move forward fill them. A gear without teeth gives arrays whose first dimension is 0.
py::dict gearContours(const GearContourPoints& gear) {
    const auto teeth = static_cast<py::ssize_t>(gear.teeth.size());
    const auto lamellas = static_cast<py::ssize_t>(gear.z.size());
    const auto points = static_cast<py::ssize_t>(gear.segments.size());
    py::array_t<double> left({teeth, lamellas, points, py::ssize_t{2}});
    py::array_t<double> right({teeth, lamellas, points, py::ssize_t{2}});
    double* l = left.mutable_data();
    double* r = right.mutable_data();
    // Each point holds four numbers: left x, left y, right x, right y. With 2 teeth, 1 lamella and
    // 3 points there are 24 values, so 6 passes write 12 numbers to each side. The arrays are
    // sized from the three counts and not from the values, so values.size() must equal 4 * teeth *
    // lamellas * points. The bound i + 4 keeps an incomplete last group from being read.
    for (std::size_t i = 0; i + 4 <= gear.values.size(); i += 4) {
        *l++ = gear.values[i];
        *l++ = gear.values[i + 1];
        *r++ = gear.values[i + 2];
        *r++ = gear.values[i + 3];
    }
    py::array_t<std::uint8_t> segments(points);
    // The curve of a point depends on its place along the contour alone, so one array serves every
    // tooth and lamella. The stored number is the enumerator's value, which a script uses as an
    // index into SEGMENTS.
    for (py::ssize_t i = 0; i < points; ++i) segments.mutable_data()[i] = static_cast<std::uint8_t>(gear.segments[i]);
    py::dict out;
    out["left"] = left;
    out["right"] = right;
    out["segments"] = segments;
    // Constructed from a count and a pointer, without a base object, the array copies the data. It
    // therefore stays valid after the ContourPoints of the calling lambda are gone.
    out["z"] = py::array_t<double>(lamellas, gear.z.data());
    out["teeth"] = py::array_t<int>(teeth, gear.teeth.data());
    return out;
}

// Copies points into an N x 2 array with x in column 0 and y in column 1. No points give an array
// of shape 0 x 2, so a script can still take its columns.
py::array_t<double> pointArray(const std::vector<Point2>& points) {
    py::array_t<double> out({static_cast<py::ssize_t>(points.size()), py::ssize_t{2}});
    double* p = out.mutable_data();
    for (const Point2& point : points) {
        *p++ = point.x;
        *p++ = point.y;
    }
    return out;
}

// The DXF's closed outline: every piece's points after its first, which the piece before ends with.
py::dict sectionObject(const GearSection& section) {
    std::vector<Point2> outline;
    std::vector<std::uint8_t> kinds;
    std::vector<int> teeth;
    // Starting at point 1 keeps each joint from appearing twice. Pieces of 3 and 4 points add 2 +
    // 3 = 5 vertices, and a piece with fewer than two points adds none. A joint gets the kind and
    // tooth of the piece that ends there, not of the one that starts there. The three vectors grow
    // together, so index k means the same vertex in all of them.
    for (const OutlinePiece& piece : section.pieces)
        for (std::size_t i = 1; i < piece.points.size(); ++i) {
            outline.push_back(piece.points[i]);
            kinds.push_back(static_cast<std::uint8_t>(piece.kind));
            teeth.push_back(piece.tooth);
        }
    py::dict out;
    out["points"] = pointArray(outline);
    out["kinds"] = py::array_t<std::uint8_t>(static_cast<py::ssize_t>(kinds.size()), kinds.data());
    out["teeth"] = py::array_t<int>(static_cast<py::ssize_t>(teeth.size()), teeth.data());
    out["centre"] = py::make_tuple(section.centre.x, section.centre.y);
    // The rim diameter is optional in the section. Its key is present either way, with None for a
    // section that has no rim circle, so scripts can read it without testing for the key first.
    out["rim_diameter"] = section.rimDiameter ? py::object(py::float_(*section.rimDiameter)) : py::object(py::none());
    out["tolerance"] = section.tolerance;
    out["chord_deviation"] = section.chordDeviation;
    return out;
}

// Maps both a node that was not computed and a result that is infinite or not a number to NaN.
// Scripts therefore have one mark for a missing value and can use numpy's NaN-aware functions.
double numberOrNan(bool computed, double value) {
    return computed && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

// Evaluates a function at every grid node and lays the results out with a row for each x2 and a
// column for each x1. With 3 values of x1 and 2 of x2 the shape is (2, 3), and the fourth number
// written is the node i = 0, j = 1. The loops must keep x2 outside, because the pointer follows
// the row-major order of the array.
py::array_t<double> nodeRows(const MapGrid& grid, const std::function<double(const MapNode&)>& value) {
    const auto across = static_cast<py::ssize_t>(grid.x1.size());
    const auto up = static_cast<py::ssize_t>(grid.x2.size());
    py::array_t<double> out({up, across});
    double* p = out.mutable_data();
    for (std::size_t j = 0; j < grid.x2.size(); ++j)
        for (std::size_t i = 0; i < grid.x1.size(); ++i) *p++ = value(grid.at(i, j));
    return out;
}

py::dict mapObject(const DesignMap& map, double sanMinStar) {
    const MapGrid& g = map.grid;
    // Makes a reader for one double member of a node, so that each criterion below needs one line.
    // The inner lambda captures the member pointer by value, because it outlives the call that
    // made it.
    const auto taken = [](double MapNode::*member) {
        return [member](const MapNode& n) { return numberOrNan(n.computed, n.*member); };
    };
    // The same for the members stored as bytes. They become 0.0 or 1.0 and not bool, since a bool
    // array could not hold the NaN of a node that was not computed.
    const auto flag = [](std::uint8_t MapNode::*member) {
        return [member](const MapNode& n) { return numberOrNan(n.computed, n.*member); };
    };
    py::dict nodes;
    // These tests have an answer at every node, so they bypass numberOrNan and end as bool arrays.
    // A NaN must not reach astype("bool"), because numpy would turn it into True.
    nodes["computed"] = nodeRows(g, [](const MapNode& n) { return n.computed ? 1.0 : 0.0; }).attr("astype")("bool");
    nodes["complained"] = nodeRows(g, [](const MapNode& n) { return n.complained ? 1.0 : 0.0; }).attr("astype")("bool");
    nodes["undercut1"] = nodeRows(g, flag(&MapNode::undercut1));
    nodes["undercut2"] = nodeRows(g, flag(&MapNode::undercut2));
    nodes["san1"] = nodeRows(g, taken(&MapNode::san1));
    nodes["san2"] = nodeRows(g, taken(&MapNode::san2));
    nodes["epsAlpha"] = nodeRows(g, taken(&MapNode::epsAlpha));
    nodes["interference1"] = nodeRows(g, taken(&MapNode::interference1));
    nodes["interference2"] = nodeRows(g, taken(&MapNode::interference2));
    nodes["slidingA"] = nodeRows(g, taken(&MapNode::slidingA));
    nodes["slidingE"] = nodeRows(g, taken(&MapNode::slidingE));
    nodes["sound"] = nodeRows(g, [&map](const MapNode& n) { return map.sound(n) ? 1.0 : 0.0; }).attr("astype")("bool");
    py::dict boundaries;
    // The lines of one boundary can differ in length, so they are kept as a list of separate k x 2
    // arrays and not as one block. A boundary without lines still gets its name, with an empty
    // list. Names serve as keys, so they have to differ for each boundary to be kept.
    for (const MapBoundary& boundary : map.boundaries) {
        py::list lines;
        for (const auto& line : boundary.lines) {
            py::array_t<double> points({static_cast<py::ssize_t>(line.size()), py::ssize_t{2}});
            double* p = points.mutable_data();
            for (const MapPoint& point : line) {
                *p++ = point.x1;
                *p++ = point.x2;
            }
            lines.append(points);
        }
        boundaries[py::str(boundary.name)] = lines;
    }
    py::dict out;
    out["mapX1Min"] = map.frame.x1Min;
    out["mapX1Max"] = map.frame.x1Max;
    out["mapX2Min"] = map.frame.x2Min;
    out["mapX2Max"] = map.frame.x2Max;
    out["mapNodes"] = map.frame.nodes;
    // The two thickness entries come from different places: the starred one is handed in by the
    // caller, which gets it from designMap, and the plain one is read from the map.
    out["sanMin*"] = sanMinStar;
    out["sanMin"] = map.leastTipThickness;
    out["x1"] = py::array_t<double>(static_cast<py::ssize_t>(g.x1.size()), g.x1.data());
    out["x2"] = py::array_t<double>(static_cast<py::ssize_t>(g.x2.size()), g.x2.data());
    out["nodes"] = nodes;
    out["boundaries"] = boundaries;
    out["summary"] = py::cast(mapSummary(map));
    return out;
}

// The names of the entries that go through one window, for the class's help.
std::string entryNames(MemberEntry first, MemberEntry last) {
    std::string line = "\n   ";
    // The range test relies on the order of the enumerators in MemberEntry: all those between
    // first and last are included, so a new enumerator placed between two others also joins the
    // lists that span them. Within a window the names keep the order of the member table.
    for (const Member& member : memberTable()) {
        if (member.entry < first || member.entry > last) continue;
        // The length is measured from the last line break, which is counted too, and before the
        // next name is added. A line is therefore broken once it already holds 76 characters or
        // more, and its last name may reach beyond that width.
        if (line.size() - line.rfind('\n') > 76) line += "\n   ";
        line += ' ' + spelledEntry(member);
    }
    return line;
}

// Puts the class help together with the entry names read from the member table, so a member added
// to the table shows up in the help without a change here. The windows are listed one by one,
// however, so a new kind of entry needs its own line.
std::string pairHelp() {
    return "A gear pair as the program holds it: a pinion and a wheel, spur or helical, external or\n"
           "internal.\n"
           "\n"
           "Pair() starts as the program starts (the start pair after its first recompute). Then each\n"
           "pair.set(name, value) is typed into its window's field and the field is left (a box is\n"
           "clicked), exactly as gerolan-cli --set NAME=VALUE: the same reading, checks, messages,\n"
           "coupled updates and refresh. A value that the program refuses raises gerolan.Refused\n"
           "(with .name, .value, .reason as the command line prints it, and .messages) and leaves the\n"
           "pair as it was before the call; pair.set(z1=17, x1=0.3) and pair.set({'z1': 17, ...})\n"
           "type several in order, all or nothing.\n"
           "\n"
           "The names, by the window they are typed into:\n"
           "  Main window:" + entryNames(MemberEntry::MainField, MemberEntry::MainField) + "\n"
           "  Tools window (closed with OK before each output):" +
           entryNames(MemberEntry::ToolsField, MemberEntry::ToolsCheckBox) + "\n"
           "  Fellow cutter window of an internal pair (closed with OK before each output):" +
           entryNames(MemberEntry::FellowField, MemberEntry::FellowCheckBox) + "\n"
           "  Backlash window, as picked when a later jn opens it:" +
           entryNames(MemberEntry::BacklashChoice, MemberEntry::BacklashChoice) + "\n"
           "  Starting position window (nLam above 0 selects the space task):" +
           entryNames(MemberEntry::StartPosition, MemberEntry::StartPosition) + "\n"
           "  Exports and results:" + entryNames(MemberEntry::Setting, MemberEntry::Setting) + "\n"
           "  Picture:" + entryNames(MemberEntry::PictureSetting, MemberEntry::PictureSetting) + "\n"
           "\n"
           "Every output is made as the command line makes it after its settings: on a copy of the pair\n"
           "whose open windows are closed with their OK. report() is the dict of gerolan-cli --report;\n"
           "pair[name] reads one of its keys; messages lists the (caption, text) pairs shown so far.\n"
           "contours(), section() and circles() give the geometry as numpy arrays; save_data(),\n"
           "save_dxf(), save_step(), save_pdf(), save_picture() and save_design() write the files of\n"
           "--data, --dxf, --step, --pdf, --picture and --save-design, atomically; a file that cannot be\n"
           "written raises OSError with the reason, where the command line exits with status 1.\n"
           "gerolan.load(path) opens a design file as --load does, gerolan.design_map(pair, ...) the\n"
           "design map of --design-map.\n"
           "\n"
           "Long calls release the GIL; pairs are independent of each other and may be used in\n"
           "different threads.";
}

} // namespace

PYBIND11_MODULE(gerolan, m) {
    // numpy's interface and the array types are set up here, under the GIL: set up on first use
    // by threads that have released it, they would wait for one another.
    py::module_::import("numpy");
    py::array_t<double>(0);
    py::array_t<std::uint8_t>(0);
    py::array_t<int>(0);
    m.doc() = "Gerolan: the geometry of one involute gear pair, as the program computes it.\n\n"
              "gerolan.Pair() is the pair of the program; gerolan.load(path) opens a design file;\n"
              "gerolan.design_map(pair, ...) computes the design map; gerolan.Refused is raised for a\n"
              "value the program refuses.";

    // Static, so that the type lives on after this function returns: refusedType below only
    // borrows it. As the base is ValueError, scripts that catch ValueError also catch a refusal.
    static py::exception<std::runtime_error> refused(m, "Refused", PyExc_ValueError);
    refusedType = refused;
    refused.attr("__doc__") =
        "A value the program refused. name and value: the entry (None for a refusal of the pair as a\n"
        "whole, such as a window whose OK refuses it or a data file of more than 200 teeth); reason:\n"
        "the reason as gerolan-cli prints it after \"refused: NAME=VALUE: \"; messages: the\n"
        "(caption, text) pairs shown on the way. The pair is as it was before the call.";

    static const std::string classHelp = pairHelp();
    py::class_<ScriptPair>(m, "Pair", classHelp.c_str())
        .def(py::init([] { return withoutGil([] { return std::make_unique<ScriptPair>(); }); }),
             "The pair as the program starts: the start values after the first recompute.")
        .def(
            "set",
            [](ScriptPair& pair, const py::args& args, const py::kwargs& kwargs) {
                // The conversion has to come before withoutGil, because it reads Python objects.
                // The call after it works on the C++ entries and on the pair alone. It changes the
                // pair while other Python threads may run, and no lock is taken here, so one pair
                // should be used by one thread at a time.
                const std::vector<NamedValue> entries = namedValues(args, kwargs);
                raiseIfRefused(withoutGil([&] { return pair.set(entries); }));
            },
            "set(name, value), set(**entries) or set({name: value, ...}): types each value into its\n"
            "field and leaves it, in order, as gerolan-cli --set NAME=VALUE. A str is typed as it is,\n"
            "a bool as 1 or 0, an int in decimal, a float in the shortest text that reads back as the\n"
            "same number. Raises gerolan.Refused for a refused value, with the pair as before the call.")
        .def(
            "report",
            [](const ScriptPair& pair) {
                std::optional<Refusal> refusal;
                // The report is built as JSON without the GIL and turned into Python objects only
                // after the GIL is back and the refusal has been checked. The other reading
                // methods follow the same order: compute, check, convert.
                const nlohmann::ordered_json json = withoutGil([&] { return pair.report(refusal); });
                raiseIfRefused(refusal);
                return pythonObject(json);
            },
            "The dict of gerolan-cli --report for the same settings: every input and derived member\n"
            "under its name (lengths in mm, angles held in radians as radians, flags 0 or 1, choices\n"
            "by name), the results and inspection dimensions, and 'messages'. Numbers are the same\n"
            "doubles; a value that is not a number is None, as the report prints null.")
        .def(
            "__getitem__",
            [](const ScriptPair& pair, const std::string& name) {
                std::optional<Refusal> refusal;
                // Each lookup builds the whole report and then picks one key from it. A script
                // that needs several values does better to call report() once and read the dict.
                const nlohmann::ordered_json json = withoutGil([&] { return pair.report(refusal); });
                raiseIfRefused(refusal);
                // The report also has a "messages" key, but it is turned away here like an unknown
                // name. Messages are read through the property of that name, which does not build
                // a report.
                if (name == "messages" || !json.contains(name)) throw py::key_error(name);
                return pythonObject(json[name]);
            },
            "pair[name]: the value of one key of report(), a member such as 'aUsed' or a result such as 'sn1'.")
        .def_property_readonly(
            "messages", [](const ScriptPair& pair) { return pythonMessages(pair.messages()); },
            "The messages shown so far, in order, as (caption, text) pairs.")
        .def(
            "copy", [](const ScriptPair& pair) { return withoutGil([&] { return std::make_unique<ScriptPair>(pair); }); },
            "An independent copy of the pair, its open windows and its messages.")
        .def("__copy__", [](const ScriptPair& pair) { return std::make_unique<ScriptPair>(pair); })
        .def("__deepcopy__", [](const ScriptPair& pair, py::handle) { return std::make_unique<ScriptPair>(pair); })
        .def(
            "contours",
            [](const ScriptPair& pair) {
                std::optional<Refusal> refusal;
                const ContourPoints points = withoutGil([&] { return pair.contours(refusal); });
                raiseIfRefused(refusal);
                return py::make_tuple(gearContours(points.gears[0]), gearContours(points.gears[1]));
            },
            "The tooth contours of the data file (--data) as numbers, before their text: a tuple\n"
            "(pinion, wheel) of dicts with 'left' and 'right' (the two sides of each tooth, float64\n"
            "arrays of teeth x lamellas x points x 2, mm, in the frame of the data file), 'segments'\n"
            "(the curve of each point: see SEGMENTS), 'z' (each lamella's height) and 'teeth' (each\n"
            "block's number). A gear not drawn has no teeth. Raises gerolan.Refused where the data\n"
            "file is refused (more than 200 teeth of a gear).")
        .def(
            "section",
            [](const ScriptPair& pair, int gear, std::optional<py::object> tolerance) {
                std::optional<std::string> text;
                // The tolerance is turned into text while the GIL is held. Without one, or with
                // None, the optional stays empty and no text is passed on, which is not the same
                // as passing an empty text.
                if (tolerance && !tolerance->is_none()) text = typedText(*tolerance);
                std::optional<Refusal> refusal;
                const GearSection section = withoutGil([&] { return pair.section(gearNumber(gear), text, refusal); });
                raiseIfRefused(refusal);
                return sectionObject(section);
            },
            py::arg("gear"), py::arg("tolerance") = py::none(),
            "The closed outline of the gear (1 the pinion, 2 the wheel) as the DXF draws it, every\n"
            "tooth placed: a dict with 'points' (N x 2, mm, the polyline's vertices without repeating\n"
            "the first), 'kinds' and 'teeth' (the piece and tooth of each vertex: see PIECES),\n"
            "'centre', 'rim_diameter' (an internal wheel's rim circle), 'tolerance' and\n"
            "'chord_deviation'. tolerance is typed as exportTolerance first. Raises gerolan.Refused\n"
            "where the DXF refuses the pair.")
        .def(
            "circles",
            [](const ScriptPair& pair, int gear) {
                std::optional<Refusal> refusal;
                const std::vector<SectionCircle> circles =
                    withoutGil([&] { return pair.circles(gearNumber(gear), refusal); });
                raiseIfRefused(refusal);
                py::dict out;
                // The names become the keys of the dict in the order the circles arrive. If two
                // circles had the same name, the later diameter would replace the earlier one.
                for (const SectionCircle& circle : circles) out[py::str(circle.name)] = circle.diameter;
                return out;
            },
            py::arg("gear"),
            "The circles of the DXF's circle layer of the gear (reference, base, tip, root, form): a\n"
            "dict of their names and diameters in mm.")
        .def(
            "save_data",
            [](const ScriptPair& pair, const std::string& path) {
                std::optional<WriteFailure> failure;
                // The path is already a std::string, so nothing in the call needs Python. A
                // refusal comes back as the result and a write failure through the reference; both
                // are examined after the GIL has been taken back. The other save methods work the
                // same way.
                const auto refusal = withoutGil([&] { return pair.saveData(path, failure); });
                raiseIfFailed(refusal, failure);
            },
            py::arg("path"),
            "Writes the data file of the displayed position as --data does (its first line is path).\n"
            "Saved atomically; OSError with the reason when it cannot be written, gerolan.Refused for\n"
            "more than 200 teeth of a gear.")
        .def(
            "save_dxf",
            [](const ScriptPair& pair, const std::string& path) {
                std::optional<WriteFailure> failure;
                const auto refusal = withoutGil([&] { return pair.saveDxf(path, failure); });
                raiseIfFailed(refusal, failure);
            },
            py::arg("path"),
            "Writes both gears' sections as DXF R12, as --dxf does; OSError with the reason (a gear that\n"
            "cannot be exported, a file that cannot be written) when nothing was written.")
        .def(
            "save_step",
            [](const ScriptPair& pair, const std::string& path) {
                std::optional<WriteFailure> failure;
                const auto refusal = withoutGil([&] { return pair.saveStep(path, failure); });
                raiseIfFailed(refusal, failure);
            },
            py::arg("path"), "Writes both gears as solids in a STEP file (AP214), as --step does; OSError as save_dxf.")
        .def(
            "save_pdf",
            [](const ScriptPair& pair, const std::string& path, const std::string& design) {
                std::optional<WriteFailure> failure;
                const auto refusal = withoutGil([&] { return pair.savePdf(path, design, failure); });
                raiseIfFailed(refusal, failure);
            },
            py::arg("path"), py::arg("design") = "",
            "Writes the calculation report as --pdf does, headed with the base name of design\n"
            "(\"untitled\" without one); OSError with the reason when it cannot be written.")
        .def(
            "save_picture",
            [](const ScriptPair& pair, const std::string& path, std::optional<py::object> width,
               std::optional<py::object> height, std::optional<py::object> style, std::optional<py::object> frame) {
                std::vector<NamedValue> settings;
                // Adds a setting when the script gave a value and skips None, so a skipped setting
                // is absent from the list and not an empty entry. A call with width=800 alone
                // passes the single entry pictureWidth=800. The texts are made here because
                // typedText needs the GIL.
                const auto add = [&settings](const char* name, const std::optional<py::object>& value) {
                    if (value && !value->is_none()) settings.push_back({name, typedText(*value)});
                };
                add("pictureWidth", width);
                add("pictureHeight", height);
                add("viewStyle", style);
                add("pictureFrame", frame);
                std::optional<WriteFailure> failure;
                const auto refusal = withoutGil([&] { return pair.savePicture(path, settings, failure); });
                raiseIfFailed(refusal, failure);
            },
            py::arg("path"), py::arg("width") = py::none(), py::arg("height") = py::none(),
            py::arg("style") = py::none(), py::arg("frame") = py::none(),
            "Writes the mesh picture as --picture does: a PNG or an SVG by the name's extension, width x\n"
            "height pixels (pictureWidth, pictureHeight), style 'classic' or 'outline' (viewStyle),\n"
            "frame 'window', 'home' or 'mesh' (pictureFrame); None keeps the pair's setting. A setting\n"
            "or size beyond its limits raises gerolan.Refused, a file not written OSError.")
        .def(
            "save_design",
            [](const ScriptPair& pair, const std::string& path) {
                std::optional<WriteFailure> failure;
                const auto refusal = withoutGil([&] { return pair.saveDesign(path, failure); });
                raiseIfFailed(refusal, failure);
            },
            py::arg("path"),
            "Writes every input as a design file, as --save-design does; OSError with the reason when\n"
            "it cannot be written.");

    // The position in the tuple must equal the numeric value of the enumerator, because
    // gearContours stores those values and scripts look them up here. Reordering ContourSegment
    // without this tuple would give the points wrong names and raise no error.
    m.attr("SEGMENTS") = py::make_tuple(segmentName(ContourSegment::Root), segmentName(ContourSegment::Fillet),
                                        segmentName(ContourSegment::Protuberance), segmentName(ContourSegment::Involute),
                                        segmentName(ContourSegment::Chamfer));
    // The same rule holds for PieceKind and the numbers in the 'kinds' array of section().
    m.attr("PIECES") = py::make_tuple(pieceKindName(PieceKind::RootLand), pieceKindName(PieceKind::Fillet),
                                      pieceKindName(PieceKind::Protuberance), pieceKindName(PieceKind::Involute),
                                      pieceKindName(PieceKind::Chamfer), pieceKindName(PieceKind::TipLand));

    m.def(
        "load",
        [](const std::string& path) {
            std::optional<Refusal> refusal;
            std::optional<WriteFailure> failure;
            std::unique_ptr<ScriptPair> pair = withoutGil([&] { return ScriptPair::open(path, refusal, failure); });
            // The check comes before the return, so when opening fails the script gets an
            // exception and never the pointer. On success the unique_ptr passes ownership of the
            // new pair to Python.
            raiseIfFailed(refusal, failure);
            return pair;
        },
        py::arg("path"),
        "The pair of a design file, opened as --load opens it: its entries typed into a fresh start.\n"
        "OSError where the file cannot be read; gerolan.Refused (with the key, the value and the\n"
        "entry's message in reason) for a file or an entry that is refused.");

    m.def(
        "design_map",
        [](const ScriptPair& pair, std::optional<std::pair<py::object, py::object>> x1,
           std::optional<std::pair<py::object, py::object>> x2, std::optional<py::object> nodes) {
            std::vector<NamedValue> settings;
            // Adds the two ends of one axis as separate entries, the lower name first. x1=(-0.5,
            // 1) becomes mapX1Min=-0.5, then mapX1Max=1. The ends are not compared here; a range
            // that cannot be used is reported by the map's frame after the call.
            const auto range = [&settings](const char* low, const char* high,
                                           const std::optional<std::pair<py::object, py::object>>& bounds) {
                if (!bounds) return;
                settings.push_back({low, typedText(bounds->first)});
                settings.push_back({high, typedText(bounds->second)});
            };
            range("mapX1Min", "mapX1Max", x1);
            range("mapX2Min", "mapX2Max", x2);
            // The argument defaults to 201, so leaving it out still types mapNodes=201 over the
            // pair's own setting. A script has to pass nodes=None to keep that setting.
            if (nodes && !nodes->is_none()) settings.push_back({"mapNodes", typedText(*nodes)});
            std::optional<Refusal> refusal;
            double sanMinStar = 0;
            const DesignMap map = withoutGil([&] { return pair.designMap(settings, refusal, sanMinStar); });
            raiseIfRefused(refusal);
            // Two kinds of failure are told apart: a value that was refused has already raised
            // gerolan.Refused above, while values that were accepted one by one but do not make a
            // usable frame raise ValueError with the frame's text. Both checks must come before
            // mapObject, which reads the grid.
            if (!map.frame.problem.empty()) throw py::value_error(map.frame.problem);
            return mapObject(map, sanMinStar);
        },
        py::arg("pair"), py::arg("x1") = py::none(), py::arg("x2") = py::none(), py::arg("nodes") = 201,
        "The design map of the pair as --design-map computes it: x1 across and x2 up over the ranges\n"
        "x1=(min, max) and x2=(min, max) (typed as mapX1Min ... mapX2Max; None keeps the pair's\n"
        "settings) with nodes along each axis (mapNodes). A dict of the settings as resolved, the\n"
        "grid 'x1' and 'x2', 'nodes' (one array per criterion, a row for each x2: NaN where the map\n"
        "file has null), 'boundaries' (lists of k x 2 arrays of [x1, x2] points) and 'summary'.\n"
        "A value refused raises gerolan.Refused, a range that is empty or reversed ValueError.");
}
