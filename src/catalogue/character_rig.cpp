/*
 * Reads figure layouts from catalogue.json and turns a named rig into a sorted list of parts. The
 * index is parsed on first use and kept, and Parts walks it from info to rigs to the named rig to
 * its parts. A missing step on that path gives an empty list, while a step that is present is
 * checked for its JSON type first.
 */
#include "catalogue/character_rig.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/system/asset_json.hpp"
#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"

namespace grim {

namespace {
struct Index {
    nlohmann::json json = nlohmann::json::object();
    AssetJson::Where where{"catalogue.json", ""};
};

// The first root whose file opens and parses wins, and broken files are passed over. The result is
// a function-local static, so edits to the file after the first call are not seen, and the
// references Parts takes into it stay valid.
const Index& Catalogue() {
    static const Index index = [] {
        for (const auto& root : Resources::Roots()) {
            std::ifstream in(root / "catalogue.json");
            if (!in) continue;
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_discarded()) continue;
            Index found{std::move(j), {(root / "catalogue.json").string(), ""}};
            AssetJson::ExpectObject(found.json, found.where);
            return found;
        }
        Log::Write("No art catalogue: previews use default pivots");
        return Index{};
    }();
    return index;
}
}  // namespace

std::vector<CharacterRig::Part> CharacterRig::Parts(std::string_view name) {
    std::vector<Part> out;
    const nlohmann::json& c = Catalogue().json;
    const AssetJson::Where& file = Catalogue().where;
    const auto rigs = c.find("info");
    if (rigs == c.end()) return out;
    AssetJson::ExpectObject(*rigs, file.At("info"));
    if (!rigs->contains("rigs")) return out;
    const nlohmann::json& all = (*rigs)["rigs"];
    AssetJson::ExpectObject(all, file.At("info").At("rigs"));
    const auto rig = all.find(std::string(name));
    if (rig == all.end()) return out;
    const AssetJson::Where rw = file.At("info").At("rigs").At(name);
    AssetJson::ExpectObject(*rig, rw);
    if (!rig->contains("parts")) return out;
    const nlohmann::json& parts = (*rig)["parts"];
    AssetJson::ExpectArray(parts, rw.At("parts"));
    for (size_t i = 0; i < parts.size(); ++i) {
        const nlohmann::json& p = parts[i];
        const AssetJson::Where pw = rw.At("parts").At(i);
        AssetJson::ExpectObject(p, pw);
        Part part;
        part.role = AssetJson::Text(p, "role", "", pw);
        part.sprite = AssetJson::Integer(p, "sprite", -1, pw);
        part.at = AssetJson::Point(p, "at", pw);
        part.order = AssetJson::Integer(p, "order", 0, pw);
        out.push_back(std::move(part));
    }
    // Parts with equal order keep their sequence from the file: orders 2, 0, 2 become 0, 2, 2 with
    // the earlier 2 still first.
    std::stable_sort(out.begin(), out.end(),
                     [](const Part& a, const Part& b) { return a.order < b.order; });
    return out;
}

}  // namespace grim
