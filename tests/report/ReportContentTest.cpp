// The calculation report's content: every input of the design under its words, the results of both gears, the tools of the pair, and the messages a recompute of the pair shows.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "design/DesignOrder.h"
#include "report/ReportContent.h"
#include "support/TypedPair.h"

#include <algorithm>

namespace gerolan {
namespace {

// Checks what reportContent makes of a pair's state, from pairs built out of typed settings or
// from an edited copy of their state. The helpers walk the tree of sections, tables and rows:
// rowsOf flattens it, rowNamed searches that flat list by the row's words, and headingsOf keeps
// the section order. The row pointers lead into the content itself, so each test holds its content
// in a local while it reads rows.
std::vector<std::string> headingsOf(const ReportContent& content) {
    std::vector<std::string> headings;
    for (const ReportSection& section : content.sections) headings.push_back(section.heading);
    return headings;
}

// Every row of every table, with the number of values its table's columns have.
std::vector<std::pair<const ReportRow*, std::size_t>> rowsOf(const ReportContent& content) {
    // The column count is kept beside each row because a row does not know its table; the first
    // test compares it with the number of values.
    std::vector<std::pair<const ReportRow*, std::size_t>> rows;
    for (const ReportSection& section : content.sections)
        for (const ReportTable& table : section.tables)
            for (const ReportRow& row : table.rows) rows.emplace_back(&row, table.columns.size());
    return rows;
}

const ReportRow* rowNamed(const ReportContent& content, const std::string& quantity) {
    // The first match in report order wins. Null means the row is absent, which the tests of the
    // cutter row rely on.
    for (const auto& [row, columns] : rowsOf(content))
        if (row->quantity == quantity) return row;
    return nullptr;
}

// A pair whose inputs differ from the start's almost everywhere, with a tool's chamfer and protuberance on.
const Settings kTypedEverywhere = {
    {"z1", "19"}, {"z2", "-71"}, {"mn", "3.5"}, {"betaDeg", "11.5"}, {"ha1*", "0.95"}, {"c1*", "0.3"}, {"omega", "2.5"},
    {"np", "7"}, {"n", "13"}, {"drawnTeeth1", "5"}, {"drawnTeeth2", "4"}, {"hFfP01*", "0.65"}, {"chamfer1On", "1"},
    {"alfaKP01Deg", "40"}, {"protub1On", "1"}, {"z0", "31"}, {"x0", "0.15"}, {"facewidth", "27"}, {"nLam", "6"},
    {"helixHand", "leva"}, {"teethPosition", "3"}, {"exportTolerance", "0.002"}, {"k1", "4"}, {"DM1", "6.5"},
    {"sanMin*", "0.25"}, {"mapX1Min", "-0.4"}, {"mapX1Max", "0.7"}, {"mapNodes", "51"}, {"rimDiameter2", "300"},
    {"Asni1", "-0.12"}, {"Asne1", "-0.04"}, {"Asni2", "-0.15"}, {"Aae", "0.03"}, {"Aai", "-0.02"}};

TEST(ReportContent, EveryInputOfTheDesignUnderItsWords) {
    const TypedPair pair(kTypedEverywhere);
    ASSERT_TRUE(pair.accepted) << pair.err.str();
    const ReportContent content = reportContent(pair.state());
    // The comparison covers order as well as names; the external pair's test counts on Tools being
    // third.
    EXPECT_EQ(headingsOf(content),
              (std::vector<std::string>{"Gear pair", "Gears", "Tools", "Settings", "Tolerances", "Drawing data"}));
    const auto rows = rowsOf(content);
    // Each entry is a copy, since its value may be rewritten below to the report's four decimals.
    for (DesignEntry entry : designEntries(pair.state())) {
        if (takesName(*entry.member)) continue;
        // The profile shift coefficients and the tip diameters are in the rows of the results.
        for (const char* shown : {"x1", "x2", "da1", "da2"})
            if (entry.member->name == shown) entry.value = fixed(std::stod(entry.value), 4);
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const auto& each) {
            const std::vector<std::string>& values = each.first->values;
            // A value must begin the cell or follow a space, so 19 is not found in 119. What
            // follows it is not compared: 45 is found in "45 (no chamfer)".
            return std::any_of(values.begin(), values.end(), [&](const std::string& v) { return v.find(entry.value) == 0 || v.find(" " + entry.value) != std::string::npos; });
        });
        // Only an entry whose text is exactly 0 may be missing from the rows.
        EXPECT_TRUE(found || entry.value == "0") << entry.member->name << " = " << entry.value;
    }
    for (const auto& [row, columns] : rows) {
        EXPECT_EQ(row->values.size(), columns) << row->quantity;
        EXPECT_FALSE(row->quantity.empty());
    }
    EXPECT_EQ(rowNamed(content, "Hand of the helix")->values, std::vector<std::string>{"left"});
    EXPECT_EQ(rowNamed(content, "Position of the teeth")->values, std::vector<std::string>{"pitch point"});
    // Only chamfer1On is typed, so the second gear shows the words for no chamfer here and in the
    // angle's row.
    EXPECT_EQ(rowNamed(content, "Tip chamfer")->values, (std::vector<std::string>{"yes", "none"}));
    EXPECT_EQ(rowNamed(content, "Angle of the chamfering edge")->values, (std::vector<std::string>{"40", "45 (no chamfer)"}));
    EXPECT_EQ(rowNamed(content, "Teeth spanned by the span measurement, as set")->values,
              (std::vector<std::string>{"4", "by the rule"}));
    // z2 = -71 makes the wheel internal, the counterpart of the external pair below, where this
    // row must be absent.
    EXPECT_NE(rowNamed(content, "Number of teeth of the cutter"), nullptr);
}

