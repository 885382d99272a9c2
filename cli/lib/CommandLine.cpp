// The command line of gerolan-cli: its arguments, its usage text and one whole run.
#include "cli/lib/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>

#include "analysis/DesignMapSettings.h"
#include "analysis/DrawingData.h"
#include "cli/lib/DesignMapFile.h"
#include "session/PairReport.h"
#include "cli/lib/SessionCommands.h"
#include "design/DesignOpen.h"
#include "design/DesignStorage.h"
#include "report/PdfReportFile.h"
#include "save/AtomicFile.h"
#include "session/EntrySession.h"
#include "session/SettingValue.h"
#include "view/PictureFile.h"
#include "view/PictureSettings.h"

namespace gerolan {

namespace {

// NAME=VALUE of one --set; the value's text is judged later by the entry rules, except for
// the boxes (0 or 1) and the choices (their names).
std::optional<Setting> parseSetting(std::string_view text, std::string& problem) {
    // The first equals sign splits the text, so a value may hold further ones: "a=b=c" is the name
    // "a" with the value "b=c". An empty value is passed on to settingValueProblem like any other.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        problem = "--set needs NAME=VALUE, got \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    const std::string_view name = text.substr(0, equals);
    const std::string_view value = text.substr(equals + 1);
    const Member* member = findMember(name);
    // A member that exists in the table but has no way of entry is reported just like a name that
    // does not exist, so the user cannot set it.
    if (member == nullptr || member->entry == MemberEntry::None) {
        problem = "unknown name \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    // The text is assigned whether or not there is a problem, so an empty one here means the value
    // passed.
    problem = settingValueProblem(*member, value);
    if (!problem.empty()) return std::nullopt;
    return Setting{member, std::string(value)};
}

// Collects the members whose entry kind lies from first to last, both included, so the result
// depends on the order in which MemberEntry declares its kinds. Each name brings its own leading
// space, which lets the usage text append the list straight after a colon.
std::string namesOf(MemberEntry first, MemberEntry last) {
    std::string line;
    for (const Member& member : memberTable())
        if (member.entry >= first && member.entry <= last) line += ' ' + spelledEntry(member);
    return line;
}

// The file that an option names, or nullptr for another argument.
std::optional<std::string>* fileOption(Arguments& parsed, std::string_view arg) {
    // The pointer leads into the caller's Arguments: parseArguments stores the file name through
    // it and also compares it to tell which option was met. It is valid only as long as that
    // object is.
    if (arg == "--data") return &parsed.dataFile;
    if (arg == "--dxf") return &parsed.dxfFile;
    if (arg == "--step") return &parsed.stepFile;
    if (arg == "--pdf") return &parsed.pdfFile;
    if (arg == "--picture") return &parsed.pictureFile;
    if (arg == "--design-map") return &parsed.designMapFile;
    if (arg == "--drawing-data") return &parsed.drawingDataFile;
    if (arg == "--load") return &parsed.loadFile;
    if (arg == "--save-design") return &parsed.saveDesignFile;
    return nullptr;
}

} // namespace

// Stops at the first bad argument with its reason in problem. Settings pile up in the order given,
// while a file option given twice keeps its last name. The scan goes on after --help, so "--help
// --foo" is still an error and not a request for help.
std::optional<Arguments> parseArguments(const std::vector<std::string_view>& args, std::string& problem) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--report") {
            parsed.report = true;
        } else if (std::optional<std::string>* file = fileOption(parsed, arg)) {
            // This has to be tested before the index moves on, or the read below would run past
            // the end. The following argument is taken as the name whatever it looks like: "--pdf
            // --report" names a file "--report" and asks for no report.
            if (i + 1 == args.size()) {
                problem = std::string(arg) + " needs FILE";
                return std::nullopt;
            }
            *file = std::string(args[++i]);
            // Turning away a name without a known picture format here is what allows writePicture
            // to dereference the format without a test of its own.
            if (file == &parsed.pictureFile && !pictureFormatOfName(**file)) {
                problem = "--picture needs FILE.png or FILE.svg, got \"" + **file + "\"";
                return std::nullopt;
            }
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--set") {
            if (i + 1 == args.size()) {
                problem = "--set needs NAME=VALUE";
                return std::nullopt;
            }
            // The value is consumed together with its option by advancing the index; parseSetting
            // has already filled problem when it returns nothing.
            const auto setting = parseSetting(args[++i], problem);
            if (!setting) return std::nullopt;
            parsed.settings.push_back(*setting);
        } else {
            problem = "unknown argument \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
    }
    return parsed;
}

