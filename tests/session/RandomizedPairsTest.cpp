// Seeded random gear pairs typed through the entry rules, then composed, painted and written to a data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/View.h"
#include "datafile/DataFileSave.h"
#include "datafile/DataFileWriter.h"
#include "profile/MeshComposition.h"
#include "session/EntrySession.h"
#include "session/MemberTable.h"
#include "view/Canvas.h"
#include "view/CanvasMeshPainter.h"

#if defined(__SANITIZE_ADDRESS__)
#define GEROLAN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define GEROLAN_SANITIZED 1
#endif
#endif
#ifndef GEROLAN_SANITIZED
#define GEROLAN_SANITIZED 0
#endif

#if GEROLAN_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace gerolan {
namespace {

constexpr std::uint64_t kSeed = 0x6765726F6C616EULL;
// A set slower than kSlowSetMedians medians and slower than kSlowSetSeconds is taken for a hang.
// The bounded iterations reach some tenths of a second in a set of degenerate geometry (the
// crossing of a protuberance involute that runs almost parallel to the working involute takes
// all of its steps, at every recompute of the set); an unbounded one takes far longer. The floor
// leaves room for a loaded machine.
#if GEROLAN_SANITIZED || !defined(NDEBUG)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif
constexpr int kSets = kSlowBuild ? 2000 : 4000;
constexpr double kSlowSetSeconds = kSlowBuild ? 10 : 3;
constexpr double kSlowSetMedians = 50;
// A set still running after this long is a hang for certain: the watchdog reports it and aborts.
constexpr auto kHangTimeout = std::chrono::seconds(kSlowBuild ? 300 : 30);

// ---- The parameter set as a command line ----

struct TypedValue {
    std::string name;
    std::string value;
};

struct ParameterSet {
    std::vector<TypedValue> values;
    // A value of a magnitude no gear has: the set must not crash or hang, but its contour may
    // hold points that are not numbers without any message (the data file then refuses them).
    bool absurdMagnitude = false;
};

std::string commandLine(const ParameterSet& set) {
    std::string line = "gerolan-cli";
    for (const TypedValue& setting : set.values) line += " --set " + setting.name + "=" + setting.value;
    return line + " --data out.dat";
}

// ---- What is printed when the process dies in a set ----

// The set under way, kept in a fixed buffer so that a dying process can write it without allocating.
char gCurrentSet[8192];

void writeCurrentSet() {
    constexpr char head[] = "\nRandomizedPairs: the process died in the set\n";
    (void)!::write(2, head, sizeof head - 1);
    (void)!::write(2, gCurrentSet, std::strlen(gCurrentSet));
    (void)!::write(2, "\n", 1);
}

extern "C" void onFatalSignal(int signal) {
    writeCurrentSet();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installDeathReport() {
#if GEROLAN_SANITIZED
    __sanitizer_set_death_callback(writeCurrentSet);
#endif
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, onFatalSignal);
}

void removeDeathReport() {
#if GEROLAN_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, SIG_DFL);
}

// Aborts the process when one set runs far beyond any sound time; the abort names the set.
class HangWatchdog {
public:
    HangWatchdog() : thread_([this] { watch(); }) {}
    ~HangWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

    void setStarted(std::uint64_t seed, int index, const ParameterSet& set) {
        const std::string text =
            "seed " + std::to_string(seed) + ", set " + std::to_string(index) + ":\n" + commandLine(set);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            std::snprintf(gCurrentSet, sizeof gCurrentSet, "%s", text.c_str());
            ++started_;
        }
        changed_.notify_all();
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            const long seen = started_;
            if (!changed_.wait_for(lock, kHangTimeout, [&] { return done_ || started_ != seen; })) {
                std::fprintf(stderr, "RandomizedPairs: the set has run for more than %lld s\n",
                             static_cast<long long>(kHangTimeout.count()));
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    long started_ = 0;
    std::thread thread_;
};

// ---- Random parameter sets ----

class SetGenerator {
public:
    explicit SetGenerator(std::uint64_t seed) : rng_(seed) {}

