// The pair of a script: entries typed as the command line types them, all or nothing, and the
// outputs made on a copy whose windows are closed, as the command line makes them.
#include "python/ScriptPair.h"

#include "cad/CadCommands.h"
#include "cad/GearOutline.h"
#include "cad/PairSections.h"
#include "cad/RimDiameter.h"
#include "datafile/DataFileSave.h"
#include "design/DesignOpen.h"
#include "design/DesignStorage.h"
#include "report/PdfReportFile.h"
#include "session/PairReport.h"
#include "session/SettingValue.h"
#include "view/PictureFile.h"
#include "view/PictureSettings.h"

namespace gerolan {

namespace {

// Lets a script change one gear pair and take outputs from it, also from several threads. Changes
// go through set(), which types entries into the shared session under the mutex and puts a copy
// back when one is refused. The outputs leave that session alone: each copies it under the mutex,
// finishes the copy, may type more entries into it, and computes or writes from it. A refusal says
// why the pair or an entry was not accepted, a write failure why a file was not read or written.
constexpr const char* kNoMeshToSave = "The last entry was refused: there is no mesh to save.";

Messages messagesSince(const EntrySession& session, std::size_t first) {
    const Messages& all = session.view().messages();
    // A start beyond the list is cut back to its end and gives an empty result. With 5 messages
    // and first = 3 the last two come back.
    return Messages(all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end());
}

// The text of the last message shown since `first`, or `otherwise` when none was shown.
std::string lastMessageSince(const EntrySession& session, std::size_t first, const std::string& otherwise) {
    const Messages shown = messagesSince(session, first);
    return shown.empty() ? otherwise : shown.back().second;
}

// A refusal that is the pair's as a whole rather than one entry's.
Refusal pairRefusal(const EntrySession& session, std::size_t first, std::string reason) {
    return Refusal{{}, {}, std::move(reason), messagesSince(session, first)};
}

} // namespace

// The session is given the stream, so the stream must exist first and go last; the struct
// therefore declares discard ahead of session.
ScriptPair::OwnSession::OwnSession() : session(std::make_unique<EntrySession>(discard)) {}
ScriptPair::OwnSession::OwnSession(const EntrySession& from) : session(std::make_unique<EntrySession>(from, discard)) {}

ScriptPair::ScriptPair() = default;
ScriptPair::ScriptPair(const EntrySession& session) : own_(session) {}
// The temporary lock lives until the delegated constructor has returned, so the other pair's
// session cannot change while it is copied. The new pair has a mutex of its own.
ScriptPair::ScriptPair(const ScriptPair& other) : ScriptPair(other, std::scoped_lock(other.mutex_)) {}
ScriptPair::ScriptPair(const ScriptPair& other, const std::scoped_lock<std::mutex>&) : own_(*other.own_.session) {}

std::unique_ptr<ScriptPair> ScriptPair::open(const std::string& path, std::optional<Refusal>& refusal,
                                             std::optional<WriteFailure>& failure) {
    std::string problem;
    const auto text = loadDesignText(path, problem);
    if (!text) {
        failure = WriteFailure{problem};
        return nullptr;
    }
    std::ostream discard(nullptr);
    const DesignOpening opening = openDesignText(*text, discard);
    if (!opening.session) {
        refusal = Refusal{{}, {}, opening.refusal, {}};
        return nullptr;
    }
    // The opened session was given the stream local to this call, so it is not handed out; the new
    // pair holds a copy bound to its own stream.
    return std::make_unique<ScriptPair>(*opening.session);
}

std::optional<Refusal> ScriptPair::typeInto(EntrySession& session, const std::vector<NamedValue>& entries) {
    const std::size_t first = session.view().messages().size();
    for (const NamedValue& entry : entries) {
        // Name and value are checked before apply(), so an unknown name or a malformed value does
        // not reach the session. Entries earlier in the list stay applied; the callers undo them,
        // set() from its saved copy and the outputs by dropping theirs.
        const Member* member = findMember(entry.name);
        if (member == nullptr || member->entry == MemberEntry::None)
            return Refusal{entry.name, entry.value, "unknown name \"" + entry.name + "\"", {}};
        if (std::string problem = settingValueProblem(*member, entry.value); !problem.empty())
            return Refusal{entry.name, entry.value, std::move(problem), {}};
        if (!session.apply(*member, entry.value))
            return Refusal{entry.name, entry.value, session.refusalReason(), messagesSince(session, first)};
    }
    return std::nullopt;
}

std::optional<Refusal> ScriptPair::set(const std::vector<NamedValue>& entries) {
    const std::scoped_lock lock(mutex_);
    // Taken before the first entry because typeInto() stops midway: when the second of three
    // entries is refused, the first is already in the session. The restored session is built on
    // own_.discard, since the stream inside before ends with this call.
    const OwnSession before(*own_.session);
    std::optional<Refusal> refusal = typeInto(*own_.session, entries);
    if (refusal) own_.session = std::make_unique<EntrySession>(*before.session, own_.discard);
    return refusal;
}

Messages ScriptPair::messages() const {
    const std::scoped_lock lock(mutex_);
    return own_.session->view().messages();
}

std::optional<Refusal> ScriptPair::finishedCopy(OwnSession& out) const {
    {
        // The mutex is held for the copying alone. finish() and the work on the result run without
        // it, so a long export does not keep set() waiting.
        const std::scoped_lock lock(mutex_);
        out.session = std::make_unique<EntrySession>(*own_.session, out.discard);
    }
    const std::size_t first = out.session->view().messages().size();
    if (out.session->finish()) return std::nullopt;
    return pairRefusal(*out.session, first, out.session->refusalReason());
}

std::optional<Refusal> ScriptPair::finishedCopyWith(const std::vector<NamedValue>& entries, OwnSession& out) const {
    // Finishing comes first, so the extra entries are typed into a pair already accepted, and no
    // second finish() follows them.
    if (auto refusal = finishedCopy(out)) return refusal;
    return typeInto(*out.session, entries);
}

nlohmann::ordered_json ScriptPair::report(std::optional<Refusal>& refusal) const {
    OwnSession copy;
    refusal = finishedCopy(copy);
    if (refusal) return {};
    // The qualified name is needed, since inside the class a plain report means this member.
    return gerolan::report(copy.session->state(), copy.session->view().messages());
}

ContourPoints ScriptPair::contours(std::optional<Refusal>& refusal) const {
    OwnSession copy;
    refusal = finishedCopy(copy);
    if (refusal) return {};
    GearPairState& s = copy.session->pairForCommands();
    const std::size_t first = copy.session->view().messages().size();
    // The teeth check gives its reason as a message, so the count is taken just before it and the
    // last message since then becomes the refusal's text.
    if (!checkTeethForSaving(s)) refusal = pairRefusal(*copy.session, first, lastMessageSince(*copy.session, first, ""));
    else if (s.inputError == 1) refusal = pairRefusal(*copy.session, first, kNoMeshToSave);
    if (refusal) return {};
    return contourPoints(s);
}

GearSection ScriptPair::section(int gear, const std::optional<std::string>& tolerance,
                                std::optional<Refusal>& refusal) const {
    OwnSession copy;
    std::vector<NamedValue> entries;
    if (tolerance) entries.push_back({"exportTolerance", *tolerance});
    refusal = finishedCopyWith(entries, copy);
    if (refusal) return {};
    const GearPairState& s = copy.session->state();
    PairSections sections = pairSections(s, rimDiameterInForce(s));
    if (!sections.refusal.empty()) {
        refusal = pairRefusal(*copy.session, copy.session->view().messages().size(), sections.refusal);
        return {};
    }
    // Both sections have been made and one is moved out: 1 picks the pinion, any other number the
    // wheel.
    return gear == 1 ? std::move(sections.pinion) : std::move(sections.wheel);
}

std::vector<SectionCircle> ScriptPair::circles(int gear, std::optional<Refusal>& refusal) const {
    OwnSession copy;
    refusal = finishedCopy(copy);
    if (refusal) return {};
    const GearPairState& s = copy.session->state();
    return gearSection(s, gear, rimDiameterInForce(s)).circles;
}

DesignMap ScriptPair::designMap(const std::vector<NamedValue>& settings, std::optional<Refusal>& refusal,
                                double& sanMinStar) const {
    OwnSession copy;
    refusal = finishedCopyWith(settings, copy);
    if (refusal) return {};
    // Read after the settings are typed, so a factor among them is the one returned. On a refusal
    // the caller's variable keeps its old value.
    sanMinStar = copy.session->state().sanMinStar;
    return computeDesignMap(copy.session->state(), MapRun{});
}

std::optional<Refusal> ScriptPair::written(OwnSession& copy, std::size_t first, bool written,
                                           std::optional<WriteFailure>& failure) {
    // The callers run their export as an argument of this call, so its messages are already there
    // to search. The return is empty in both cases; only failure tells the outcome, and it is not
    // cleared on success, so it should come in empty.
    if (!written) failure = WriteFailure{lastMessageSince(*copy.session, first, "the file has not been written")};
    return std::nullopt;
}

std::optional<Refusal> ScriptPair::saveData(const std::string& path, std::optional<WriteFailure>& failure) const {
    OwnSession copy;
    if (auto refusal = finishedCopy(copy)) return refusal;
    GearPairState& s = copy.session->pairForCommands();
    const std::size_t first = copy.session->view().messages().size();
    if (!checkTeethForSaving(s)) return pairRefusal(*copy.session, first, lastMessageSince(*copy.session, first, ""));
    if (s.inputError == 1) {
        failure = WriteFailure{kNoMeshToSave};
        return std::nullopt;
    }
    return written(copy, first, saveDataFile(s, path, path), failure);
}

std::optional<Refusal> ScriptPair::saveDxf(const std::string& path, std::optional<WriteFailure>& failure) const {
    OwnSession copy;
    if (auto refusal = finishedCopy(copy)) return refusal;
    const std::size_t first = copy.session->view().messages().size();
    return written(copy, first, runDxfExport(copy.session->pairForCommands(), path), failure);
}

std::optional<Refusal> ScriptPair::saveStep(const std::string& path, std::optional<WriteFailure>& failure) const {
    OwnSession copy;
    if (auto refusal = finishedCopy(copy)) return refusal;
    const std::size_t first = copy.session->view().messages().size();
    return written(copy, first, runStepExport(copy.session->pairForCommands(), path), failure);
}

std::optional<Refusal> ScriptPair::savePdf(const std::string& path, const std::string& designName,
                                           std::optional<WriteFailure>& failure) const {
    OwnSession copy;
    if (auto refusal = finishedCopy(copy)) return refusal;
    const std::string reason = savePdfReport(copy.session->state(), reportHeaderNow(designName), path);
    if (!reason.empty()) failure = WriteFailure{reason};
    return std::nullopt;
}

std::optional<Refusal> ScriptPair::savePicture(const std::string& path, const std::vector<NamedValue>& settings,
                                               std::optional<WriteFailure>& failure) const {
    OwnSession copy;
    if (auto refusal = finishedCopyWith(settings, copy)) return refusal;
    const GearPairState& s = copy.session->state();
    const std::size_t first = copy.session->view().messages().size();
    // Size and file name are checked before the picture is made, and after the settings are typed,
    // so a size given among them is the one tested.
    if (std::string problem = pictureSizeProblem(s.pictureWidth, s.pictureHeight); !problem.empty())
        return pairRefusal(*copy.session, first, std::move(problem));
    const auto format = pictureFormatOfName(path);
    if (!format) return pairRefusal(*copy.session, first, "a picture is FILE.png or FILE.svg, got \"" + path + "\"");
    const std::string reason = savePictureOfSettings(s, path, *format);
    if (!reason.empty()) failure = WriteFailure{reason};
    return std::nullopt;
}

std::optional<Refusal> ScriptPair::saveDesign(const std::string& path, std::optional<WriteFailure>& failure) const {
    OwnSession copy;
    if (auto refusal = finishedCopy(copy)) return refusal;
    std::string problem;
    if (!gerolan::saveDesign(copy.session->state(), path, problem)) failure = WriteFailure{problem};
    return std::nullopt;
}

} // namespace gerolan
