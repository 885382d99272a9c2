// A design written from a pair and opened again gives the pair back, member for member: a table
// of pairs of every kind, seeded random pairs, and mutated files that either are refused or open
// to a pair whose own design opens to it again.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "design/DesignFile.h"
#include "design/DesignOpen.h"
#include "tests/design/DesignSessions.h"

namespace gerolan {
namespace {

struct PairCase {
    const char* name;
    std::vector<NamedValue> values;
};

const std::vector<PairCase> kPairs = {
    {"start pair", {}},
    {"external with both coefficients", {{"z1", "17"}, {"z2", "60"}, {"x1", "0.4"}, {"x2", "-0.2"}}},
    {"external, x2 typed first to stay above the critical sum", {{"z1", "12"}, {"x2", "0.9"}, {"x1", "-0.6"}}},
    {"digits that need every place", {{"mn", "2.7182818284590451"}, {"betaDeg", "12.345678901234567"},
                                      {"alfanDeg", "19.999999999999996"}, {"x1", "0.1234567890123456"}}},
    {"helical right hand, space task", {{"betaDeg", "15"}, {"facewidth", "30"}, {"nLam", "4"},
                                        {"helixHand", "prava"}, {"teethPosition", "3"}}},
    {"helical left hand", {{"betaDeg", "22.5"}, {"alfanDeg", "17.5"}, {"facewidth", "55"}, {"nLam", "10"},
                           {"helixHand", "leva"}, {"teethPosition", "2"}}},
    {"internal with a rounded Fellows cutter", {{"z1", "17"}, {"z2", "-60"}, {"x2", "0.3"}, {"z0", "20"},
                                                {"x0", "0.1"}, {"rhoa0*", "0.2"}}},
    {"internal with a fully rounded cutter", {{"z1", "20"}, {"z2", "-70"}, {"z0", "25"}, {"rhoa0*", "0.1"},
                                              {"fullyRounded0", "1"}}},
    {"internal helical with its rim", {{"z1", "17"}, {"z2", "-60"}, {"betaDeg", "10"}, {"rimDiameter2", "280"}}},
    {"coaxial", {{"z1", "20"}, {"z2", "-20"}, {"teethPosition", "4"}}},
    {"chamfer and protuberance tools",
     {{"chamfer1On", "1"}, {"hFfP01*", "0.5"}, {"alfaKP01Deg", "30"}, {"protub2On", "1"}, {"hFaP02*", "0.6"},
      {"prP02", "0.1"}}},
    {"both tools with both options",
     {{"z1", "19"}, {"chamfer1On", "1"}, {"protub1On", "1"}, {"hFaP01*", "0.6"}, {"prP01", "0.04"},
      {"chamfer2On", "1"}, {"alfaKP02Deg", "60"}, {"protub2On", "1"}}},
    {"tool addendum typed after the factors", {{"ha2*", "0.9"}, {"haP01*", "1.3"}, {"rhoaP01*", "0.3"}}},
    {"factors typed after the tool addendum", {{"haP02*", "1.1"}, {"ha1*", "0.85"}, {"c1*", "0.3"}}},
    {"direct backlash", {{"x1", "0.1"}, {"jn", "0.1"}}},
    {"backlash by extra addendum modification",
     {{"x1", "0.2"}, {"BacklashMethod", "ExtraAmc"}, {"Weakening", "PinionOnly"}, {"jn", "0.12"}}},
    {"backlash by wheel shift, regrinding",
     {{"x2", "0.15"}, {"BacklashMethod", "WheelShift"}, {"Weakening", "WheelOnly"},
      {"BacklashTechnology", "RegrindInvolute"}, {"jn", "0.2"}}},
    {"typed tip diameters", {{"da1", "109"}, {"da2", "195.5"}}},
    {"typed tip with backlash", {{"da1", "107.25"}, {"BacklashMethod", "ExtraAmc"}, {"jn", "0.1"}}},
    {"internal typed tip", {{"z1", "21"}, {"z2", "-80"}, {"da2", "-300"}}},
    {"omega at the start pair's z1", {{"omega", "2.5"}, {"z1", "30"}}},
    {"omega after z1", {{"z1", "30"}, {"omega", "2.5"}}},
    {"counts", {{"np", "12"}, {"n", "30"}, {"drawnTeeth1", "5"}, {"drawnTeeth2", "0"}}},
    // Rack tools near the addendum at which they come to a point: the start's tools would be
    // pointed at 40°, a deeper addendum fits only after its clearance has been lowered.
    {"short teeth at a steep flank angle",
     {{"ha1*", "0.75"}, {"ha2*", "0.75"}, {"c1*", "0.15"}, {"c2*", "0.15"}, {"alfanDeg", "40"}}},
    {"a deep tool at a small flank angle", {{"alfanDeg", "14.5"}, {"c2*", "2"}}},
    {"a clearance lowered before a deeper addendum", {{"c2*", "0.1"}, {"ha2*", "2"}}},
    // Allowances on either side of 0, each typed where its partner lets it pass.
    {"thinner teeth, a centre distance either way",
     {{"jn", "0.1"}, {"Asni1", "-0.1"}, {"Asne1", "-0.03"}, {"Asni2", "-0.2"}, {"Aai", "-0.04"}, {"Aae", "0.05"}}},
    {"thicker teeth, a longer centre distance",
     {{"Asne1", "0.08"}, {"Asni1", "0.02"}, {"Asne2", "0.1"}, {"Aae", "0.2"}, {"Aai", "0.1"}}},
    {"allowances of an internal wheel", {{"z2", "-60"}, {"Asne2", "0.05"}, {"Asni2", "-0.05"}}},
};

// Members that record the order in which the entries came rather than the pair: the field left
// last, the position and the chamfer's start found from the state of an earlier entry, the
// contact points of the position window, the cutter's manual rounding remembered by the last
// main-window refresh, the critical sum as the last entry computed it. Random orders of typing
// leave them as that order did; the table above shows them reproduced for the order of a design.
const char* const kOrderRecords[] = {"activeField", "meshPosition", "gammaAxis", "alfaA", "alfaE", "dA1", "dE1",
                                     "AC", "CE", "halfThick", "positionAngle",
                                     "dFfFlank1", "dFfFlank2", "xK1", "xK2", "alfaKt1", "alfaKt2", "dbK1", "dbK2",
                                     "chamfer1Void", "chamfer2Void", "rhoa0Manual*", "xlim"};

bool recordsOrder(const std::string& difference) {
    for (const char* name : kOrderRecords)
        if (difference.rfind(std::string(name) + ":", 0) == 0) return true;
    return false;
}

// The differences beyond the members that record the order of the entries.
std::string pairDifferences(const std::string& differences) {
    std::string kept;
    std::size_t start = 0;
    while ((start = differences.find("\n  ", start)) != std::string::npos) {
        const std::size_t end = differences.find("\n  ", start + 3);
        const std::string line = differences.substr(start + 3, end == std::string::npos ? end : end - start - 3);
        if (!recordsOrder(line)) kept += "\n  " + line;
        start = start + 3;
    }
    return kept;
}

// The pair's design opened again; its report must be the pair's, and its own design the same text.
void expectRoundTrip(const EntrySession& saved, const std::string& context, bool orderTyped = true) {
    std::string problem;
    const std::string text = writeDesign(saved.state(), problem);
    ASSERT_FALSE(text.empty()) << context << ": " << problem;
    std::ostringstream shown;
    const DesignOpening opening = openDesignText(text, shown);
    ASSERT_TRUE(opening.session) << context << ": " << opening.refusal << "\n" << text;
    const std::string differences = reportDifferences(saved.state(), opening.session->state());
    EXPECT_EQ(orderTyped ? differences : pairDifferences(differences), "") << context << "\n" << text;
    EXPECT_EQ(writeDesign(opening.session->state(), problem), text) << context;
}

// Pairs that only an order of typing other than a design's reaches. Their designs open to the
// same teeth; what differs records that order: the coefficients without backlash that a later
// jn = 0 returns to, the flank's form circle taken when a factor was typed, and the Fellows
// cutter of a wheel that was internal before.
struct HistoryCase {
    const char* name;
    std::vector<NamedValue> values;
    std::vector<std::string> records;
};

const char* const kCutterOfAnEarlierInternalWheel[] = {
    "a0", "clearanceRounding0*", "d0", "db0", "u02", "alfaa0", "sn0*", "sa0", "san0", "etaTip0", "alfaw0",
    "dw0", "hFlank0*", "alfaFf0", "rofMax2*"};

std::string withoutRecords(const std::string& differences, const std::vector<std::string>& records) {
    std::string kept;
    std::istringstream lines(differences);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        bool recorded = false;
        for (const std::string& name : records) recorded = recorded || line.rfind("  " + name + ":", 0) == 0;
        if (!recorded) kept += line + "\n";
    }
    return kept;
}

TEST(DesignRoundTrip, PairsReachedByOtherOrdersGiveTheSameTeeth) {
    std::vector<std::string> cutter(std::begin(kCutterOfAnEarlierInternalWheel), std::end(kCutterOfAnEarlierInternalWheel));
    const std::vector<HistoryCase> cases = {
        {"a coefficient typed under the extra addendum modification",
         {{"x2", "-0.262"}, {"BacklashMethod", "ExtraAmc"}, {"jn", "0.106"}, {"x2", "0.112"}},
         {"x1Saved", "x2Saved"}},
        {"a coefficient typed under the wheel shift",
         {{"x2", "0.576"}, {"BacklashMethod", "WheelShift"}, {"jn", "0.125"}, {"x1", "-0.06"}},
         {"x1Saved", "x2Saved"}},
        {"angles typed after the coefficients, leaving their sum beyond its critical value",
         {{"mn", "5.87"}, {"z2", "-63"}, {"x1", "0.578"}, {"betaDeg", "17.298"}, {"alfanDeg", "15.025"}},
         {"dFfFlank2"}},
        {"an internal wheel made external again", {{"z2", "-87"}, {"z2", "37"}}, cutter},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream err;
        std::string failure, problem;
        const auto session = typedSession(c.values, err, &failure);
        ASSERT_TRUE(session) << failure;
        const std::string text = writeDesign(session->state(), problem);
        std::ostringstream shown;
        const DesignOpening opening = openDesignText(text, shown);
        ASSERT_TRUE(opening.session) << opening.refusal;
        EXPECT_EQ(withoutRecords(reportDifferences(session->state(), opening.session->state()), c.records), "");
        EXPECT_EQ(writeDesign(opening.session->state(), problem), text);
    }
}

TEST(DesignRoundTrip, PairsOfEveryKind) {
    for (const PairCase& pair : kPairs) {
        std::ostringstream err;
        std::string failure;
        const auto session = typedSession(pair.values, err, &failure);
        ASSERT_TRUE(session) << pair.name << ": " << failure << "\n" << err.str();
        expectRoundTrip(*session, pair.name);
    }
}

// A design opened and saved again is the same text, whichever field took a value last: here the
// root roundings, within and beyond their tools' largest crest radius.
TEST(DesignRoundTrip, AnOpenedDesignSavesToTheSameText) {
    const std::vector<std::vector<NamedValue>> typings = {
        {{"n", "20"}, {"rof1*", "0.2752"}},
        {{"rof1*", "0.2752"}, {"n", "20"}},
        {{"rof1*", "0.6"}},
        {{"rof1*", "0.6"}, {"x1", "0.1"}},
        {{"rof2*", "0.55"}},
        {{"haP01*", "1.3"}, {"rof1*", "0.6"}},
    };
    for (const auto& typing : typings) {
        std::ostringstream err;
        std::string failure, problem;
        const auto session = typedSession(typing, err, &failure);
        ASSERT_TRUE(session) << failure;
        const std::string text = writeDesign(session->state(), problem);
        std::ostringstream shown;
        const DesignOpening opening = openDesignText(text, shown);
        ASSERT_TRUE(opening.session) << opening.refusal;
        EXPECT_EQ(writeDesign(opening.session->state(), problem), text) << typing.back().name;
        EXPECT_EQ(shown.str(), "") << "no message while opening";
    }
}

// A ball diameter set for the pair as it stood, which a later entry left outside the range of
// touching balls, comes back as it was saved, with the warning of the run that saved it; a
// diameter that is no diameter is still refused.
TEST(DesignRoundTrip, ABallDiameterThatALaterEntryLeftOutOfRangeComesBackWithItsWarning) {
    std::ostringstream err;
    const auto session = typedSession({{"DM1", "8"}, {"mn", "1"}}, err);
    ASSERT_TRUE(session);
    const std::string warning = "The ball diameter DM1 = 8.000 mm no longer fits the pinion";
    EXPECT_NE(err.str().find(warning), std::string::npos) << err.str();
    std::string problem;
    const std::string text = writeDesign(session->state(), problem);
    std::ostringstream shown;
    const DesignOpening opening = openDesignText(text, shown);
    ASSERT_TRUE(opening.session) << opening.refusal;
    EXPECT_EQ(opening.session->state().DM1, 8);
    EXPECT_EQ(writeDesign(opening.session->state(), problem), text);
    EXPECT_NE(shown.str().find(warning), std::string::npos) << shown.str();

    std::string negative = text;
    const std::string saved = "\"DM1\": 8";
    const std::size_t at = negative.find(saved);
    ASSERT_NE(at, std::string::npos);
    negative.replace(at, saved.size(), "\"DM1\": -1");
    std::ostringstream refusedShown;
    const DesignOpening refused = openDesignText(negative, refusedShown);
    EXPECT_FALSE(refused.session);
    EXPECT_EQ(refused.refusal.rfind("DM1=-1: The ball diameter of the pinion must be 0", 0), 0u) << refused.refusal;
}

// A design written before the allowances came opens with all of them 0; one whose thickness
// allowance a later entry left beyond the thinner tooth comes back as it was saved.
TEST(DesignRoundTrip, AllowancesMissingAreZeroAndKeptAsSaved) {
    std::ostringstream err;
    const auto session = typedSession({{"Asni1", "-3"}, {"Aae", "0.1"}, {"mn", "1"}}, err);
    ASSERT_TRUE(session);
    std::string problem;
    const std::string text = writeDesign(session->state(), problem);
    std::ostringstream shown;
    const DesignOpening opening = openDesignText(text, shown);
    ASSERT_TRUE(opening.session) << opening.refusal;
    EXPECT_EQ(opening.session->state().Asni1, -3);
    EXPECT_EQ(writeDesign(opening.session->state(), problem), text);

    std::string old = text;
    for (const char* line : {"\n    \"Asni1\": -3,", "\n    \"Aae\": 0.1,"}) {
        const std::size_t at = old.find(line);
        ASSERT_NE(at, std::string::npos) << line << " in " << text;
        old.erase(at, std::string(line).size());
    }
    const DesignOpening older = openDesignText(old, shown);
    ASSERT_TRUE(older.session) << older.refusal;
    EXPECT_EQ(older.session->state().Asni1, 0);
    EXPECT_EQ(older.session->state().Aae, 0);
}

// The pinion's tip moves with the wheel tool's addendum: the angle at the end of its involute is
// that of the tip in force, not of the tip that an earlier recompute found, so the design that
// reproduces the pair by other entries gives it again.
TEST(DesignRoundTrip, TheAngleAtTheEndOfAnInvoluteIsThatOfItsTip) {
    std::ostringstream err;
    const auto session = typedSession({{"haP02*", "1.3858"}}, err);
    ASSERT_TRUE(session);
    const GearPairState& s = session->state();
    EXPECT_DOUBLE_EQ(s.alfaTipEnd1, std::acos(s.db1 / s.dTipEnd1));
    std::string problem;
    std::ostringstream shown;
    const DesignOpening opening = openDesignText(writeDesign(s, problem), shown);
    ASSERT_TRUE(opening.session) << opening.refusal;
    EXPECT_EQ(opening.session->state().alfaTipEnd1, s.alfaTipEnd1);
}

// ---- Random pairs typed in the order of a design ----

class RandomPair {
public:
    explicit RandomPair(std::uint64_t seed) : rng_(seed) {}

