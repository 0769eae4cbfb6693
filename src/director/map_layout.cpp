/*
 * Turns a map's JSON file into a tree of scene objects. Build has Read parse the file, creates an
 * inactive root, and then goes through the file section by section, hanging each object below that
 * root. Piece makes the objects that need a box collider, while EachOf walks the lists and tracks
 * the place of each entry for error messages. Attach then passes the object and its entry to the
 * function registered for that kind. Registration therefore has to happen before Build, because a
 * kind without an attacher is skipped silently.
 */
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
// Created on first use, so attachers can be registered during static initialisation, whatever the
// order of the source files.
std::map<std::string, MapLayout::Attacher>& Attachers() {
    static std::map<std::string, MapLayout::Attacher> a;
    return a;
}

using Where = AssetJson::Where;

void Attach(const std::string& kind, GameObject* o, const nlohmann::json& entry, const Where& w) {
    auto it = Attachers().find(kind);
    if (it != Attachers().end()) it->second(o, entry, w);
}

float F(const nlohmann::json& j, const char* key, float def, const Where& w) {
    return AssetJson::Number(j, key, def, w);
}

// A box below root, with position and size taken from the entry and defaults for what it leaves
// out. A ground entry with just x = 5 becomes a solid box of 10 by 2 at (5, -1).
GameObject* Piece(Scene& s, GameObject* root, const std::string& name, const std::string& tag,
                  int layer, const nlohmann::json& e, const Where& w, float defY, float defW,
                  float defH, bool trigger) {
    AssetJson::ExpectObject(e, w);
    GameObject* o = s.CreateObject(name, root);
    o->tag = tag;
    o->layer = layer;
    o->transform.localPosition = {F(e, "x", 0, w), F(e, "y", defY, w), 0};
    o->transform.localRotation = AssetJson::Number(e, "angle", 0, w, 360);
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = {AssetJson::Size(e, "w", defW, w), AssetJson::Size(e, "h", defH, w)};
    c->isTrigger = trigger;
    return o;
}

// The entries of list `key` (absent: none), each with where it stands.
template <class Fn>
void EachOf(const nlohmann::json& d, const char* key, const Where& w, Fn&& fn) {
    const auto it = d.find(key);
    if (it == d.end()) return;
    AssetJson::ExpectArray(*it, w.At(key));
    for (size_t i = 0; i < it->size(); ++i) fn((*it)[i], w.At(key).At(i), static_cast<int>(i));
}
}  // namespace

void MapLayout::RegisterAttacher(const std::string& kind, Attacher fn) {
    // Registering a kind again replaces its earlier attacher.
    Attachers()[kind] = std::move(fn);
}

std::string MapLayout::PathOf(int mapNumber) {
    return (AssetFolders::HandWritten() / "maps" / ("map" + std::to_string(mapNumber) + ".json")).string();
}

