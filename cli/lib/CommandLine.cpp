// The command line of gerolan-cli: its arguments, its usage text and one whole run.
#include "cli/lib/CommandLine.h"

#include <cerrno>
#include <cstring>

#include "cli/lib/CliSession.h"
#include "cli/lib/Report.h"

namespace gerolan {

namespace {

bool isCheckBox(const Member& member) {
    return member.entry == MemberEntry::ToolsCheckBox || member.entry == MemberEntry::FellowCheckBox;
}

bool choiceKnown(const Member& member, std::string_view value) {
    if (std::holds_alternative<BacklashMethod GearPairState::*>(member.pointer)) return methodNamed(value).has_value();
    if (std::holds_alternative<Weakening GearPairState::*>(member.pointer)) return weakeningNamed(value).has_value();
    return technologyNamed(value).has_value();
}

// NAME=VALUE of one --set; the value's text is judged later by the entry rules, except for
// the boxes (0 or 1) and the choices (their names).
std::optional<Setting> parseSetting(std::string_view text, std::string& problem) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        problem = "--set needs NAME=VALUE, got \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    const std::string_view name = text.substr(0, equals);
    const std::string_view value = text.substr(equals + 1);
    const Member* member = findMember(name);
    if (member == nullptr || member->entry == MemberEntry::None) {
        problem = "unknown name \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    if (isCheckBox(*member) && value != "0" && value != "1") {
        problem = std::string(name) + " takes 0 or 1";
        return std::nullopt;
    }
    if (member->entry == MemberEntry::BacklashChoice && !choiceKnown(*member, value)) {
        problem = std::string(name) + " takes one of " + choiceNames(*member);
        return std::nullopt;
    }
    if (name == "teethPosition" && (value.size() != 1 || value[0] < '0' || value[0] > '4')) {
        problem = "teethPosition takes 0..4";
        return std::nullopt;
    }
    if (name == "helixHand" && value != "prava" && value != "leva") {
        problem = "helixHand takes prava|leva";
        return std::nullopt;
    }
    return Setting{member, std::string(value)};
}

std::string namesOf(MemberEntry first, MemberEntry last) {
    std::string line;
    for (const Member& member : memberTable()) {
        if (member.entry < first || member.entry > last) continue;
        line += ' ';
        line += member.name;
        if (isCheckBox(member)) line += "=0|1";
        if (member.entry == MemberEntry::BacklashChoice) {
            line += '=';
            line += choiceNames(member);
        }
        if (member.name == "teethPosition") line += "=0..4";
        if (member.name == "helixHand") line += "=prava|leva";
    }
    return line;
}

// The output file that an option names, or nullptr for another argument.
std::optional<std::string>* fileOption(Arguments& parsed, std::string_view arg) {
    if (arg == "--data") return &parsed.dataFile;
    if (arg == "--dxf") return &parsed.dxfFile;
    return nullptr;
}

} // namespace

std::optional<Arguments> parseArguments(const std::vector<std::string_view>& args, std::string& problem) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--report") {
            parsed.report = true;
        } else if (std::optional<std::string>* file = fileOption(parsed, arg)) {
            if (i + 1 == args.size()) {
                problem = std::string(arg) + " needs FILE";
                return std::nullopt;
            }
            *file = std::string(args[++i]);
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--set") {
            if (i + 1 == args.size()) {
                problem = "--set needs NAME=VALUE";
                return std::nullopt;
            }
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

std::string usageText() {
    return "usage: gerolan-cli [--set NAME=VALUE]... [--report] [--data FILE] [--dxf FILE]\n"
           "\n"
           "Each value is typed into its window's field and the field is left (a box is clicked),\n"
           "in the order given, with the program's checks, messages and coupled updates.\n"
           "\n"
           "Main window:" + namesOf(MemberEntry::MainField, MemberEntry::MainField) + "\n"
           "Tools window (closed with OK at the end):" +
           namesOf(MemberEntry::ToolsField, MemberEntry::ToolsCheckBox) + "\n"
           "Fellow cutter window (closed with OK at the end):" +
           namesOf(MemberEntry::FellowField, MemberEntry::FellowCheckBox) + "\n"
           "Backlash window, as picked when a later jn opens it:" +
           namesOf(MemberEntry::BacklashChoice, MemberEntry::BacklashChoice) + "\n"
           "Starting position window (nLam above 0 selects the space task):" +
           namesOf(MemberEntry::StartPosition, MemberEntry::StartPosition) + "\n"
           "Exports and results (0 chooses by the rule: rimDiameter2 |df2| + 6 mn, k teeth spanned,\n"
           "DM ball diameter):" + namesOf(MemberEntry::Setting, MemberEntry::Setting) + "\n"
           "\n"
           "--report prints every member of the pair and the messages shown as one JSON object.\n"
           "--data FILE writes the tooth-contour data file of the displayed position, as the Data\n"
           "button does; its first line is FILE as given.\n"
           "--dxf FILE writes both gears, all their teeth, as closed outlines (DXF R12), after\n"
           "every --set.\n"
           "Exit status: 0 done; 1 a data file, an export or the report could not be written; 2 a value\n"
           "was refused or the command line is malformed; 3 done, but the program showed error\n"
           "or warning messages on the way.\n";
}

namespace {

bool errorShown(const std::vector<std::pair<std::string, std::string>>& messages) {
    for (const auto& [caption, text] : messages)
        if (caption == kErrorCaption || caption == kWarningCaption) return true;
    return false;
}

// The report on `out`; false, with the system's reason on `err`, when it could not be written.
bool writeReport(const CliSession& session, std::ostream& out, std::ostream& err) {
    errno = 0;
    out << report(session.state(), session.view().messages())
               .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
    out.flush();
    if (out) return true;
    const int error = errno;
    err << "gerolan-cli: the report could not be written: "
        << (error != 0 ? std::strerror(error) : "output error") << '\n';
    return false;
}

} // namespace

int runCli(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    std::string problem;
    const auto parsed = parseArguments(args, problem);
    if (!parsed) {
        err << "gerolan-cli: " << problem << "\n\n" << usageText();
        return kExitRefused;
    }
    if (parsed->help) {
        out << usageText();
        return 0;
    }
    CliSession session(err);
    for (const Setting& setting : parsed->settings) {
        if (!session.apply(*setting.member, setting.value)) {
            err << "gerolan-cli: refused: " << setting.member->name << '=' << setting.value;
            if (!session.refusalReason().empty()) err << ": " << session.refusalReason();
            err << '\n';
            return kExitRefused;
        }
    }
    if (!session.finish()) return kExitRefused;
    if (parsed->dataFile) {
        const int status = session.saveData(*parsed->dataFile);
        if (status != 0) return status;
    }
    if (parsed->dxfFile && !session.exportDxf(*parsed->dxfFile)) return kExitWriteFailed;
    if (parsed->report && !writeReport(session, out, err)) return kExitWriteFailed;
    return errorShown(session.view().messages()) ? kExitWithErrorMessages : 0;
}

} // namespace gerolan
