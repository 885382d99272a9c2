// The tangents of the rack fillets' crest normals, kept by their exact angle.
#include "core/TangentMemo.h"

#include <bit>

namespace gerolan {

std::size_t TangentMemo::homeSlot(std::uint64_t angleBits) {
    // Fibonacci hashing: the angles of one search differ in their low bits.
    return static_cast<std::size_t>((angleBits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
}

std::optional<double> TangentMemo::find(double angle) const {
    if (!entries_) return std::nullopt;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(angle);
    const std::size_t home = homeSlot(bits);
    for (std::size_t k = 0; k < kProbes; ++k) {
        const Entry& entry = (*entries_)[(home + k) % kSlots];
        if (!entry.held) return std::nullopt;
        if (entry.angleBits == bits) return entry.tangent;
    }
    return std::nullopt;
}

void TangentMemo::keep(double angle, double tangent) {
    if (!enabled_) return;
    if (!entries_) entries_ = std::make_unique<std::array<Entry, kSlots>>();
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(angle);
    const std::size_t home = homeSlot(bits);
    for (std::size_t k = 0; k < kProbes; ++k) {
        Entry& entry = (*entries_)[(home + k) % kSlots];
        if (!entry.held || entry.angleBits == bits) {
            entry = {bits, tangent, true};
            return;
        }
    }
    (*entries_)[home] = {bits, tangent, true};
}

} // namespace gerolan