    ParameterSet next() {
        set_ = {};
        p_ = {};
        pair();
        tools();
        fellowCutter();
        backlash();
        startingPosition();
        return set_;
    }

private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }

    static std::string text(double value, int decimals) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return buffer;
    }
    void add(const char* name, std::string value) { set_.values.push_back({name, std::move(value)}); }
    void add(const char* name, double value, int decimals) { add(name, text(value, decimals)); }

    // A count of points: mostly a handful, sometimes up to the largest.
    int pointCount() { return chance(0.8) ? whole(2, 16) : whole(2, 200); }

    // A value of the usual range, or in a set at the edges now and then one of the edge range.
    double pick(double lo, double hi, double edgeLo, double edgeHi) {
        return p_.edge && chance(0.3) ? uniform(edgeLo, edgeHi) : uniform(lo, hi);
    }

    void pair() {
        p_.edge = chance(0.15);
        const double kind = uniform(0, 1);
        p_.internal = kind >= 0.55;
        const bool coaxial = kind >= 0.9;
        p_.z1 = std::round(pick(4, 60, 4, 400)) + (chance(0.1) ? 0.5 : 0.0);
        if (coaxial) p_.z2 = -p_.z1;
        else if (p_.internal) p_.z2 = -(p_.z1 + std::round(pick(1, 90, 0, 8000)));
        else p_.z2 = std::round(pick(4, 150, 4, 8000)) + (chance(0.1) ? 0.5 : 0.0);
        add("z1", p_.z1, 1);
        add("z2", p_.z2, 1);
        p_.mn = chance(0.5) ? 4.0 : pick(0.3, 12, 0.001, 200);
        if (p_.mn != 4.0) add("mn", p_.mn, 3);
        p_.betaDeg = chance(0.5) ? 0 : (chance(0.95) ? pick(0.5, 40, 60, 89.99) : uniform(40, 75));
        if (p_.betaDeg > 0) add("betaDeg", p_.betaDeg, 4);
        p_.alfanDeg = chance(0.6) ? 20 : pick(12, 32, 0.5, 60);
        if (p_.alfanDeg != 20) add("alfanDeg", p_.alfanDeg, 4);
        factors();
        if (chance(0.6)) add("x1", pick(-0.6, 1.2, -3, 4), 4);
        if (chance(0.6)) add("x2", p_.internal ? pick(-0.5, 1.5, -3, 4) : pick(-0.6, 1.2, -3, 4), 4);
        tipDiameters();
        if (chance(0.2)) add("omega", pick(0.1, 10, 0.001, 360), 4);
        if (chance(0.03)) absurdValue();
        counts();
    }

    // A number of any magnitude the reader takes, in one of the main window's fields.
    void absurdValue() {
        static const char* const fields[] = {"z1", "z2", "mn", "x1", "x2", "betaDeg", "alfanDeg", "ha1*", "ha2*",
                                             "c1*", "c2*", "rof1*", "rof2*", "da1", "da2", "omega"};
        const char* field = fields[whole(0, static_cast<int>(std::size(fields)) - 1)];
        set_.absurdMagnitude = true;
        add(field, std::string(chance(0.2) ? "-1e" : "1e") + std::to_string(whole(-300, 300)));
    }

    void factors() {
        if (chance(0.3)) add("ha1*", p_.ha1 = pick(0.6, 1.3, 0, 3), 4);
        if (chance(0.3)) add("ha2*", p_.ha2 = pick(0.6, 1.3, 0, 3), 4);
        if (chance(0.3)) add("c1*", p_.c1 = pick(0.1, 0.45, 0, 1.5), 4);
        if (chance(0.3)) add("c2*", p_.c2 = pick(0.1, 0.45, 0, 1.5), 4);
        if (chance(0.3)) add("rof1*", pick(0, 0.45, 0, 2), 4);
        if (chance(0.3)) add("rof2*", pick(0, 0.45, 0, 2), 4);
    }

