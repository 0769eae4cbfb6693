#pragma once

#include <cstddef>
#include <string_view>

namespace grim {

class Sprite;

// The generated art by folder: its files carry their index in front of the name
// ("03_banner.svg"), so a sprite is found by its index or by its name after that prefix.
// Missing art reads as null (the resource loader logs it once).
class ArtLookup {
public:
    static const Sprite* At(std::string_view folder, size_t i);
    static const Sprite* Named(std::string_view folder, std::string_view name);
};

}  // namespace grim
