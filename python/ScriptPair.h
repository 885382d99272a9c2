// The pair of a script: a session of named entries typed as the command line types its --set
// values, each call all or nothing, and its outputs made as the command line makes them after
// closing the windows that the entries opened.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/DesignMap.h"
#include "cad/GearSection.h"
#include "datafile/ContourPoints.h"
#include "session/EntrySession.h"

namespace gerolan {

using Messages = std::vector<std::pair<std::string, std::string>>;

// Why a call changed nothing: the entry refused (its name and value, empty for a refusal that is
// not an entry's), the reason as the command line prints it, and the messages shown on the way.
struct Refusal {
    std::string name, value, reason;
    Messages messages;
};

// A file that could not be written, with the reason the program shows.
struct WriteFailure {
    std::string reason;
};

struct NamedValue {
    std::string name, value;
};

class ScriptPair {
public:
    // The program as it starts: the start pair after its first recompute.
    ScriptPair();
    // The pair of a session opened elsewhere (a design file).
    explicit ScriptPair(const EntrySession& session);
    // An independent copy.
    ScriptPair(const ScriptPair& other);
    // The pair of the design file at `path`: nothing, with why, where it cannot be read (a
    // failure) or an entry of it is refused (a refusal).
    static std::unique_ptr<ScriptPair> open(const std::string& path, std::optional<Refusal>& refusal,
                                            std::optional<WriteFailure>& failure);
    ScriptPair& operator=(const ScriptPair&) = delete;

    // Types the values in order; on a refusal the pair is as it was before the call.
    std::optional<Refusal> set(const std::vector<NamedValue>& entries);
    Messages messages() const;

    // The --report object of the pair; a pair whose closing OKs refuse it gives the refusal.
    nlohmann::ordered_json report(std::optional<Refusal>& refusal) const;
    // The data file's points; a refusal where the Data button refuses the pair.
    ContourPoints contours(std::optional<Refusal>& refusal) const;
    // The closed outline of the DXF for the gear, the export tolerance typed first where given.
    GearSection section(int gear, const std::optional<std::string>& tolerance, std::optional<Refusal>& refusal) const;
    // The reference, base, tip, root and form circles of the gear, as the DXF's circle layer has them.
    std::vector<SectionCircle> circles(int gear, std::optional<Refusal>& refusal) const;
    // The design map with the map's settings typed first; `sanMinStar` the least tip thickness it used.
    DesignMap designMap(const std::vector<NamedValue>& settings, std::optional<Refusal>& refusal, double& sanMinStar) const;

    // The files: an empty optional when written, else the refusal or the write failure.
    std::optional<Refusal> saveData(const std::string& path, std::optional<WriteFailure>& failure) const;
    std::optional<Refusal> saveDxf(const std::string& path, std::optional<WriteFailure>& failure) const;
    std::optional<Refusal> saveStep(const std::string& path, std::optional<WriteFailure>& failure) const;
    std::optional<Refusal> savePdf(const std::string& path, const std::string& designName,
                                   std::optional<WriteFailure>& failure) const;
    std::optional<Refusal> savePicture(const std::string& path, const std::vector<NamedValue>& settings,
                                       std::optional<WriteFailure>& failure) const;
    std::optional<Refusal> saveDesign(const std::string& path, std::optional<WriteFailure>& failure) const;

private:
    ScriptPair(const ScriptPair& other, const std::scoped_lock<std::mutex>& otherLocked);
    // A session that owns the stream its messages go to (nowhere: a script reads them from the view).
    struct OwnSession {
        OwnSession();
        explicit OwnSession(const EntrySession& from);
        std::ostream discard{nullptr};
        std::unique_ptr<EntrySession> session;
    };
    // A copy of the pair with its windows closed, as the command line's outputs find it.
    std::optional<Refusal> finishedCopy(OwnSession& out) const;
    // The finished copy with more values typed into it.
    std::optional<Refusal> finishedCopyWith(const std::vector<NamedValue>& entries, OwnSession& out) const;
    static std::optional<Refusal> typeInto(EntrySession& session, const std::vector<NamedValue>& entries);
    // A command's outcome: the failure named by the last message it showed since `first`.
    static std::optional<Refusal> written(OwnSession& copy, std::size_t first, bool written,
                                          std::optional<WriteFailure>& failure);

    mutable std::mutex mutex_;
    OwnSession own_;
};

} // namespace gerolan
