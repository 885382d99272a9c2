// Seeded random pairs of every kind, as the command line types them, for the exports' randomized tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "tests/cad/DxfReadBack.h"

namespace gerolan::randompairs {

using dxftest::Settings;

// Pairs of every kind within the sizes that a drawing is made of: external, internal and
// coaxial, spur and helical, shifted, with chamfering and protuberance tools, Fellows cutters
// of every tip, backlash and every starting position.
class DrawingSetGenerator {
public:
    explicit DrawingSetGenerator(std::uint64_t seed) : rng_(seed) {}

    Settings next() {
        set_.clear();
        const double kind = uniform(0, 1);
        const bool internal = kind > 0.6;
        const int z1 = whole(4, 40);
        add("z1", std::to_string(z1));
        add("z2", std::to_string(kind > 0.9 ? -z1 : internal ? -(z1 + whole(1, 40)) : whole(4, 80)));
        if (chance(0.4)) add("betaDeg", number(uniform(1, 30)));
        if (chance(0.5)) add("x1", number(uniform(-0.5, 1.0)));
        if (chance(0.5)) add("x2", number(uniform(-0.5, 1.0)));
        add("n", std::to_string(whole(2, 10)));
        add("np", std::to_string(whole(2, 10)));
        tool("1");
        if (!internal) tool("2");
        if (internal) cutter();
        if (chance(0.3)) add("jn", number(uniform(0.02, 0.5)));
        if (chance(0.4)) add("teethPosition", std::to_string(whole(0, 4)));
        return set_;
    }

private:
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }
    static std::string number(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", v);
        return text;
    }
    void add(const std::string& name, const std::string& value) { set_.push_back({name, value}); }

    void tool(const std::string& gear) {
        if (chance(0.25)) add("chamfer" + gear + "On", "1");
        if (chance(0.25)) add("protub" + gear + "On", "1");
    }
    void cutter() {
        const double tip = uniform(0, 1);
        if (tip < 0.35) add("rhoa0*", number(uniform(0.02, 0.35)));
        else if (tip < 0.65) add("fullyRounded0", "1");
        if (chance(0.3)) add("x0", number(uniform(-0.3, 0.5)));
    }

    std::mt19937_64 rng_;
    Settings set_;
};

inline std::string describe(const Settings& set) {
    std::string line = "gerolan-cli";
    for (const auto& [name, value] : set) line += " --set " + name + "=" + value;
    return line;
}

} // namespace gerolan::randompairs