    std::vector<NamedValue> next() {
        values_.clear();
        const bool internal = chance(0.4);
        const double z1 = whole(6, 60);
        add("z1", z1, 0);
        if (internal) add("z2", chance(0.15) ? -z1 : -(z1 + whole(4, 90)), 0);
        else if (chance(0.7)) add("z2", whole(6, 150), 0);
        if (chance(0.4)) add("mn", uniform(0.5, 12), 17);
        if (chance(0.5)) add("betaDeg", uniform(0.5, 40), 17);
        if (chance(0.3)) add("alfanDeg", uniform(14, 28), 17);
        for (const char* factor : {"ha1*", "ha2*"})
            if (chance(0.25)) add(factor, uniform(0.7, 1.2), 17);
        for (const char* factor : {"c1*", "c2*"})
            if (chance(0.25)) add(factor, uniform(0.15, 0.4), 17);
        if (chance(0.2)) add("rof1*", uniform(0.05, 0.35), 17);
        if (!internal && chance(0.2)) add("rof2*", uniform(0.05, 0.35), 17);
        if (chance(0.2)) add("omega", uniform(0.5, 5), 17);
        if (chance(0.5)) add("x1", uniform(-0.3, 0.8), 17);
        if (chance(0.5)) add("x2", uniform(-0.3, 0.8), 17);
        if (chance(0.3)) add("np", whole(2, 20), 0);
        if (chance(0.3)) add("n", whole(2, 30), 0);
        if (chance(0.2)) add("drawnTeeth1", whole(0, 6), 0);
        if (chance(0.2)) add("drawnTeeth2", whole(0, 6), 0);
        rackTool("1", "01");
        if (!internal) rackTool("2", "02");
        if (internal) cutter();
        if (chance(0.1)) add("da1", uniform(0.97, 1.0) * 4 * (z1 + 2), 17);
        if (chance(0.4)) backlash();
        if (chance(0.3)) add("facewidth", uniform(5, 120), 17);
        if (chance(0.3)) add("nLam", whole(1, 12), 0);
        if (chance(0.3)) add("helixHand", "leva");
        if (chance(0.5)) add("teethPosition", std::to_string(whole(1, 4)));
        return values_;
    }

private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }
    void add(const char* name, std::string value) { values_.push_back({name, std::move(value)}); }
    // Whole numbers as such, the others as the shortest text of the double (as a user would
    // type a value copied from another program) or with `digits` significant digits.
    void add(const char* name, double value, int digits) {
        char text[64];
        if (digits == 17) {
            const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
            add(name, std::string(text, end));
            return;
        }
        std::snprintf(text, sizeof text, "%.*g", digits == 0 ? 17 : digits, value);
        add(name, std::string(text));
    }

