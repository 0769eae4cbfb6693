#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.hpp"

namespace grim {

// Reading the fields of the game's own JSON files (the maps, the art's catalogue). They come
// with the build, so one that is valid JSON but of the wrong shape (a width given as text, a
// part that is not an object) is a broken installation: the program ends with one line on
// stderr that names the file and the field, instead of an exception from the JSON library
// or a number that Box2D cannot take. A field that is absent takes its default.
class AssetJson {
public:
    // The largest coordinate or size a data file may give, in world units or pixels.
    static constexpr float kMaxMagnitude = 1e5f;

    // A place in a file: its path and the field within it ("ground[0].w").
    struct Where {
        std::string file;
        std::string field;
        Where At(std::string_view key) const;
        Where At(size_t index) const;
    };

    [[noreturn]] static void Fail(const Where& where, std::string_view what);

    // `j` itself must be an object (or an array).
    static void ExpectObject(const nlohmann::json& j, const Where& where);
    static void ExpectArray(const nlohmann::json& j, const Where& where);
    // Member `key` of object `obj`: a finite number within ±limit, a whole number, a text.
    static float Number(const nlohmann::json& obj, const char* key, float def, const Where& where,
                        float limit = kMaxMagnitude);
    static int Integer(const nlohmann::json& obj, const char* key, int def, const Where& where);
    static std::string Text(const nlohmann::json& obj, const char* key, std::string def,
                            const Where& where);
    // A point given as [x, y] (absent: 0, 0), each a number within ±kMaxMagnitude.
    static Vec2 Point(const nlohmann::json& obj, const char* key, const Where& where);
    // A size: a number above 0 and at most kMaxMagnitude.
    static float Size(const nlohmann::json& obj, const char* key, float def, const Where& where);
};

}  // namespace grim
