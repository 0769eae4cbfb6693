#include "director/map_layout.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "director/battle_layers.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/system/asset_folders.hpp"
#include "platform/system/log.hpp"

namespace grim {

namespace {
std::map<std::string, MapLayout::Attacher>& Attachers() {
    static std::map<std::string, MapLayout::Attacher> a;
    return a;
}

void Attach(const std::string& kind, GameObject* o, const nlohmann::json& entry) {
    auto it = Attachers().find(kind);
    if (it != Attachers().end()) it->second(o, entry);
}

float F(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}

GameObject* Piece(Scene& s, GameObject* root, const std::string& name, const std::string& tag,
                  int layer, const nlohmann::json& e, float defY, float defW, float defH,
                  bool trigger) {
    GameObject* o = s.CreateObject(name, root);
    o->tag = tag;
    o->layer = layer;
    o->transform.localPosition = {F(e, "x", 0), F(e, "y", defY), 0};
    o->transform.localRotation = F(e, "angle", 0);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = {F(e, "w", defW), F(e, "h", defH)};
    c->isTrigger = trigger;
    return o;
}
}  // namespace

void MapLayout::RegisterAttacher(const std::string& kind, Attacher fn) {
    Attachers()[kind] = std::move(fn);
}

std::string MapLayout::PathOf(int mapNumber) {
    return (AssetFolders::HandWritten() / "maps" / ("map" + std::to_string(mapNumber) + ".json")).string();
}

nlohmann::json MapLayout::Read(const std::string& path) {
    std::ifstream in(path);
    nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    if (!in || d.is_discarded() || !d.is_object()) {
        Log::Write("Map data cannot be read from " + path);
        return nullptr;
    }
    return d;
}

GameObject* MapLayout::Build(Scene& s, int mapNumber) {
    return Build(s, mapNumber, PathOf(mapNumber));
}

GameObject* MapLayout::Build(Scene& s, int mapNumber, const std::string& path) {
    const nlohmann::json d = Read(path);
    if (d.is_null()) return nullptr;
    GameObject* root = s.CreateObject("Map" + std::to_string(mapNumber));
    root->SetActive(false);
    Attach("MapLook", root, d);

    int i = 0;
    for (const auto& g : d.value("ground", nlohmann::json::array())) {
        GameObject* o = Piece(s, root, "Ground" + std::to_string(i++), "Ground", layers::kGround, g, -1, 10, 2, false);
        Attach("Ground", o, g);
    }
    for (const auto& w : d.value("walls", nlohmann::json::array()))
        Piece(s, root, "Wall", "Ground", layers::kGround, w, 10, 1, 30, false);

    const auto ug = d.value("underground", nlohmann::json::object());
    Piece(s, root, "UnderGround", "UnderGround", layers::kGround, ug, -9, 120, 4, false);

    // A battle map always has its totem (at the centre unless the file says otherwise); a
    // race has none.
    if (!d.value("race", false)) {
        const auto totem = d.value("totem", nlohmann::json::object());
        GameObject* t = s.CreateObject("Totem", root);
        t->tag = "Defend";
        t->transform.localPosition = {F(totem, "x", 0), F(totem, "y", 0), 0};
        Attach("Totem", t, totem);
    }

    i = 0;
    for (const auto& sp : d.value("spawns", nlohmann::json::array())) {
        GameObject* o = s.CreateObject("Spawn" + std::to_string(i++), root);
        o->tag = "Spawn";
        o->transform.localPosition = {F(sp, "x", 0), F(sp, "y", 2), 0};
    }
    i = 0;
    for (const auto& sh : d.value("shops", nlohmann::json::array())) {
        GameObject* o = Piece(s, root, "Shop" + std::to_string(i++), "Shop", layers::kArea, sh, 0.6f, 1.6f, 1.2f, true);
        Attach("ShopSpot", o, sh);
    }
    if (d.contains("ammoBox")) {
        const auto& ab = d["ammoBox"];
        GameObject* o = Piece(s, root, "AmmoBox", "Untagged", layers::kArea, ab, 0.5f, 1.0f, 1.0f, true);
        o->transform.localPosition.y = F(ab, "y", 0) + 0.5f;
        Attach("AmmoBox", o, ab);
    }
    i = 0;
    for (const auto& ja : d.value("jumpAreas", nlohmann::json::array())) {
        GameObject* o = Piece(s, root, "JumpArea" + std::to_string(i++), "Untagged", layers::kArea, ja, 0.6f, 1.5f, 1.2f, true);
        Attach("JumpArea", o, ja);
    }
    i = 0;
    for (const auto& sa : d.value("speedAreas", nlohmann::json::array())) {
        GameObject* o = Piece(s, root, "SpeedArea" + std::to_string(i++), "Fast", layers::kArea, sa, 0.6f, 3, 1.2f, true);
        Attach("SpeedArea", o, sa);
    }
    i = 0;
    for (const auto& tg : d.value("targets", nlohmann::json::array())) {
        GameObject* o = s.CreateObject("Target" + std::to_string(i++), root);
        o->transform.localPosition = {F(tg, "x", 0), F(tg, "y", 1), 0};
        Attach("Target", o, tg);
    }
    i = 0;
    for (const auto& dc : d.value("decorations", nlohmann::json::array())) {
        GameObject* o = s.CreateObject("Decoration" + std::to_string(i++), root);
        o->transform.localPosition = {F(dc, "x", 0), F(dc, "y", 1), 0};
        Attach("Decoration", o, dc);
    }
    return root;
}

}  // namespace grim
