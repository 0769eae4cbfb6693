#include "battle/map_look.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/parallax.hpp"
#include "director/map_layout.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/system/resources.hpp"

namespace grim {

namespace {
constexpr int kBackgroundLayer = -2;
constexpr int kGroundLayer = -1;

// Sprite i of the map's art folder (0 sky, 1 far, 2 near, 3 ground, 4 platform).
const Sprite* MapSprite(int map, int index) {
    const auto all = Resources::LoadAllSprites("Maps/Map" + std::to_string(map));
    return index < static_cast<int>(all.size()) ? all[index] : nullptr;
}

SpriteRenderer* Draw(GameObject* o, const Sprite* s, int layer, int order) {
    auto* r = o->AddComponent<SpriteRenderer>(s, order);
    r->sortingLayer = layer;
    return r;
}

// A row of tiles of `s` covering [from, to] at height y, stretched a little to fit.
void Tiles(Scene& sc, GameObject* parent, const Sprite* s, float from, float to, float y,
           float scale, int layer, int order, float stretchY = 1) {
    if (!s) return;
    const float tile = s->worldSize().x * scale;
    const int n = std::max(1, static_cast<int>(std::ceil((to - from) / tile)));
    const float stretch = (to - from) / (static_cast<float>(n) * tile);
    for (int i = 0; i < n; ++i) {
        GameObject* t = sc.CreateObject("Tile", parent);
        // Tiles pivot at their centre bottom or as the art says; place by the pivot.
        const float left = from + static_cast<float>(i) * tile * stretch;
        t->transform.localPosition = {left + tile * stretch * s->pivot.x, y, 0};
        t->transform.localScale = {scale * stretch * 1.002f, scale * stretchY, 1};
        Draw(t, s, layer, order);
    }
}
}  // namespace

void RegisterMapLook() {
    MapLayout::RegisterAttacher("MapLook", [](GameObject* root, const nlohmann::json& d,
                                               const AssetJson::Where& where) {
        Scene& sc = root->scene();
        const int map = AssetJson::Integer(d, "number", 1, where);
        // The sky fills the view and goes with it.
        if (const Sprite* sky = MapSprite(map, 0)) {
            GameObject* o = sc.CreateObject("Sky", root);
            o->transform.localPosition = {0, 0, 5};
            o->transform.localScale = {1.6f, 1.6f, 1};
            Draw(o, sky, kBackgroundLayer, 0);
            auto* px = o->AddComponent<Parallax>();
            px->follow = 1.0f;
            px->followY = 1.0f;
        }
        // Backdrops: far ones move more with the view than near ones.
        struct Layer {
            int index;
            float follow, y, scale;
            int order;
        };
        for (const Layer l : {Layer{1, 0.75f, 1.2f, 1.3f, 1}, Layer{2, 0.45f, -0.2f, 1.2f, 2}}) {
            GameObject* band = sc.CreateObject(l.index == 1 ? "Far" : "Near", root);
            band->transform.localPosition = {0, l.y, 4.0f - static_cast<float>(l.index)};
            band->AddComponent<Parallax>()->follow = l.follow;
            Tiles(sc, band, MapSprite(map, l.index), -70, 70, 0, l.scale, kBackgroundLayer, l.order);
        }
    });
    MapLayout::RegisterAttacher("Ground", [](GameObject* g, const nlohmann::json& e,
                                              const AssetJson::Where& where) {
        Scene& sc = g->scene();
        const int map = g->parent() ? std::atoi(g->parent()->name.c_str() + 3) : 1;
        const float w = AssetJson::Size(e, "w", 10, where), h = AssetJson::Size(e, "h", 2, where);
        // Wide or deep level pieces are ground (a race's narrow pillars and ditch floors
        // too); short or sloped ones are platforms.
        const bool flat = AssetJson::Number(e, "angle", 0, where, 360) == 0 && (w >= 5 || h >= 3);
        if (flat) {
            // Ground tiles hang from the top surface, stretched downwards so that no sky
            // shows under the ground: twice their height, or down a deep piece's side as far
            // as the view can reach.
            const Sprite* tile = MapSprite(map, 3);
            const float tileH = tile ? tile->worldSize().y : 1.0f;
            const float stretchY = h >= 1.5f ? std::max(2.0f, std::min(h, 9.0f) / tileH) : 1.0f;
            Tiles(sc, g, tile, -w / 2, w / 2, h / 2, 1.0f, kGroundLayer, h >= 1.5f ? 1 : 3, stretchY);
        } else if (const Sprite* p = MapSprite(map, 4)) {
            GameObject* o = sc.CreateObject("Platform", g);
            const Vec2 ws = p->worldSize();
            o->transform.localPosition = {(p->pivot.x - 0.5f) * w, (p->pivot.y - 0.5f) * h, 0};
            o->transform.localScale = {w / ws.x, h / ws.y, 1};
            Draw(o, p, kGroundLayer, 2);
        }
    });
}

}  // namespace grim
