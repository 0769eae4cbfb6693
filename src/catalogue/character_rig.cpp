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

}  // namespace grim