    // Typed tip diameters near those of the pair, now and then smaller than the base circle.
    void tipDiameters() {
        const double cosBeta = std::cos(p_.betaDeg * kPi / 180);
        if (chance(0.1)) add("da1", (p_.z1 / cosBeta + 2 * p_.ha1) * p_.mn * uniform(0.9, 1.06), 3);
        if (chance(0.1)) {
            const double d2 = p_.z2 / cosBeta * p_.mn;
            const double addendum = 2 * p_.ha2 * p_.mn;
            add("da2", p_.internal ? d2 + addendum * uniform(0.6, 1.2) : (d2 + addendum) * uniform(0.9, 1.06), 3);
        }
    }

    // Mostly a few points and teeth; sometimes many points of few teeth, or every tooth of few points.
    void counts() {
        const double size = uniform(0, 1);
        int np = pointCount(), n = pointCount(), teeth1 = whole(0, 6), teeth2 = whole(0, 6);
        if (size > 0.9) {
            np = whole(100, 200);
            n = whole(100, 200);
            teeth1 = whole(0, 3);
            teeth2 = whole(0, 3);
            p_.lamellaLimit = 3;
        } else if (size > 0.85) {
            np = whole(2, 10);
            n = whole(2, 10);
            teeth1 = chance(0.5) ? 999 : whole(0, 200);
            teeth2 = chance(0.5) ? 999 : whole(0, 200);
            p_.lamellaLimit = 2;
        }
        if (np != 4) add("np", np, 0);
        if (n != 10) add("n", n, 0);
        if (teeth1 != 3) add("drawnTeeth1", teeth1, 0);
        if (teeth2 != 3) add("drawnTeeth2", teeth2, 0);
    }

    void tools() {
        rackTool(1, p_.ha2 + p_.c2, p_.ha1);
        if (!p_.internal) rackTool(2, p_.ha1 + p_.c1, p_.ha2);
    }

    // One rack tool: its own addendum and crest now and then, a chamfering edge, a protuberance.
    void rackTool(int gear, double toolAddendum, double ownAddendum) {
        const bool pinion = gear == 1;
        if (chance(0.08)) add(pinion ? "haP01*" : "haP02*", toolAddendum = uniform(0.8, 1.5), 4);
        if (chance(0.08)) add(pinion ? "rhoaP01*" : "rhoaP02*", uniform(0, 0.45), 4);
        if (chance(0.25)) {
            add(pinion ? "chamfer1On" : "chamfer2On", "1");
            if (chance(0.7)) add(pinion ? "hFfP01*" : "hFfP02*", ownAddendum * uniform(0.05, 1.0), 4);
            const double edgeAngle = p_.alfanDeg + uniform(1, 89.9 - p_.alfanDeg);
            if (chance(0.7)) add(pinion ? "alfaKP01Deg" : "alfaKP02Deg", edgeAngle, 4);
        }
        if (chance(0.2)) {
            add(pinion ? "protub1On" : "protub2On", "1");
            const double start = toolAddendum * uniform(0.3, 0.95);
            if (chance(0.7)) add(pinion ? "hFaP01*" : "hFaP02*", start, 4);
            const double sizeLimit = std::sin(p_.alfanDeg * kPi / 180) * (toolAddendum - start) * p_.mn;
            if (chance(0.7)) add(pinion ? "prP01" : "prP02", sizeLimit * uniform(0.05, 0.9), 4);
        }
    }

    // Sharp (the start after the pair turns internal), rounded or fully rounded tip of the cutter.
    void fellowCutter() {
        if (!p_.internal) return;
        const int maxZ0 = static_cast<int>(std::fabs(p_.z2)) - 1;
        if (chance(0.4) && maxZ0 >= 4) add("z0", whole(4, maxZ0), 0);
        if (chance(0.3)) add("x0", pick(-0.4, 0.6, -2, 3), 4);
        const double tip = uniform(0, 1);
        if (tip < 0.35) add("rhoa0*", pick(0.02, 0.4, 0, 2), 4);
        else if (tip < 0.6) add("fullyRounded0", "1");
    }

