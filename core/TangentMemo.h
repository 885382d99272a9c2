// The tangents of the rack fillets' crest normals, kept by their exact angle. A redraw whose pair
// has not changed (the view moved, the mesh turned) searches the fillets at the same angles again
// and finds their tangents here, the same to the last bit, without the wide tangent's cost. Only
// a state that is redrawn keeps them: the program's own, not the copies the design map
// recomputes once each.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace gerolan {

class TangentMemo {
public:
    TangentMemo() = default;
    // A copy of the state starts empty and keeps nothing: what is kept is a cache, never a part
    // of the pair. An assigned state goes on keeping its own.
    TangentMemo(const TangentMemo&) {}
    TangentMemo& operator=(const TangentMemo&) { return *this; }
    TangentMemo(TangentMemo&&) noexcept = default;
    TangentMemo& operator=(TangentMemo&&) noexcept = default;
    ~TangentMemo() = default;

    // From now on tangents are kept.
    void enable() { enabled_ = true; }

    // The tangent kept for exactly this angle.
    std::optional<double> find(double angle) const;
    // Keeps a tangent where enabled; an older angle in its place gives way. The table is made at
    // the first.
    void keep(double angle, double tangent);

private:
    static constexpr int kSlotBits = 14;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;  // a few fillets' searches
    static constexpr std::size_t kProbes = 4;
    struct Entry {
        std::uint64_t angleBits = 0;
        double tangent = 0;
        bool held = false;
    };
    static std::size_t homeSlot(std::uint64_t angleBits);

    bool enabled_ = false;
    std::unique_ptr<std::array<Entry, kSlots>> entries_;
};

} // namespace gerolan
