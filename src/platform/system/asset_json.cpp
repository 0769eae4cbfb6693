/*
 * Checks each value of a parsed JSON file before the game uses it, and ends the program at the
 * first bad one. The readers look up a key, return the default if it is absent, and otherwise test
 * type and range. A Where travels along with the value and grows through At at each step down, so
 * that Fail can name the exact field.
 */
#include "platform/system/asset_json.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/system/log.hpp"

namespace grim {

using nlohmann::json;

// Steps chain: an empty field, then At("ground"), At(0) and At("w") give "ground", "ground[0]" and
// "ground[0].w". The first key gets no leading dot.
AssetJson::Where AssetJson::Where::At(std::string_view key) const {
    return {file, field.empty() ? std::string(key) : field + "." + std::string(key)};
}

AssetJson::Where AssetJson::Where::At(size_t index) const {
    return {file, field + "[" + std::to_string(index) + "]"};
}

void AssetJson::Fail(const Where& where, std::string_view what) {
    const std::string line = "grimstake: " + where.file + ": " +
                             (where.field.empty() ? std::string("the file") : where.field) + " " +
                             std::string(what);
    // Field names and values come from the file, so control characters are escaped to keep the
    // message on one line.
    std::fprintf(stderr, "%s\n", Log::Printable(line).c_str());
    std::fflush(stderr);
    std::exit(1);
}

void AssetJson::ExpectObject(const json& j, const Where& where) {
    if (!j.is_object()) Fail(where, "is not an object");
}

void AssetJson::ExpectArray(const json& j, const Where& where) {
    if (!j.is_array()) Fail(where, "is not a list");
}

namespace {
float Checked(const json& v, const AssetJson::Where& where, float limit) {
    if (!v.is_number()) AssetJson::Fail(where, "is not a number");
    const double d = v.get<double>();
    // Tested as a double, before the narrowing, because a value such as 1e300 has no float to
    // convert to. NaN needs isfinite: it would pass the comparison with limit.
    if (!std::isfinite(d) || std::abs(d) > limit)
        AssetJson::Fail(where, "is out of range (" + v.dump() + ")");
    return static_cast<float>(d);
}
}  // namespace

float AssetJson::Number(const json& obj, const char* key, float def, const Where& where,
                        float limit) {
    // Without this check, find on a list or a text would just report no match, and the default
    // would hide the broken file.
    ExpectObject(obj, where);
    const auto it = obj.find(key);
    return it == obj.end() ? def : Checked(*it, where.At(key), limit);
}

Vec2 AssetJson::Point(const json& obj, const char* key, const Where& where) {
    ExpectObject(obj, where);
    const auto it = obj.find(key);
    if (it == obj.end()) return {};
    const Where w = where.At(key);
    if (!it->is_array() || it->size() != 2) Fail(w, "is not a point [x, y]");
    return {Checked((*it)[0], w.At(size_t{0}), kMaxMagnitude),
            Checked((*it)[1], w.At(size_t{1}), kMaxMagnitude)};
}

float AssetJson::Size(const json& obj, const char* key, float def, const Where& where) {
    const float v = Number(obj, key, def, where);
    // The default is tested too, so a caller must pass one above 0 even for an optional field.
    if (!(v > 0)) Fail(where.At(key), "is not a size above 0");
    return v;
}

int AssetJson::Integer(const json& obj, const char* key, int def, const Where& where) {
    ExpectObject(obj, where);
    const auto it = obj.find(key);
    if (it == obj.end()) return def;
    // Goes by how the number is written: 3 is accepted, 3.0 is parsed as a floating-point value
    // and refused.
    if (!it->is_number_integer()) Fail(where.At(key), "is not a whole number");
    const auto v = it->get<int64_t>();
    if (v < -1'000'000 || v > 1'000'000) Fail(where.At(key), "is out of range (" + it->dump() + ")");
    return static_cast<int>(v);
}

std::string AssetJson::Text(const json& obj, const char* key, std::string def, const Where& where) {
    ExpectObject(obj, where);
    const auto it = obj.find(key);
    if (it == obj.end()) return def;
    if (!it->is_string()) Fail(where.At(key), "is not a text");
    return it->get<std::string>();
}

}  // namespace grim
