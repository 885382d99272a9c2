// Opening a design: its entries typed into a fresh start of the program, kept only when every
// one of them was accepted.
#include "design/DesignOpen.h"

#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/Global.h"
#include "design/DesignFile.h"
#include "design/DesignStorage.h"

namespace gerolan {

namespace {

// A message box's line breaks as line breaks.
std::string withLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

// Why the entry was refused: the last complaint it raised, or the session's own reason.
std::string refusalMessage(const EntrySession& session, std::size_t messagesBefore) {
    const auto& messages = session.view().messages();
    for (std::size_t i = messages.size(); i > messagesBefore; --i) {
        const auto& [caption, text] = messages[i - 1];
        if (caption == kErrorCaption || caption == kWarningCaption) return withLineBreaks(text);
    }
    if (!session.refusalReason().empty()) return session.refusalReason();
    return "refused by its entry";
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// True when the program already holds the entry's value, so that a user leaves its control
// alone. The backlash window's choices hold nothing until a backlash opens the window.
bool alreadyHeld(const GearPairState& s, const DesignEntry& entry) {
    return std::visit(
        [&](auto member) -> bool {
            const auto& current = s.*member;
            using T = std::decay_t<decltype(current)>;
            if constexpr (std::is_enum_v<T>) {
                return false;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return current == entry.value;
            } else if constexpr (std::is_same_v<T, double>) {
                const auto value = readNumber(entry.value);
                return value && sameBits(*value, current);
            } else {
                const auto value = readWholeNumber(entry.value);
                return value && *value == static_cast<std::int64_t>(current);
            }
        },
        entry.member->pointer);
}

DesignOpening refused(std::string reason) { return {nullptr, std::move(reason)}; }

} // namespace

DesignOpening openDesign(const std::vector<DesignEntry>& entries, std::ostream& messages) {
    auto session = std::make_unique<EntrySession>(messages);
    for (const DesignEntry& entry : entries) {
        if (alreadyHeld(session->state(), entry)) continue;
        const std::size_t before = session->view().messages().size();
        if (!session->restore(*entry.member, entry.value))
            return refused(entry.member->name + "=" + entry.value + ": " + refusalMessage(*session, before));
    }
    const std::size_t before = session->view().messages().size();
    if (!session->finish()) return refused(refusalMessage(*session, before));
    return {std::move(session), {}};
}

DesignOpening openDesignText(std::string_view text, std::ostream& messages) {
    DesignReading reading = readDesign(text);
    if (!reading.refusal.empty()) return refused(std::move(reading.refusal));
    return openDesign(reading.entries, messages);
}

DesignOpening openDesignFile(const std::string& path, std::ostream& messages) {
    std::string problem;
    const auto text = loadDesignText(path, problem);
    if (!text) return refused(std::move(problem));
    return openDesignText(*text, messages);
}

} // namespace gerolan