// The lists of names are built from the member table at each call, so a member added there under
// one of these entry kinds appears in the help without a change here. The prose between them is
// fixed and has to be kept in step by hand.
std::string usageText() {
    return "usage: gerolan-cli [--load FILE] [--set NAME=VALUE]... [--save-design FILE] [--report]\n"
           "                  [--data FILE] [--dxf FILE] [--step FILE] [--pdf FILE] [--design-map FILE]\n"
           "                  [--picture FILE.png|FILE.svg] [--drawing-data FILE.csv]\n"
           "\n"
           "Each value is typed into its window's field and the field is left (a box is clicked),\n"
           "in the order given, with the program's checks, messages and coupled updates.\n"
           "\n"
           "Main window:" + namesOf(MemberEntry::MainField, MemberEntry::MainField) + "\n"
           "Tools window (closed with OK at the end):" +
           namesOf(MemberEntry::ToolsField, MemberEntry::ToolsCheckBox) + "\n"
           "Fellow cutter window of an internal pair (closed with OK at the end):" +
           namesOf(MemberEntry::FellowField, MemberEntry::FellowCheckBox) + "\n"
           "Backlash window, as picked when a later jn opens it:" +
           namesOf(MemberEntry::BacklashChoice, MemberEntry::BacklashChoice) + "\n"
           "Starting position window (nLam above 0 selects the space task):" +
           namesOf(MemberEntry::StartPosition, MemberEntry::StartPosition) + "\n"
           "Exports and results (0 chooses by the rule: rimDiameter2 |df2| + 6 mn, k teeth spanned,\n"
           "DM ball diameter; exportTolerance, mm from 0.000001 to 0.1, how far the DXF and STEP\n"
           "curves may stand from the tooth's; the allowances in mm of the normal tooth thickness of\n"
           "each gear, upper Asne and lower Asni, and of the centre distance, upper Aae and lower Aai):" + namesOf(MemberEntry::Setting, MemberEntry::Setting) + "\n"
           "Picture (--picture, and the style of the report's picture):" +
           namesOf(MemberEntry::PictureSetting, MemberEntry::PictureSetting) + "\n"
           "\n"
           "--load FILE opens a design file before the settings: its entries are typed in the same\n"
           "way, and a file with an entry that is refused changes nothing and stops the run.\n"
           "--save-design FILE writes every input, after the settings, as a design file.\n"
           "--report prints every member of the pair and the messages shown as one JSON object.\n"
           "--data FILE writes the tooth-contour data file of the displayed position, as the Data\n"
           "button does; its first line is FILE as given.\n"
           "--dxf FILE writes both gears, all their teeth, as closed outlines (DXF R12); --step FILE\n"
           "writes them as solids across the facewidth (STEP AP214). Both follow every --set.\n"
           "--pdf FILE writes the calculation report (A4), headed with the --load FILE's name: the gear\n"
           "pair, both gears, their tools, every setting, the pictures for paper and the messages of\n"
           "the recompute, each quantity in words with its symbol and unit.\n"
           "--picture FILE writes the mesh picture as the main window shows it: a PNG image or an SVG\n"
           "drawing of pictureWidth x pictureHeight pixels (657 x 534, the paint box's size; another\n"
           "size shows the view of a paint box resized to it), in the style viewStyle: classic (the\n"
           "contour points as dots) or outline (each tooth a closed line, with a legend and a scale),\n"
           "framed by pictureFrame: window (the view as the window has it), home (the view that Home\n"
           "gives) or mesh (the zone of contact, about three teeth of the smaller gear across).\n"
           "--design-map FILE writes the design map of the pair (x1 across, x2 up) as JSON: every node's\n"
           "criteria and the boundaries, over mapX1Min..mapX1Max, mapX2Min..mapX2Max (both 0: x +- 1)\n"
           "with mapNodes per axis (0: 201); sanMin* sets the least tip thickness.\n"
           "--drawing-data FILE writes the data table of the gears' drawings as CSV: a header line, then\n"
           "one row per quantity with its words, symbol, unit and the pinion's and the wheel's values;\n"
           "the tooth thickness and its allowances Asne1 Asni1 Asne2 Asni2, the span measurement and the\n"
           "dimension over balls at both thicknesses, the centre distance and its allowances Aae Aai.\n"
           "Exit status: 0 done; 1 a data file, an export or the report could not be written; 2 a value\n"
           "was refused or the command line is malformed; 3 done, but the program showed error\n"
           "or warning messages on the way.\n";
}