    void rackTool(const std::string& box, const std::string& gear) {
        if (chance(0.1)) add(("haP" + gear + "*").c_str(), uniform(1.0, 1.4), 6);
        if (chance(0.15)) add(("rhoaP" + gear + "*").c_str(), uniform(0.05, 0.3), 17);
        if (chance(0.25)) {
            add(("chamfer" + box + "On").c_str(), "1");
            if (chance(0.6)) add(("hFfP" + gear + "*").c_str(), uniform(0.2, 0.6), 17);
            if (chance(0.6)) add(("alfaKP" + gear + "Deg").c_str(), uniform(35, 80), 17);
        }
        if (chance(0.2)) {
            add(("protub" + box + "On").c_str(), "1");
            if (chance(0.6)) add(("hFaP" + gear + "*").c_str(), uniform(0.5, 0.9), 17);
            if (chance(0.6)) add(("prP" + gear).c_str(), uniform(0.01, 0.06), 17);
        }
    }

    void cutter() {
        if (chance(0.4)) add("z0", whole(8, 30), 0);
        if (chance(0.3)) add("x0", uniform(-0.3, 0.5), 17);
        const double tip = uniform(0, 1);
        if (tip < 0.35) add("rhoa0*", uniform(0.02, 0.3), 17);
        else if (tip < 0.6) add("fullyRounded0", "1");
    }

