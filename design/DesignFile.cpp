// The design file: a small JSON document of the entries that reproduce a pair, written and read.
#include "design/DesignFile.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/Global.h"
#include "session/SettingValue.h"

namespace gerolan {

namespace {

using Json = nlohmann::json;

// ---- Writing ----

std::string jsonString(std::string_view text) { return Json(std::string(text)).dump(); }

// A number as JSON: the entry's text, with a negative zero kept as one ("-0" would be read as
// the integer 0).
std::string numberText(const std::string& value) { return value == "-0" ? "-0.0" : value; }

// ---- Reading ----

enum class ValueKind { Number, Name, Other };

// Callers pass only Number or Name; Other is never an expected kind.
std::string_view kindName(ValueKind kind) { return kind == ValueKind::Number ? "a number" : "a name"; }

// The parser's events of a design file. The first problem met is kept and the parse goes on,
// so that a file that is not JSON at all is reported as such; nesting beyond the limit stops
// the parse at once.
class DesignEvents {
public:
    // The text given with ValueKind::Other is never stored: scalar() keeps text only for a Number
    // or a Name, so null, true and false end as a wrong kind.
    bool null() { return scalar(ValueKind::Other, "null"); }
    bool boolean(bool value) { return scalar(ValueKind::Other, value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return scalar(ValueKind::Number, std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return scalar(ValueKind::Number, std::to_string(value)); }
    // The number's text as written in the file is kept rather than the parsed double, so no digit
    // is lost before the entry is read: 0.10 stays "0.10". Integers too large for 64 bits arrive
    // here as well.
    bool number_float(Json::number_float_t, const Json::string_t& text) { return scalar(ValueKind::Number, text); }
    bool string(Json::string_t& text) { return scalar(ValueKind::Name, text); }
    bool binary(Json::binary_t&) { return scalar(ValueKind::Other, {}); }
    bool start_object(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() { return close(); }
    bool key(Json::string_t& name);
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        syntax = e.what();
        return false;
    }

    std::string syntax;        // why the text is not JSON
    bool tooDeep = false;
    // Each stays empty when its key is missing or has a value of the wrong kind; headerProblem()
    // tells the two cases apart by whether a problem was noted.
    std::optional<std::string> format, version;
    bool entriesSeen = false;
    std::string problem;       // the first other problem
    std::vector<DesignEntry> entries;

private:
    bool open(bool object);
    bool close();
    bool scalar(ValueKind kind, const std::string& text);
    // Later problems can be mere consequences of the first. For the document [1, [2]] the outer
    // array is noted; the inner one then finds topKey_ empty and its message about a key "" is
    // dropped.
    void note(std::string text) {
        if (problem.empty()) problem = std::move(text);
    }
    void wrongKind(const std::string& key, std::string_view expected) {
        note("\"" + key + "\" must be " + std::string(expected));
    }

    // Objects and arrays both count: 0 is outside the document, 1 inside the document's object, 2
    // inside a header key's value, normally "entries", and 3 inside the value of a single entry.
    int depth_ = 0;
    bool inEntries_ = false;
    std::string topKey_, entryKey_;
    // The member the latest entry key names, or nullptr when that key is unknown. It is not owned,
    // and it lets scalar() and open() skip the values of unknown keys, which key() has noted
    // already.
    const Member* entryMember_ = nullptr;
    std::set<std::string> topKeys_, entryKeys_;
};

bool DesignEvents::open(bool object) {
    ++depth_;
    // With a limit of 16 the 17th bracket stops the parse. The parser then returns without calling
    // parse_error(), so tooDeep is the only trace of it.
    if (depth_ > kDeepestDesignNesting) {
        tooDeep = true;
        return false;
    }
    if (depth_ == 1 && !object) note("not a Gerolan design file (the document is not an object)");
    // An object or array opening at depth 2 is the value of a header key, and only "entries" may
    // have one. Any other leaves inEntries_ false, so its contents are passed over.
    if (depth_ == 2) {
        if (topKey_ == "entries" && object) inEntries_ = true;
        else wrongKind(topKey_, topKey_ == "entries" ? "an object" : topKey_ == "format" ? "a name" : "a number");
    }
    // Entries are plain values, so an object or array in place of one is reported with the kind
    // its member takes.
    if (depth_ == 3 && inEntries_ && entryMember_)
        wrongKind(entryKey_, kindName(takesName(*entryMember_) ? ValueKind::Name : ValueKind::Number));
    return true;
}

bool DesignEvents::close() {
    // Tested before the decrement: depth 2 here means that the entries object itself is closing,
    // while a value nested inside an entry closes at 3 or more and leaves the flag set.
    if (depth_ == 2) inEntries_ = false;
    --depth_;
    return true;
}

bool DesignEvents::key(Json::string_t& name) {
    if (depth_ == 1) {
        if (!topKeys_.insert(name).second) note("duplicate key \"" + name + "\"");
        if (name != "format" && name != "version" && name != "entries") note("unknown key \"" + name + "\"");
        if (name == "entries") entriesSeen = true;
        topKey_ = name;
    } else if (depth_ == 2 && inEntries_) {
        if (!entryKeys_.insert(name).second) note("duplicate key \"" + name + "\"");
        entryMember_ = findMember(name);
        // A name that the member table has but a design may not hold, such as a picture setting,
        // is treated like an unknown key.
        if (entryMember_ && !designMember(*entryMember_)) entryMember_ = nullptr;
        if (!entryMember_) note("unknown key \"" + name + "\"");
        entryKey_ = name;
    }
    return true;
}

bool DesignEvents::scalar(ValueKind kind, const std::string& text) {
    // A document that is a single value, such as 5, is valid JSON and raises no syntax error.
    if (depth_ == 0) {
        note("not a Gerolan design file (the document is not an object)");
    } else if (depth_ == 1) {
        if (topKey_ == "format") {
            if (kind == ValueKind::Name) format = text;
            else wrongKind(topKey_, "a name");
        } else if (topKey_ == "version") {
            if (kind == ValueKind::Number) version = text;
            else wrongKind(topKey_, "a number");
        } else if (topKey_ == "entries") {
            wrongKind(topKey_, "an object");
        }
    } else if (depth_ == 2 && inEntries_ && entryMember_) {
        const ValueKind expected = takesName(*entryMember_) ? ValueKind::Name : ValueKind::Number;
        // The JSON kind decides, not the text: "z1": "25" is refused although its characters would
        // read as a number.
        if (kind != expected) wrongKind(entryKey_, kindName(expected));
        else entries.push_back({entryMember_, text});
    }
    return true;
}

// The parser's message without its exception tag: "parse error at line 1, column 7: ...".
std::string syntaxMessage(const std::string& what) {
    const std::size_t tagEnd = what.find("] ");
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

std::string versionProblem(const std::string& version) {
    // With version 1 current, 2 is reported as newer, while 0 or a text that gives no whole number
    // is unknown.
    const auto number = readWholeNumber(version);
    if (number && *number == kDesignVersion) return {};
    if (number && *number > kDesignVersion)
        return "version " + version + " is newer than this program reads (" + std::to_string(kDesignVersion) + ")";
    return "unknown version " + version;
}

// Judges format and version ahead of the other problems, so that a file of a newer version with
// keys unknown here is reported as newer, not for those keys.
std::string headerProblem(const DesignEvents& events) {
    // A header key of the wrong kind is reported as such.
    if (!events.format) return events.problem.empty() ? "not a Gerolan design file (no \"format\")" : events.problem;
    if (*events.format != kDesignFormat) return "not a Gerolan design file (format " + jsonString(*events.format) + ")";
    if (!events.version) return events.problem.empty() ? "missing key \"version\"" : events.problem;
    return versionProblem(*events.version);
}

// Members are compared by address, so both pointers must come from the same table. Duplicate keys
// were refused earlier, so the first match is the only one.
const DesignEntry* entryOf(const std::vector<DesignEntry>& entries, const Member* member) {
    for (const DesignEntry& entry : entries)
        if (entry.member == member) return &entry;
    return nullptr;
}

// Every member of the design is there, and the cutter's only for an internal pair.
std::string membersProblem(const std::vector<DesignEntry>& entries) {
    // The sign of z2 decides which members are required: -60 makes the pair internal and demands
    // the cutter's, while 60 forbids them. A missing or unreadable z2 counts as external.
    const DesignEntry* wheelTeeth = entryOf(entries, findMember("z2"));
    const auto z2 = wheelTeeth ? readNumber(wheelTeeth->value) : std::nullopt;
    const bool internalPair = z2 && *z2 < 0;
    for (const Member* member : designMembers(internalPair))
        if (!entryOf(entries, member) && !keptAtStartWhenMissing(*member)) return "missing key \"" + member->name + "\"";
    if (internalPair) return {};
    for (const DesignEntry& entry : entries)
        if (cutterMember(*entry.member))
            return "\"" + entry.member->name + "\" belongs to the Fellows cutter of an internal pair (z2 below 0)";
    return {};
}

// Reports the first bad value in file order, with its key and text, as in "z1=...: reason".
std::string valuesProblem(const std::vector<DesignEntry>& entries) {
    for (const DesignEntry& entry : entries) {
        const std::string problem = settingValueProblem(*entry.member, entry.value);
        if (!problem.empty()) return entry.member->name + "=" + entry.value + ": " + problem;
    }
    return {};
}

DesignReading refused(std::string reason) { return {{}, std::move(reason)}; }

} // namespace

std::string writeDesign(const GearPairState& s, std::string& problem) {
    std::string text = "{\n  \"format\": " + jsonString(kDesignFormat) + ",\n  \"version\": " +
                       std::to_string(kDesignVersion) + ",\n  \"entries\": {";
    const std::vector<DesignEntry> entries = designEntries(s);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DesignEntry& entry = entries[i];
        text += i == 0 ? "\n    " : ",\n    ";
        text += jsonString(entry.member->name) + ": ";
        if (takesName(*entry.member)) {
            text += jsonString(entry.value);
        } else if (readNumber(entry.value)) {
            text += numberText(entry.value);
        } else {
            problem = entry.member->name + " is not a finite number (" + entry.value + ")";
            return {};
        }
    }
    return text + "\n  }\n}\n";
}

DesignReading readDesign(std::string_view text) {
    // Checked before any parsing, which bounds the work and memory a file can cost; a text of
    // exactly the limit is still read.
    if (text.size() > kLargestDesignFile)
        return refused("larger than " + std::to_string(kLargestDesignFile / (1024 * 1024)) + " MB");
    // The JSON reader takes a NUL byte for the end of its input and would ignore what follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return refused("not a JSON document: a NUL byte at offset " + std::to_string(nul));
    DesignEvents events;
    Json::sax_parse(text, &events);
    // The order of the checks matters: a stopped parse leaves the events incomplete, so nesting
    // and syntax come before anything that reads them.
    if (events.tooDeep) return refused("nested deeper than " + std::to_string(kDeepestDesignNesting) + " levels");
    if (!events.syntax.empty()) return refused("not a JSON document: " + syntaxMessage(events.syntax));
    if (std::string problem = headerProblem(events); !problem.empty()) return refused(problem);
    // Must precede membersProblem(): an entry with a wrong kind of value was never stored and
    // would otherwise be reported as missing.
    if (!events.problem.empty()) return refused(events.problem);
    if (!events.entriesSeen) return refused("missing key \"entries\"");
    if (std::string problem = membersProblem(events.entries); !problem.empty()) return refused(problem);
    // Values come last, once every entry is known to belong to this kind of pair.
    if (std::string problem = valuesProblem(events.entries); !problem.empty()) return refused(problem);
    return {std::move(events.entries), {}};
}

} // namespace gerolan
