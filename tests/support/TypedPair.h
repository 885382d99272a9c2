// Test support: a pair typed in through the entry rules, as the command line types it.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "session/EntrySession.h"
#include "session/MemberTable.h"

namespace gerolan {

using Settings = std::vector<std::pair<std::string, std::string>>;

// A session that has applied `settings` in order and closed its windows with their OK;
// `accepted` when every one was taken. The messages shown go to `err`.
struct TypedPair {
    std::ostringstream err;
    std::unique_ptr<EntrySession> session = std::make_unique<EntrySession>(err);
    bool accepted = true;

    explicit TypedPair(const Settings& settings) {
        for (const auto& [name, value] : settings) {
            const Member* member = findMember(name);
            if (member == nullptr || !session->apply(*member, value)) {
                accepted = false;
                return;
            }
        }
        accepted = session->finish();
    }
    const GearPairState& state() const { return session->state(); }
};

} // namespace gerolan
