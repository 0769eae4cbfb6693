#include "defences/defence_gallery.hpp"

#include "defences/fence.hpp"
#include "defences/missile_tower.hpp"
#include "defences/tower.hpp"
#include "director/battle_layers.hpp"
#include "director/game_controller.hpp"
#include "director/shopping.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "progress/data_controller.hpp"
#include "zombies/zombie_base.hpp"

namespace grim {

namespace {

constexpr float kShelves[3] = {0.8f, 4.0f, 7.2f};  // tops of the three shelves of turrets

GameObject* Shelf(Scene& s, float x, float top, float width) {
    GameObject* o = s.CreateObject("Shelf");
    o->tag = "Ground";
    o->layer = layers::kGround;
    o->transform.SetPosition(Vec2{x, top - 0.15f});
    o->AddComponent<BoxCollider2D>()->size = {width, 0.3f};
    return o;
}

// A zombie that stands where it is put, and lasts.
GameObject* Target(Scene& s, float x, float y, const char* kind = "Zombie") {
    GameObject* z = s.Instantiate(Templates::Get(kind), Vec2{x, y + 0.05f}, 0);
    if (auto* zb = z ? z->GetComponent<ZombieBase>() : nullptr) {
        zb->speed = 0;
        zb->initialSpeed = 0;
    }
    return z;
}

}  // namespace

void DefenceGallery::Register() {
    struct Entry {
        const char* scene;
        View view;
    };
    for (Entry e :
         {Entry{"DefenceGallery", View::Turrets}, Entry{"DefenceField", View::Field},
          Entry{"ShopGallery", View::Shop}, Entry{"WeaponShopGallery", View::WeaponShop}}) {
        Scene::Register(e.scene, [e](Scene& s) {
            s.BuildFrom("Prueba");  // the normal battle, as its own scene builds it
            s.CreateObject("Gallery")->AddComponent<DefenceGallery>()->view = e.view;
        });
    }
}

const InvokeTable& DefenceGallery::Invokables() const {
    static const InvokeTable t =
        InvokeTable::Of<DefenceGallery>({{"SetUp", &DefenceGallery::SetUp}});
    return t;
}

// After the battle's own start-up has run to its end.
void DefenceGallery::Start() {
    Invoke("SetUp", 0.05f);
}

void DefenceGallery::SetUp() {
    GameController* gc = GameController::instance.get();
    DataController* d = DataController::instance.get();
    if (!gc || !d) return;
    // A fresh record starts the tutorial: the gallery is no tutorial.
    if (gc->tuto) {
        gc->FinishTuto();
        gc->tuto = false;
        Show(gc->defendTextFirst, false);
    }
    d->level = 3;
    d->towersB.fill(true);
    d->gunsB.fill(true);
    for (int k = 0; k < 10; ++k) {
        d->towerLevel[static_cast<size_t>(k)] = 4;
        d->gunLevel[static_cast<size_t>(k)] = 2;
    }
    gc->timeBtwWaves = 1000;  // no wave while we look
    gc->points = 100000;
    switch (view) {
        case View::Turrets:
            Turrets();
            break;
        case View::Field:
            Field();
            break;
        case View::Shop:
            Shop(false);
            break;
        case View::WeaponShop:
            Shop(true);
            break;
    }
    gc->UpdateText();
}

void DefenceGallery::Hold(GameObject* z) {
    held_.emplace_back(z);
}

void DefenceGallery::FixedUpdate() {
    // The zombies on show last (their own start-up gives them their normal life).
    for (const auto& w : held_)
        if (GameObject* z = w.get())
            if (auto* zb = z->GetComponent<ZombieBase>()) zb->life = 1000000;
}

void DefenceGallery::Focus(float x, float y, float size) {
    GameObject* focus = scene().CreateObject("GalleryFocus");
    focus->transform.SetPosition(Vec2{x, y});
    if (auto* f = scene().FindObjectOfType<FollowCamera>()) {
        f->Follow(focus);
        f->offset = {0, 0};
        f->useLimits = false;
        f->Zoom(size);
        f->SnapToTarget();
    }
}

void DefenceGallery::Turrets() {
    Scene& s = scene();
    GameController* gc = GameController::instance.get();
    // Columns by kind, rows by level; the left half faces left, the right half right.
    const float columns[4] = {-7.5f, -3.2f, 3.2f, 7.5f};
    const int levels[3] = {1, 3, 5};
    for (int row = 0; row < 3; ++row) {
        const float top = kShelves[row];
        Shelf(s, -8, top, 9);
        Shelf(s, 8, top, 9);
        for (int kind = 0; kind < 4; ++kind) {
            const float x = columns[kind];
            GameObject* o = s.Instantiate(gc->tower, Vec2{x, top + 0.6f}, 0);
            auto* t = o->GetComponent<Tower>();
            t->SetType(kind);
            t->SetTowerNumber(-1);
            for (int l = 0; l < levels[row]; ++l) t->Upgrade();
        }
        // Somebody to shoot at on each side.
        Hold(Target(s, -12, top));
        Hold(Target(s, 11, top));
    }
    // The missile tower between the top shelves, launching at the zombie on the right one.
    Shelf(s, 0, kShelves[2], 3);
    GameObject* m = s.Instantiate(gc->missileTower, Vec2{0.4f, kShelves[2] + 0.6f}, 0);
    auto* mt = m->GetComponent<MissileTower>();
    mt->SetTowerNumber(-1);
    for (int l = 0; l < 5; ++l) mt->Upgrade();
    gc->points = 100000;
    Focus(-2.5f, 4.6f, 6.6f);
}

void DefenceGallery::Field() {
    GameController* gc = GameController::instance.get();
    // The places left of the totem, nearest first: a mine, spikes, and the fence outermost.
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(gc->shop.size()); ++i)
        if (Shopping* sp = gc->ShopSpot(i); sp && sp->type == 1 && sp->transform->position().x < 0)
            left.push_back(i);
    const int kinds[3] = {6, 1, 0};
    for (size_t i = 0; i < left.size() && i < 3; ++i) {
        gc->shopNumber = left[i];
        gc->BuyGame(kinds[i]);
    }
    gc->ShopOn(false);
    if (left.size() < 3) return;
    const float fenceX = gc->ShopSpot(left[2])->transform->position().x;
    // Zombies: one that got past the fence held on the spikes, two at the fence.
    Hold(Target(scene(), gc->ShopSpot(left[1])->transform->position().x, 0));
    for (float x : {fenceX - 1.2f, fenceX - 2.6f})
        scene().Instantiate(gc->enemy, Vec2{x, 0.05f}, 0);
    // The avatar at the fence, already knocked about: its fix prompt is up.
    if (GameObject* a = scene().FindWithTag("Player"))
        a->transform.SetPosition(Vec2{fenceX + 0.8f, 0.05f});
    if (GameObject* f = gc->towers[static_cast<size_t>(left[2])].get())
        if (auto* fence = f->GetComponent<Fence>()) {
            fence->life = fence->startLife / 2;
            if (GameObject* bar = fence->lifeBar.get())
                bar->transform.localScale.x = fence->barSize / 2;
            if (auto* r = fence->sr.get()) r->sprite = fence->fenceSB;
        }
    Focus(fenceX + 3.8f, 1.6f, 4.4f);
}

void DefenceGallery::Shop(bool weapons) {
    GameController* gc = GameController::instance.get();
    int n = gc->weaponShopN;
    if (!weapons)
        for (int i = 0; i < static_cast<int>(gc->shop.size()); ++i)
            if (Shopping* sp = gc->ShopSpot(i); sp && sp->type == 1) {
                n = i;
                break;
            }
    if (weapons) {
        gc->BuyGun(2);
        gc->ChangeWeapon(1);
    }
    if (Shopping* sp = gc->ShopSpot(n))
        if (GameObject* a = scene().FindWithTag("Player"))
            a->transform.SetPosition(Vec2{sp->transform->position().x, 0.05f});
}

}  // namespace grim
