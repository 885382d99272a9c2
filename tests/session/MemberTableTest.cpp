// The command-line program's member table: one spelling per member, and every window input reachable.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session/MemberTable.h"

namespace gerolan {
namespace {

TEST(MemberTable, NamesAreUniqueAndSpelledAsUsersReadThem) {
    std::set<std::string> names;
    for (const Member& member : memberTable()) {
        // A set's insert reports false in second for a name already present, so a repeated
        // spelling fails here and is named.
        EXPECT_TRUE(names.insert(member.name).second) << member.name << " twice";
        EXPECT_FALSE(member.name.ends_with("Star")) << member.name;
    }
    EXPECT_FALSE(names.count("messages")) << "the report's message list has this key";
    EXPECT_EQ(spelledName("ha1Star"), "ha1*");
    EXPECT_EQ(spelledName("rhoa0ManualStar"), "rhoa0Manual*");
    // Only a suffix is rewritten: "ha1Star" gives "ha1*", but a name that is nothing except "Star"
    // has no stem before it and stays whole.
    EXPECT_EQ(spelledName("Star"), "Star");
    EXPECT_EQ(spelledName("z1"), "z1");
}

TEST(MemberTable, EveryMainFieldHasOneMember) {
    std::set<int> fields;
    for (const Member& member : memberTable())
        if (member.entry == MemberEntry::MainField) {
            EXPECT_TRUE(fields.insert(member.field).second) << member.name;
        }
    // Read with the two checks below: 21 distinct integers with smallest 1 and largest 21 leave no
    // room for a gap, so each number from 1 to 21 has its member.
    EXPECT_EQ(fields.size(), 21u);
    EXPECT_EQ(*fields.begin(), 1);
    EXPECT_EQ(*fields.rbegin(), 21);
    // ASSERT ends the test on null, because the next line dereferences the result of the same
    // lookup.
    ASSERT_NE(findMember("jn"), nullptr);
    EXPECT_EQ(findMember("jn")->control, "Edit21");
    EXPECT_EQ(findMember("rof2*")->control, "Edit13");
}

TEST(MemberTable, WindowInputsUseTheirControls) {
    struct Case { const char* name; MemberEntry entry; const char* control; };
    const Case cases[] = {
        {"haP01*", MemberEntry::ToolsField, "Edit1"},       {"alfaKP01Deg", MemberEntry::ToolsAngleField, "Edit4"},
        {"prP02", MemberEntry::ToolsField, "Edit14"},       {"protub2On", MemberEntry::ToolsCheckBox, "CheckBox4"},
        {"rhoa0*", MemberEntry::FellowField, "Edit3"},      {"fullyRounded0", MemberEntry::FellowCheckBox, "CheckBox2"},
        {"Weakening", MemberEntry::BacklashChoice, ""},     {"a", MemberEntry::None, ""},
    };
    // Members without a window control, such as "Weakening" and "a", must still be found, with an
    // empty control name.
    for (const Case& c : cases) {
        const Member* member = findMember(c.name);
        ASSERT_NE(member, nullptr) << c.name;
        EXPECT_EQ(member->entry, c.entry) << c.name;
        EXPECT_EQ(member->control, c.control) << c.name;
    }
    // Lookup takes just the user's spelling; the form with "Star" finds nothing.
    EXPECT_EQ(findMember("ha1Star"), nullptr);
}

TEST(MemberTable, ChoicesByName) {
    EXPECT_EQ(methodNamed("ExtraAmc"), BacklashMethod::ExtraAmc);
    EXPECT_EQ(weakeningNamed("WheelOnly"), Weakening::WheelOnly);
    EXPECT_EQ(technologyNamed("RegrindInvolute"), BacklashTechnology::RegrindInvolute);
    // Matching is case-sensitive, and an unknown name gives nullopt instead of a default choice.
    EXPECT_EQ(methodNamed("direct"), std::nullopt);
    EXPECT_EQ(choiceName(BacklashTechnology::WidenCutter), "WidenCutter");
    EXPECT_EQ(choiceNames(*findMember("BacklashTechnology")), "WidenCutter|RegrindInvolute");
    // A member that takes a number has no choices to list, so the joined text is empty.
    EXPECT_EQ(choiceNames(*findMember("z1")), "");
}

} // namespace
} // namespace gerolan
