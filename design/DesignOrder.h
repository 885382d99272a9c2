// The entries that reproduce a pair: every input under its command-line name, in the order in
// which typing them through the entry rules gives the pair back.
#pragma once

#include <string>
#include <vector>

#include "core/GearPairState.h"
#include "session/MemberTable.h"

namespace gerolan {

// One value as it is typed into its control (a box's 0 or 1, a choice's name).
struct DesignEntry {
    const Member* member = nullptr;
    std::string value;
};

// True for the members whose value is a name (the backlash choices, the helix hand); the others
// take numbers.
bool takesName(const Member& member);
// True for the members a design may hold: every member with an entry but the picture's settings,
// which belong to the view rather than the pair.
bool designMember(const Member& member);
// The members a design holds, in the order of the member table: every design member, the
// Fellows cutter's only for an internal pair (its window belongs to the internal wheel).
std::vector<const Member*> designMembers(bool internalPair);
// True for the members of the Fellows cutter window.
bool cutterMember(const Member& member);
// True for a member that designs written before it came lack (the export tolerance, the
// allowances): such a design keeps its start value.
bool keptAtStartWhenMissing(const Member& member);

// The entries of the pair in the order that reproduces it. Opening types an entry only where the
// program does not hold its value already, so most of them are placed where the earlier ones
// leave them held:
// - the rotation step follows omega at the z1 of its entry, so omega goes first (at the start
//   pair's z1) or after z1, whichever gives the step held;
// - z1 before z2 (an internal wheel needs at least the pinion's teeth);
// - the basic geometry (mn, betaDeg, alfanDeg), the addendum and clearance factors (one below 0,
//   which only its mating tool's addendum sets, after that tool), and a root rounding that was
//   the last main-window field typed;
// - x1 and x2 with the sum on the safe side of the critical sum first, the zero-backlash ones
//   of a pair with backlash;
// - the counts, the rack tools' shapes (the addendum, which is held already when it follows the
//   mating factors; the crest radius with the root rounding it shares), then their chamfers and
//   protuberances (each box before its fields, as the window shows them), the Fellows cutter
//   (its tip rounding before the box of the fully rounded tip) and the internal wheel's root
//   rounding, which the cutter sets;
// - the backlash window's choices, the typed tip diameters, jn (which opens the backlash window
//   and keeps them), the computed tip diameters (held already), the starting position with the
//   position last, and the settings of the exports and results in the order of the member table, so that a new setting
//   is one line there; of the allowances, each lower one comes before its upper one where it is at
//   or below 0 (both start at 0), after it otherwise, so that neither passes the other as typed.
std::vector<DesignEntry> designEntries(const GearPairState& s);

} // namespace gerolan
