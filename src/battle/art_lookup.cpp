/*
 * Both lookups go through the folder's whole sprite set on each call and keep nothing between
 * calls.
 */
#include "battle/art_lookup.hpp"

#include <string>
#include <vector>

#include "platform/resources.hpp"
#include "platform/sprite.hpp"

namespace grim {

const Sprite* ArtLookup::At(std::string_view folder, size_t i) {
    const std::vector<const Sprite*> set = Resources::LoadAllSprites(folder);
    // The index is the position in the loaded set; the number in the file name is not read.
    return i < set.size() ? set[i] : nullptr;
}

const Sprite* ArtLookup::Named(std::string_view folder, std::string_view name) {
    for (const Sprite* s : Resources::LoadAllSprites(folder)) {
        const std::string_view n = s->name;
        const size_t slash = n.rfind('/');
        std::string_view stem = slash == std::string_view::npos ? n : n.substr(slash + 1);
        // Only digits may stand before the first underscore: "03_banner" becomes "banner",
        // "big_banner" stays whole.
        if (const size_t u = stem.find('_'); u != std::string_view::npos &&
                                             stem.find_first_not_of("0123456789") == u)
            stem = stem.substr(u + 1);
        if (stem == name) return s;
    }
    return nullptr;
}

}  // namespace grim
