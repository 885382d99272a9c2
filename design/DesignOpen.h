// Opening a design: its entries typed into a fresh start of the program, kept only when every
// one of them was accepted.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignOrder.h"
#include "session/EntrySession.h"

namespace gerolan {

// The program as the design left it, with the windows its entries opened closed by their OK;
// or, with no session, why the design was refused ("x1=0.9: Sum of Addendum Modification ...").
// The state in use before the opening is never touched: the caller swaps the session in.
struct DesignOpening {
    std::unique_ptr<EntrySession> session;
    std::string refusal;
};

// Starts the program afresh and applies the entries in order, exactly as typing them; the
// messages shown go to `messages`. A refused entry names its key, its value and the entry's own
// message (or why it was refused without one).
DesignOpening openDesign(const std::vector<DesignEntry>& entries, std::ostream& messages);
// The design file's text read and opened.
DesignOpening openDesignText(std::string_view text, std::ostream& messages);
// The design file at `path` read (refused when it cannot be read or is larger than the
// limit) and opened.
DesignOpening openDesignFile(const std::string& path, std::ostream& messages);

} // namespace gerolan
