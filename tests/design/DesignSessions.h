// Sessions of the program typed from named values, and the comparison of their reports.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "session/PairReport.h"
#include "design/DesignFile.h"
#include "session/EntrySession.h"
#include "session/MemberTable.h"

namespace gerolan {

struct NamedValue {
    std::string name;
    std::string value;
};

// The program started afresh with the values typed in order and the windows closed with OK;
// null when a value was refused (the refusal is added to `failure`).
inline std::unique_ptr<EntrySession> typedSession(const std::vector<NamedValue>& values, std::ostream& err,
                                                std::string* failure = nullptr) {
    auto session = std::make_unique<EntrySession>(err);
    for (const NamedValue& v : values) {
        const Member* member = findMember(v.name);
        if (member == nullptr || !session->apply(*member, v.value)) {
            if (failure) *failure = v.name + "=" + v.value + " refused";
            return nullptr;
        }
    }
    if (!session->finish()) {
        if (failure) *failure = "a window does not close";
        return nullptr;
    }
    return session;
}

// The design of the program's start pair.
inline std::string startDesign() {
    std::ostringstream err;
    const auto session = typedSession({}, err);
    std::string problem;
    return writeDesign(session->state(), problem);
}

// `text` with the first `from` replaced by `to` (a failure where there is none).
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The members whose reports differ, each member's JSON text compared (so -0 is not 0).
inline std::string reportDifferences(const GearPairState& expected, const GearPairState& actual) {
    const auto a = report(expected, {});
    const auto b = report(actual, {});
    std::string differences;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (it.key() == "messages") continue;
        const std::string left = it.value().dump(), right = b.at(it.key()).dump();
        if (left != right) differences += "\n  " + it.key() + ": " + left + " became " + right;
    }
    return differences;
}

} // namespace gerolan
