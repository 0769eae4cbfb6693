#include "battle/pickup_templates.hpp"

#include "battle/coin.hpp"
#include "battle/game_chest.hpp"
#include "director/battle_layers.hpp"
#include "director/damage_text.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/world_text.hpp"
#include "platform/system/resources.hpp"

namespace grim {

namespace {
// Drawn above the zombies (whose orders follow the wave's zombie count).
constexpr int kPickupOrder = 400;
constexpr int kNumberOrder = 500;

const Sprite* ItemSprite(const char* folder, int index) {
    const auto all = Resources::LoadAllSprites(folder);
    return index < static_cast<int>(all.size()) ? all[index] : nullptr;
}

// A small dynamic body on the pick-up layer (it meets the ground and the avatar only).
// With mass 1 the launch of up to (300, 649) over one step throws it about three units up
// and a few to the side; a gravity scale of 3 brings it down within a second.
GameObject* Pickup(Scene& s, const char* name, Vec2 size, bool round, const Sprite* look) {
    GameObject* o = s.CreateObject(name);
    o->layer = layers::kPickup;
    auto* rb = o->AddComponent<Rigidbody2D>(BodyType::Dynamic);
    rb->SetMass(1);
    rb->SetGravityScale(3);
    rb->SetFreezeRotation(true);
    if (round) {
        o->AddComponent<CircleCollider2D>()->radius = size.x * 0.5f;
    } else {
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = size;
        box->friction = 0.8f;
    }
    GameObject* pic = s.CreateObject("Look", o);
    if (look) {
        const Vec2 ws = look->worldSize();
        pic->transform.localScale = {size.x / ws.x, size.x / ws.x, 1};
    }
    pic->AddComponent<SpriteRenderer>(look, kPickupOrder);
    return o;
}
}  // namespace

void RegisterPickupTemplates() {
    Templates::Register(Template{"Coin", [](Scene& s) {
                                     GameObject* o = Pickup(s, "Coin", {0.45f, 0.45f}, true,
                                                            ItemSprite("Items/Pickups", 0));
                                     o->AddComponent<Coin>();
                                     return o;
                                 }});
    const char* names[3] = {"ChestNormal", "ChestRare", "ChestEpic"};
    for (int k = 0; k < 3; ++k) {
        Templates::Register(Template{names[k], [k](Scene& s) {
                                         // Closed chests stand at 0, 2, 4 of the chest art.
                                         GameObject* o = Pickup(s, "Chest", {0.7f, 0.59f}, false,
                                                                ItemSprite("Items/Chests", 2 * k));
                                         o->AddComponent<GameChest>()->type = k;
                                         return o;
                                     }});
    }
    Templates::Register(Template{"DamageText", [](Scene& s) {
                                     GameObject* o = s.CreateObject("DamageText");
                                     auto* dt = o->AddComponent<DamageText>();
                                     GameObject* t = s.CreateObject("Text", o);
                                     auto* text = t->AddComponent<WorldText>();
                                     text->fontSize = 0.9f;
                                     text->color = {1.0f, 0.92f, 0.35f, 1};
                                     text->sortingOrder = kNumberOrder;
                                     dt->text = text;
                                     return o;
                                 }});
}

}  // namespace grim