namespace {

// Errors and warnings count alike; a message with any other caption does not affect the exit
// status.
bool errorShown(const std::vector<std::pair<std::string, std::string>>& messages) {
    for (const auto& [caption, text] : messages)
        if (caption == kErrorCaption || caption == kWarningCaption) return true;
    return false;
}

// The report on `out`; false, with the system's reason on `err`, when it could not be written.
bool writeReport(const EntrySession& session, std::ostream& out, std::ostream& err) {
    // Cleared first, because a successful write need not reset errno and an old value would then
    // be reported as the cause of this failure.
    errno = 0;
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw on them and the report would be lost.
    out << report(session.state(), session.view().messages())
               .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
    // Output may still sit in the stream's buffer, so a full disk or a closed pipe can show up
    // only at the flush; the state is tested after it.
    out.flush();
    if (out) return true;
    // Copied before anything is written to err, since that output may itself change errno.
    const int error = errno;
    err << "gerolan-cli: the report could not be written: "
        << (error != 0 ? std::strerror(error) : "output error") << '\n';
    return false;
}

// The program's start, or the design it opens; nothing, with the reason on `err`, when the
// design is refused. The messages of the opening are shown only once it is accepted.
std::unique_ptr<EntrySession> startSession(const Arguments& parsed, std::ostream& err) {
    if (!parsed.loadFile) return std::make_unique<EntrySession>(err);
    // Holds back the messages of the opening. When the design is refused they are dropped and only
    // the refusal is printed.
    std::ostringstream shown;
    DesignOpening opening = openDesignFile(*parsed.loadFile, shown);
    if (!opening.session) {
        err << "gerolan-cli: " << *parsed.loadFile << ": " << opening.refusal << '\n';
        return nullptr;
    }
    err << shown.str();
    // The buffer is local to this function, so the session has to be pointed at err before it is
    // handed out. The held messages are printed just before that, which keeps them ahead of those
    // that the settings raise.
    opening.session->writeMessagesTo(err);
    return std::move(opening.session);
}

bool saveDesignOf(const EntrySession& session, const std::string& path, std::ostream& err) {
    std::string problem;
    if (saveDesign(session.state(), path, problem)) return true;
    err << "gerolan-cli: " << problem << '\n';
    return false;
}

bool writeDesignMap(const GearPairState& s, const std::string& path, std::ostream& err) {
    std::string problem;
    if (saveDesignMap(s, path, problem)) return true;
    err << "gerolan-cli: " << problem << '\n';
    return false;
}

// The picture's size as the settings left it can be made; false, with the reason on `err`, when not.
bool pictureSizeAccepted(const GearPairState& s, std::ostream& err) {
    // The size is judged from the state after all settings, not as each one is entered, so width
    // and height are looked at together in their final values.
    const std::string problem = pictureSizeProblem(s.pictureWidth, s.pictureHeight);
    if (problem.empty()) return true;
    err << "gerolan-cli: refused: " << problem << '\n';
    return false;
}

bool writeDrawingData(const GearPairState& s, const std::string& path, std::ostream& err) {
    // An empty text from saveWholeText means success, the same convention as for the picture and
    // the PDF report; the design and the design map return a bool and fill a problem text instead.
    const std::string problem = saveWholeText(path, drawingDataCsv(drawingData(s)), "drawing data");
    if (problem.empty()) return true;
    err << "gerolan-cli: " << problem << '\n';
    return false;
}

// The mesh picture; false, with its reason as an error message, when it was not written.
bool writePicture(const GearPairState& s, const std::string& path, std::ostream& err) {
    // The dereference relies on parseArguments having accepted this same name; a caller with an
    // unchecked path has to test the format first.
    const std::string reason = savePictureOfSettings(s, path, *pictureFormatOfName(path));
    if (reason.empty()) return true;
    err << kErrorCaption << ": " << reason << '\n';
    return false;
}

// The printable report, headed with the name of the design opened ("untitled" without one);
// false, with its reason as an error message, when it was not written.
bool writePdf(const GearPairState& s, const std::optional<std::string>& designFile, const std::string& path,
              std::ostream& err) {
    // Without --load the header receives an empty name. A design given only through --save-design
    // does not head the report.
    const std::string reason = savePdfReport(s, reportHeaderNow(designFile.value_or("")), path);
    if (reason.empty()) return true;
    err << kErrorCaption << ": " << reason << '\n';
    return false;
}

// Every output that can be refused is checked before the first one is written, so that a run
// that ends in a refusal leaves every file as it was: the status to end with, 0 when all may go.
int outputsRefused(const Arguments& parsed, EntrySession& session, std::ostream& err) {
    // Reads the session's state, so it belongs after finish(), when the closing OKs have had their
    // effect. Only outputs that were asked for are checked: an unsuitable picture size does not
    // stop a run without --picture.
    if (parsed.pictureFile && !pictureSizeAccepted(session.state(), err)) return kExitRefused;
    if (parsed.dataFile && !dataFileAccepted(session)) return kExitRefused;
    if (parsed.designMapFile) {
        // The frame is worked out here just for its problem text. A map that cannot be framed ends
        // the run with kExitWriteFailed, whereas the picture and the data file end it with
        // kExitRefused.
        const std::string problem = mapFrame(session.state()).problem;
        if (!problem.empty()) {
            err << "gerolan-cli: " << *parsed.designMapFile << ": " << problem << '\n';
            return kExitWriteFailed;
        }
    }
    return 0;
}

} // namespace

