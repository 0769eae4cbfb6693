#include "catalogue/character_rig.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/system/log.hpp"
#include "platform/system/resources.hpp"

namespace grim {

namespace {
const nlohmann::json& Catalogue() {
    static const nlohmann::json index = [] {
        for (const auto& root : Resources::Roots()) {
            std::ifstream in(root / "catalogue.json");
            if (!in) continue;
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            if (!j.is_discarded()) return j;
        }
        Log::Write("No art catalogue: previews use default pivots");
        return nlohmann::json::object();
    }();
    return index;
}

Vec2 ReadVec(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return {};
    return {v[0].get<float>(), v[1].get<float>()};
}
}  // namespace

std::vector<CharacterRig::Part> CharacterRig::Parts(std::string_view name) {
    std::vector<Part> out;
    const nlohmann::json& c = Catalogue();
    const auto rigs = c.find("info");
    if (rigs == c.end() || !rigs->contains("rigs")) return out;
    const nlohmann::json& all = (*rigs)["rigs"];
    const auto rig = all.find(std::string(name));
    if (rig == all.end() || !rig->contains("parts") || !(*rig)["parts"].is_array()) return out;
    for (const auto& p : (*rig)["parts"]) {
        Part part;
        part.role = p.value("role", "");
        part.sprite =
            p.contains("sprite") && p["sprite"].is_number_integer() ? p["sprite"].get<int>() : -1;
        part.at = ReadVec(p.value("at", nlohmann::json()));
        part.order = p.value("order", 0);
        out.push_back(std::move(part));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Part& a, const Part& b) { return a.order < b.order; });
    return out;
}

Vec2 CharacterRig::Pivot(std::string_view folder, int index) {
    const nlohmann::json& c = Catalogue();
    const auto folders = c.find("folders");
    if (folders == c.end()) return {0.5f, 0.5f};
    const auto f = folders->find(std::string(folder));
    if (f == folders->end() || !f->is_array() || index < 0 || index >= static_cast<int>(f->size()))
        return {0.5f, 0.5f};
    const nlohmann::json& s = (*f)[static_cast<size_t>(index)];
    const float w = s.value("width", 0.0f), h = s.value("height", 0.0f);
    const Vec2 p = ReadVec(s.value("pivot", nlohmann::json()));
    if (w <= 0 || h <= 0) return {0.5f, 0.5f};
    return {p.x / w, 1 - p.y / h};
}

}  // namespace grim