    void backlash() {
        if (!chance(0.35)) return;
        static const char* methods[] = {"Direct", "ExtraAmc", "WheelShift"};
        static const char* weakenings[] = {"Both", "PinionOnly", "WheelOnly"};
        static const char* technologies[] = {"WidenCutter", "RegrindInvolute"};
        add("BacklashMethod", methods[whole(0, 2)]);
        add("Weakening", weakenings[whole(0, 2)]);
        add("BacklashTechnology", technologies[whole(0, 1)]);
        add("jn", pick(0.01, 0.4, 0, 3) * p_.mn, 4);
    }

    void startingPosition() {
        if (chance(0.4)) add("teethPosition", std::to_string(whole(0, 4)));
        if (chance(0.2)) add("facewidth", pick(5, 120, 0.01, 5000), 2);
        if (chance(0.2)) add("helixHand", chance(0.5) ? "prava" : "leva");
        if (chance(0.35)) add("nLam", whole(1, p_.lamellaLimit), 0);
    }

    // The values of the set being made that later values depend on, at their start values.
    struct Pair {
        bool edge = false;
        bool internal = false;
        double z1 = 25, z2 = 47, mn = 4, betaDeg = 0, alfanDeg = 20;
        double ha1 = 1, ha2 = 1, c1 = 0.25, c2 = 0.25;
        int lamellaLimit = 20;
    };

    std::mt19937_64 rng_;
    ParameterSet set_;
    Pair p_;
};

// ---- Running one set ----

class NullCanvas final : public Canvas {
public:
    void clear() override {}
    void setPenColor(Rgb) override {}
    void setPenWidth(int) override {}
    void setPenStyle(PenStyle) override {}
    void ellipse(int, int, int, int) override {}
    void line(int, int, int, int) override {}
    void setClipPolygon(const PixelPoint*, int) override {}
    void removeClip() override {}
};

template <std::size_t N>
bool segmentFinite(const SegmentArrays<N, double>& segment, int count) {
    const int used = std::min<int>(count, static_cast<int>(N));
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < used; ++i)
            if (!std::isfinite(segment.x[side][i]) || !std::isfinite(segment.y[side][i])) return false;
    return true;
}

// Notes the first placed tooth that holds a point which is not a finite number.
class FiniteToothCheck final : public PlacedToothSink {
public:
    std::string firstFault;
    void toothPlaced(const GearPairState& s, int gear, int tooth, const ToothPoints& p) override {
        if (!firstFault.empty()) return;
        const ToothSegments segments = toothSegments(s, gear);
        const char* fault = !segmentFinite(p.inv, s.n)                                    ? "involute"
                            : !segmentFinite(p.fil, s.np)                                 ? "fillet"
                            : segments.chamfer && !segmentFinite(p.cham, s.nCham)         ? "chamfer"
                            : segments.protuberance && !segmentFinite(p.prot, s.nProt)    ? "protuberance"
                            : !segmentFinite(p.root, 1)                                   ? "root points"
                                                                                          : nullptr;
        if (fault)
            firstFault = std::string(gear == 1 ? "pinion" : "wheel") + " tooth " + std::to_string(tooth) + ": " +
                         fault + " point not finite";
    }
};

// Messages that say the program found the geometry impossible: the guarded functions, the
// root searches, the critical sums and the Fellows cutter's own checks.
bool reportsUnsoundGeometry(const std::string& text) {
    static const char* const kinds[] = {"impossible gearing parameters", "Impossible gearing parameters",
                                        "Impossible sum of Addendum", "than critical", "Fellow cutter is undercut",
                                        "negative thickness on the tip cylinder"};
    return std::any_of(std::begin(kinds), std::end(kinds),
                       [&](const char* kind) { return text.find(kind) != std::string::npos; });
}

struct SetOutcome {
    bool accepted = false;
    bool unsound = false;     // the program reported impossible geometry, or a magnitude no gear has
    bool notFinite = false;   // the data file refused a point that is not a number
    std::string fault;        // empty when the set passed
    double seconds = 0;
};

std::string describeMessages(const EntryView& view) {
    std::string list;
    for (const auto& [caption, text] : view.messages()) list += "\n    " + caption + " " + text;
    return list;
}