// Runs in fixed stages: parse, open, apply the settings, close the windows, check the outputs,
// write them, report. Each stage returns at its first failure, and no output file is written
// before the checks are through. The order of the options on the command line matters only among
// the --set values; the outputs follow the order below.
int runCli(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    std::string problem;
    const auto parsed = parseArguments(args, problem);
    if (!parsed) {
        // The usage goes to err here but to out for --help, so that a malformed call leaves
        // nothing on the output where a caller may expect the JSON report.
        err << "gerolan-cli: " << problem << "\n\n" << usageText();
        return kExitRefused;
    }
    if (parsed->help) {
        out << usageText();
        return 0;
    }
    std::unique_ptr<EntrySession> opened = startSession(*parsed, err);
    if (!opened) return kExitRefused;
    EntrySession& session = *opened;
    // A later setting acts on the state that the earlier ones left, so the order must be kept. The
    // first refused value ends the run, and the settings after it are not tried.
    for (const Setting& setting : parsed->settings) {
        if (!session.apply(*setting.member, setting.value)) {
            err << "gerolan-cli: refused: " << setting.member->name << '=' << setting.value;
            if (!session.refusalReason().empty()) err << ": " << session.refusalReason();
            err << '\n';
            return kExitRefused;
        }
    }
    // The closing OKs may still fail or change the pair, so this comes after the last setting and
    // before any output reads the state.
    if (!session.finish()) return kExitRefused;
    if (const int refused = outputsRefused(*parsed, session, err); refused != 0) return refused;
    // From here on files are written one after another, and a failure does not undo those before
    // it: if the STEP export fails, the saved design, the data file and the DXF file remain and
    // the later outputs are skipped.
    if (parsed->saveDesignFile && !saveDesignOf(session, *parsed->saveDesignFile, err)) return kExitWriteFailed;
    if (parsed->dataFile) {
        // The status is passed on as it is, because this command tells a refusal from a failed
        // save; the exports below give only success or failure.
        const int status = saveData(session, *parsed->dataFile);
        if (status != 0) return status;
    }
    if (parsed->dxfFile && !exportDxf(session, *parsed->dxfFile)) return kExitWriteFailed;
    if (parsed->stepFile && !exportStep(session, *parsed->stepFile)) return kExitWriteFailed;
    if (parsed->pdfFile && !writePdf(session.state(), parsed->loadFile, *parsed->pdfFile, err)) return kExitWriteFailed;
    if (parsed->designMapFile && !writeDesignMap(session.state(), *parsed->designMapFile, err)) return kExitWriteFailed;
    if (parsed->pictureFile && !writePicture(session.state(), *parsed->pictureFile, err)) return kExitWriteFailed;
    if (parsed->drawingDataFile && !writeDrawingData(session.state(), *parsed->drawingDataFile, err))
        return kExitWriteFailed;
    // Comes last so that the messages in the JSON include those the session showed during the
    // exports. When an earlier output fails, no report is printed.
    if (parsed->report && !writeReport(session, out, err)) return kExitWriteFailed;
    // Everything asked for has been done at this point; messages on the way only change the status
    // from 0 to kExitWithErrorMessages.
    return errorShown(session.view().messages()) ? kExitWithErrorMessages : 0;
}

} // namespace gerolan