TEST(ReportContent, AnExternalPairHasNoShaperCutter) {
    // The temporary pair ends with this statement, so the content has to stand without it.
    const ReportContent content = reportContent(TypedPair(Settings{}).state());
    EXPECT_EQ(content.sections[2].tables.size(), 1u);
    EXPECT_EQ(rowNamed(content, "Number of teeth of the cutter"), nullptr);
    EXPECT_EQ(rowNamed(content, "Kind of gear pair")->values, std::vector<std::string>{"external"});
}

TEST(ReportContent, MessagesOfTheRecomputeLeaveThePairAsItWas) {
    const TypedPair pair(Settings{{"z2", "-96"}, {"alfanDeg", "71.694"}, {"betaDeg", "64.63"}});
    ASSERT_TRUE(pair.accepted);
    // A copy, so that a change made to the pair's own state by the report would show in the
    // comparison below.
    const GearPairState before = pair.state();
    const std::size_t shown = pair.session->view().messages().size();
    const ReportContent content = reportContent(pair.state());
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(content.messages.empty());
    EXPECT_EQ(content.messages.front(), (std::pair<std::string, std::string>{"  Error !", "Impossible gearing parameters"}));
    EXPECT_EQ(pair.state().epsAlpha, before.epsAlpha);
    EXPECT_EQ(pair.session->view().messages().size(), shown) << "the program's own view shows nothing";
    EXPECT_TRUE(reportContent(TypedPair(Settings{}).state()).messages.empty()) << "the start pair is sound";
}

TEST(ReportContent, ACriticalSumAlreadySaidInTheWindowIsSaidAgain) {
    const TypedPair pair(Settings{});
    GearPairState s = pair.state();
    // The sum x1+x2 becomes -3. Only the copy is changed, so these values do not pass through the
    // typed settings.
    s.x1 = s.x2 = -1.5;
    // Marks the low sum as already reported; the report must give the message despite this flag.
    s.xlimLowReported = 1;
    const ReportContent content = reportContent(s);
    ASSERT_FALSE(content.messages.empty());
    // rfind from position 0 returns 0 only when the message begins with this sentence; whatever
    // follows it is left open.
    EXPECT_EQ(content.messages.front().second.rfind(
                  "Sum of Addendum Modification Coefficients x1+x2 is smaller than critical.", 0),
              0u)
        << content.messages.front().second;
}

} // namespace
} // namespace gerolan
