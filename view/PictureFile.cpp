// The formats of a written mesh picture, named by the file's extension.
#include "view/PictureFile.h"

#include <algorithm>
#include <cctype>

namespace gerolan {

namespace {

// Only `text` is folded to lower case, so a capital letter in `lowerEnd` would never match.
bool endsWithInAnyCase(std::string_view text, std::string_view lowerEnd) {
    // A shorter text would put the start iterator below before its beginning.
    if (text.size() < lowerEnd.size()) return false;
    return std::equal(lowerEnd.begin(), lowerEnd.end(), text.end() - static_cast<std::ptrdiff_t>(lowerEnd.size()),
                      [](char wanted, char given) {
                          // std::tolower is undefined for negative values, which a char beyond
                          // ASCII can have.
                          return wanted == std::tolower(static_cast<unsigned char>(given));
                      });
}

} // namespace

std::optional<PictureFormat> pictureFormatOfName(std::string_view path) {
    if (endsWithInAnyCase(path, ".png")) return PictureFormat::Png;
    if (endsWithInAnyCase(path, ".svg")) return PictureFormat::Svg;
    return std::nullopt;
}

} // namespace gerolan