// The set through the entry rules as gerolan-cli applies it; an accepted set is composed with
// and without the canvas painter and written to a data file in memory.
SetOutcome runSet(const ParameterSet& set, int workers) {
    SetOutcome outcome;
    const auto start = std::chrono::steady_clock::now();
    std::ostringstream err;
    auto session = std::make_unique<EntrySession>(err);
    bool accepted = true;
    for (const TypedValue& setting : set.values) {
        const Member* member = findMember(setting.name);
        if (member == nullptr) {
            outcome.fault = "unknown member " + setting.name;
            return outcome;
        }
        if (!session->apply(*member, setting.value)) {
            accepted = false;
            break;
        }
    }
    accepted = accepted && session->finish();
    if (accepted) {
        outcome.accepted = true;
        // The composition and the writer change the record as the program's own redraw and save do;
        // the session owns a record that is not const.
        GearPairState& s = const_cast<GearPairState&>(session->state());
        NullCanvas canvas;
        paintMesh(s, canvas);
        FiniteToothCheck check;
        composeMesh(s, nullptr, &check);
        StringSink file;
        WriteOutcome written = WriteOutcome::Written;
        if (checkTeethForSaving(s) && s.inputError == 0) {
            s.savingData = 1;
            written = writeContourData(s, "out.dat", file, {}, workers);
            s.savingData = 0;
        }

        const auto& messages = session->view().messages();
        const bool unsound = set.absurdMagnitude ||
                             std::any_of(messages.begin(), messages.end(),
                                         [](const auto& m) { return reportsUnsoundGeometry(m.second); });
        outcome.unsound = unsound;
        outcome.notFinite = written == WriteOutcome::NotFinite;
        if (written == WriteOutcome::WriteFailed || written == WriteOutcome::Cancelled) {
            outcome.fault = "the data file was not written to memory";
        } else if (!unsound && !check.firstFault.empty()) {
            outcome.fault = "sound geometry, " + check.firstFault;
        } else if (!unsound && written == WriteOutcome::NotFinite) {
            outcome.fault = "sound geometry, the data file refused a point that is not finite";
        }
        if (!outcome.fault.empty()) outcome.fault += "; messages:" + describeMessages(session->view());
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

// GEROLAN_RANDOM_SEED and GEROLAN_RANDOM_SETS explore beyond the fixed seed and count.
std::uint64_t seedInForce() {
    const char* text = std::getenv("GEROLAN_RANDOM_SEED");
    return text && *text ? std::strtoull(text, nullptr, 0) : kSeed;
}

int setsInForce() {
    const char* text = std::getenv("GEROLAN_RANDOM_SETS");
    const int sets = text ? std::atoi(text) : kSets;
    return sets > 0 ? sets : kSets;
}

std::string valueOf(const ParameterSet& set, const std::string& name) {
    std::string value;
    for (const TypedValue& typed : set.values)
        if (typed.name == name) value = typed.value;
    return value;
}

bool has(const ParameterSet& set, const std::string& name) { return !valueOf(set, name).empty(); }

// The kinds of pair, tool, cutter, backlash and task that one set exercises.
std::vector<std::string> kindsOf(const ParameterSet& set) {
    std::vector<std::string> kinds;
    const double z1 = std::stod(valueOf(set, "z1")), z2 = std::stod(valueOf(set, "z2"));
    const bool internal = z2 < 0;
    kinds.push_back(internal ? (z2 == -z1 ? "coaxial" : "internal") : "external");
    kinds.push_back(has(set, "betaDeg") ? "helical" : "spur");
    if (has(set, "x1") || has(set, "x2")) kinds.push_back("profile shift");
    if (has(set, "da1") || has(set, "da2")) kinds.push_back("typed tip diameter");
    for (const char* option : {"chamfer1On", "chamfer2On", "protub1On", "protub2On"})
        if (has(set, option)) kinds.push_back(option);
    if (internal) {
        kinds.push_back(has(set, "fullyRounded0") ? "fully rounded cutter"
                        : has(set, "rhoa0*")      ? "rounded cutter"
                                                  : "sharp cutter");
    }
    if (has(set, "jn")) {
        for (const char* choice : {"BacklashMethod", "Weakening", "BacklashTechnology"})
            kinds.push_back(valueOf(set, choice));
    }
    kinds.push_back(has(set, "nLam") ? "space task" : "plane task");
    if (has(set, "teethPosition")) kinds.push_back("teethPosition " + valueOf(set, "teethPosition"));
    return kinds;
}

// Every kind that the accepted sets must cover at least this often.
constexpr int kLeastPerKind = 5;
const char* const kRequiredKinds[] = {
    "external", "internal", "coaxial", "spur", "helical", "profile shift", "typed tip diameter",
    "chamfer1On", "chamfer2On", "protub1On", "protub2On", "sharp cutter", "rounded cutter",
    "fully rounded cutter", "Direct", "ExtraAmc", "WheelShift", "Both", "PinionOnly", "WheelOnly",
    "WidenCutter", "RegrindInvolute", "plane task", "space task", "teethPosition 0", "teethPosition 1",
    "teethPosition 2", "teethPosition 3", "teethPosition 4"};

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Every kind of pair, tool, cutter, backlash method and task, typed through the windows' rules:
// no crash, no hang, and every point of sound geometry a finite number.
TEST(RandomizedPairs, EnginesSurviveEveryAcceptedSet) {
    const std::uint64_t seed = seedInForce();
    const int sets = setsInForce();
    SetGenerator generator(seed);
    std::vector<ParameterSet> parameterSets;
    std::vector<double> seconds;
    std::map<std::string, int> acceptedKinds;
    int accepted = 0, unsound = 0, notFinite = 0, failures = 0;
    installDeathReport();
    {
        HangWatchdog watchdog;
        for (int i = 0; i < sets; ++i) {
            parameterSets.push_back(generator.next());
            const ParameterSet& set = parameterSets.back();
            watchdog.setStarted(seed, i, set);
            const SetOutcome outcome = runSet(set, i % 8 == 0 ? 2 : 0);
            seconds.push_back(outcome.seconds);
            if (outcome.accepted) {
                ++accepted;
                for (const std::string& kind : kindsOf(set)) ++acceptedKinds[kind];
            }
            unsound += outcome.unsound ? 1 : 0;
            notFinite += outcome.notFinite ? 1 : 0;
            if (!outcome.fault.empty() && ++failures <= 10)
                ADD_FAILURE() << "seed " << seed << ", set " << i << ": " << outcome.fault << "\n  "
                              << commandLine(set);
        }
    }
    removeDeathReport();

    const double typical = median(seconds);
    for (int i = 0; i < sets; ++i) {
        const double t = seconds[static_cast<std::size_t>(i)];
        if (t > kSlowSetMedians * typical && t > kSlowSetSeconds)
            ADD_FAILURE() << "seed " << seed << ", set " << i << " took " << t << " s against a median of " << typical
                          << " s\n  " << commandLine(parameterSets[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(failures, 0) << "failed sets (at most 10 shown)";
    // The generator aims at the entry rules' limits; most of its sets must still get through,
    // and so must some of every kind.
    EXPECT_GT(accepted, sets / 3) << "seed " << seed;
    if (sets == kSets) {
        for (const char* kind : kRequiredKinds)
            EXPECT_GE(acceptedKinds[kind], kLeastPerKind) << "accepted sets of the kind " << kind;
    }
    std::string tally;
    for (const auto& [kind, count] : acceptedKinds) tally += " " + kind + ":" + std::to_string(count);
    std::printf("[ RandomizedPairs ] seed %llu: %d of %d sets accepted (%d with impossible geometry reported or "
                "absurd, "
                "%d data files refused as not finite), median %.3f ms\n  accepted kinds:%s\n",
                static_cast<unsigned long long>(seed), accepted, sets, unsound, notFinite, typical * 1000,
                tally.c_str());
}

} // namespace
} // namespace gerolan