nlohmann::json MapLayout::Read(const std::string& path) {
    std::ifstream in(path);
    // With exceptions switched off, a syntax error gives a discarded value, which is tested below.
    // Valid JSON with another top level, such as an array, is refused too, as Build looks up keys
    // in it.
    nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    if (!in || d.is_discarded() || !d.is_object()) {
        Log::Write("Map data cannot be read from " + path);
        // Becomes a json null, which Build tests with is_null().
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
    const Where file{path, ""};
    GameObject* root = s.CreateObject("Map" + std::to_string(mapNumber));
    root->SetActive(false);
    // MapLook receives the whole file as its entry and runs while the root still has no children.
    Attach("MapLook", root, d, file);

    EachOf(d, "ground", file, [&](const nlohmann::json& g, const Where& w, int i) {
        GameObject* o = Piece(s, root, "Ground" + std::to_string(i), "Ground", layers::kGround, g, w, -1, 10, 2, false);
        Attach("Ground", o, g, w);
    });
    // Walls carry the ground's tag and layer, so checks on either treat them as ground. They get
    // no attacher.
    EachOf(d, "walls", file, [&](const nlohmann::json& g, const Where& w, int) {
        Piece(s, root, "Wall", "Ground", layers::kGround, g, w, 10, 1, 30, false);
    });

    // Made even when the file has no such entry: the empty object then yields the default slab,
    // 120 wide and 4 high at y = -9.
    const auto ug = d.value("underground", nlohmann::json::object());
    Piece(s, root, "UnderGround", "UnderGround", layers::kGround, ug, file.At("underground"), -9, 120, 4, false);

    // A battle map always has its totem (at the centre unless the file says otherwise); a
    // race has none.
    if (d.contains("race") && !d["race"].is_boolean()) AssetJson::Fail(file.At("race"), "is not true or false");
    // A value of another type would make value() throw, hence the check before it.
    if (!d.value("race", false)) {
        const auto totem = d.value("totem", nlohmann::json::object());
        const Where tw = file.At("totem");
        AssetJson::ExpectObject(totem, tw);
        // Created without Piece, so it has no collider unless the attacher adds one.
        GameObject* t = s.CreateObject("Totem", root);
        t->tag = "Defend";
        t->transform.localPosition = {F(totem, "x", 0, tw), F(totem, "y", 0, tw), 0};
        Attach("Totem", t, totem, tw);
    }

    // Spawn points are bare positions, marked by their tag; no attacher runs for them.
    EachOf(d, "spawns", file, [&](const nlohmann::json& sp, const Where& w, int i) {
        AssetJson::ExpectObject(sp, w);
        GameObject* o = s.CreateObject("Spawn" + std::to_string(i), root);
        o->tag = "Spawn";
        o->transform.localPosition = {F(sp, "x", 0, w), F(sp, "y", 2, w), 0};
    });
    EachOf(d, "shops", file, [&](const nlohmann::json& sh, const Where& w, int i) {
        // A trigger, so the avatar can stand inside it; Shopping opens and closes its panel on the
        // enter and exit events.
        GameObject* o = Piece(s, root, "Shop" + std::to_string(i), "Shop", layers::kArea, sh, w, 0.6f, 1.6f, 1.2f, true);
        Attach("ShopSpot", o, sh, w);
    });
    if (d.contains("ammoBox")) {
        const auto& ab = d["ammoBox"];
        const Where w = file.At("ammoBox");
        GameObject* o = Piece(s, root, "AmmoBox", "Untagged", layers::kArea, ab, w, 0.5f, 1.0f, 1.0f, true);
        // Replaces the y set by Piece: the file gives the height of the box's foot, and 0.5 is
        // half the default height. A y of 2 puts the centre at 2.5, and a missing y gives 0.5, the
        // same as Piece's default.
        o->transform.localPosition.y = F(ab, "y", 0, w) + 0.5f;
        Attach("AmmoBox", o, ab, w);
    }
    EachOf(d, "jumpAreas", file, [&](const nlohmann::json& ja, const Where& w, int i) {
        GameObject* o = Piece(s, root, "JumpArea" + std::to_string(i), "Untagged", layers::kArea, ja, w, 0.6f, 1.5f, 1.2f, true);
        Attach("JumpArea", o, ja, w);
    });
    EachOf(d, "speedAreas", file, [&](const nlohmann::json& sa, const Where& w, int i) {
        // Unlike the jump areas, these carry a tag of their own, "Fast", besides their attacher.
        GameObject* o = Piece(s, root, "SpeedArea" + std::to_string(i), "Fast", layers::kArea, sa, w, 0.6f, 3, 1.2f, true);
        Attach("SpeedArea", o, sa, w);
    });
    // Targets and decorations get just a position here, at height 1 by default; anything more
    // comes from their attachers.
    EachOf(d, "targets", file, [&](const nlohmann::json& tg, const Where& w, int i) {
        AssetJson::ExpectObject(tg, w);
        GameObject* o = s.CreateObject("Target" + std::to_string(i), root);
        o->transform.localPosition = {F(tg, "x", 0, w), F(tg, "y", 1, w), 0};
        Attach("Target", o, tg, w);
    });
    EachOf(d, "decorations", file, [&](const nlohmann::json& dc, const Where& w, int i) {
        AssetJson::ExpectObject(dc, w);
        GameObject* o = s.CreateObject("Decoration" + std::to_string(i), root);
        o->transform.localPosition = {F(dc, "x", 0, w), F(dc, "y", 1, w), 0};
        Attach("Decoration", o, dc, w);
    });
    return root;
}

}  // namespace grim