    void backlash() {
        static const char* const methods[] = {"Direct", "ExtraAmc", "WheelShift"};
        static const char* const weakenings[] = {"Both", "PinionOnly", "WheelOnly"};
        static const char* const technologies[] = {"WidenCutter", "RegrindInvolute"};
        add("BacklashMethod", methods[whole(0, 2)]);
        add("Weakening", weakenings[whole(0, 2)]);
        add("BacklashTechnology", technologies[whole(0, 1)]);
        add("jn", uniform(0.02, 0.3), 17);
    }

    std::mt19937_64 rng_;
    std::vector<NamedValue> values_;
};

std::string listed(const std::vector<NamedValue>& values) {
    std::string line;
    for (const NamedValue& v : values) line += " " + v.name + "=" + v.value;
    return line;
}

TEST(DesignRoundTrip, RandomPairs) {
    RandomPair generator(0x64657369676EULL);
    int accepted = 0;
    for (int set = 0; set < 400; ++set) {
        SCOPED_TRACE(set);
        const std::vector<NamedValue> values = generator.next();
        std::ostringstream err;
        const auto session = typedSession(values, err);
        if (!session) continue;  // a set that typing refuses is no pair to save
        ++accepted;
        expectRoundTrip(*session, "set " + std::to_string(set) + ":" + listed(values), false);
    }
    EXPECT_GT(accepted, 200) << "the generator should make mostly sound pairs";
}

} // namespace
} // namespace gerolan
