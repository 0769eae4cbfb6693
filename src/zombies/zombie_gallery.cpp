#include "zombies/zombie_gallery.hpp"

#include "catalogue/sm.hpp"
#include "director/battle_layers.hpp"
#include "director/game_controller.hpp"
#include "director/map_layout.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/camera.hpp"
#include "progress/data_controller.hpp"
#include "zombies/boss.hpp"
#include "zombies/enemy.hpp"

namespace grim {

namespace {
constexpr float kShelf[3] = {0, 4.3f, 8.6f};

GameObject* Shelf(Scene& s, float y) {
    GameObject* o = s.CreateObject("Shelf");
    o->tag = "Ground";
    o->layer = layers::kGround;
    o->transform.SetPosition(Vec2{-5.5f, y - 0.15f});
    o->AddComponent<BoxCollider2D>()->size = {12, 0.3f};
    return o;
}

// Holds a zombie where it stands.
void Hold(GameObject* o) {
    if (auto* z = o->GetComponent<ZombieBase>()) z->speed = 0;
}
}  // namespace

void ZombieGallery::Register() {
    // The whole gallery, and a close look at the attacking zombie and the burst.
    struct View {
        const char* scene;
        Vec2 at;
        float size;
    };
    for (View v : {View{kScene, {0, 5.2f}, 6.4f}, View{kCloseScene, {2.5f, 8.2f}, 2.6f}}) {
        Scene::Register(v.scene, [v](Scene& s) {
            // Map 1's ground and looks, the catalogue and the record; no director, avatar or
            // battle screen in the way.
            layers::SetUpBattleMatrix(s.physics());
            DataController::AddToScene(s);
            SM::AddToScene(s);
            if (GameObject* map = MapLayout::Build(s, 1)) map->SetActive(true);
            GameObject* cam = s.CreateObject("Camera");
            cam->transform.SetPosition(v.at);
            cam->AddComponent<Camera>()->orthographicSize = v.size;
            for (float y : {kShelf[1], kShelf[2]}) Shelf(s, y);
            s.CreateObject("Gallery")->AddComponent<ZombieGallery>();
        });
    }
    Scene::Register(kBattleScene, [](Scene& s) {
        s.BuildFrom("Prueba");  // the normal battle, as its own scene builds it
        s.CreateObject("Gallery")->AddComponent<ZombieGallery>()->battleOnly = true;
    });
}

void ZombieGallery::Awake() {
    if (!battleOnly) return;
    // Past the tutorial, before the director reads the record at its start.
    if (DataController* d = DataController::instance.get()) {
        d->LoadData();
        if (d->level < 1) d->level = 1;
        d->SaveData();
    }
}

void ZombieGallery::Row(int theme, float y) {
    if (SM* sm = SM::instance.get()) sm->SetZombie(theme);
    const char* kinds[] = {"Zombie", "ZombieSmall", "ZombieBig", "Zombie", "Zombie", "ZombieSmall"};
    float x = -10.3f;
    for (const char* k : kinds) {
        GameObject* o = scene().Instantiate(Templates::Get(k), Vec2{x, y});
        Hold(o);
        x += 1.95f;
    }
}

void ZombieGallery::Bosses() {
    if (SM* sm = SM::instance.get()) sm->SetZombie(0);
    Hold(scene().Instantiate(Templates::Get("BossHeavy"), Vec2{3.6f, 0}));
    Hold(scene().Instantiate(Templates::Get("BossSpawning"), Vec2{8.6f, 0}));
    Hold(scene().Instantiate(Templates::Get("BossJumping"), Vec2{4.5f, kShelf[1]}));
    // A shelf for the jumping boss, one attacking zombie and its stand-in avatar.
    GameObject* shelf = scene().CreateObject("Shelf");
    shelf->layer = layers::kGround;
    shelf->transform.SetPosition(Vec2{6, kShelf[1] - 0.15f});
    shelf->AddComponent<BoxCollider2D>()->size = {9, 0.3f};
    GameObject* avatar = scene().CreateObject("Avatar");
    avatar->tag = "Player";
    avatar->layer = layers::kPlayer;
    avatar->transform.SetPosition(Vec2{5.2f, kShelf[2]});
    auto* rb = avatar->AddComponent<Rigidbody2D>(BodyType::Static);
    (void)rb;
    auto* c = avatar->AddComponent<BoxCollider2D>();
    c->size = {0.6f, 1.6f};
    c->offset = {0, 0.8f};
    GameObject* attacker = scene().Instantiate(Templates::Get("Zombie"), Vec2{6.4f, kShelf[2]});
    (void)attacker;
    shelf = scene().CreateObject("Shelf");
    shelf->layer = layers::kGround;
    shelf->transform.SetPosition(Vec2{6, kShelf[2] - 0.15f});
    shelf->AddComponent<BoxCollider2D>()->size = {9, 0.3f};
}

void ZombieGallery::FixedUpdate() {
    GameController* gc = GameController::instance.get();
    if (battleOnly) {
        if (gc) gc->inmortal = true;  // the avatar stays for the pictures
        return;
    }
    if (gc) gc->timeBtwWaves = 1e9f;
    ++step_;
    // One theme per step: each row is dressed at its first frame from the theme then set.
    if (step_ >= 1 && step_ <= 3) Row(step_ - 1, kShelf[step_ - 1]);
    if (step_ == 4) Bosses();
    if (step_ == 20) {
        auto zs = scene().FindGameObjectsWithTag("Enemy");
        if (zs.size() > 13) {
            zs[1]->GetComponent<Enemy>()->AddFire(1, 30, 5);
            zs[1]->GetComponent<Enemy>()->AddColor(1, 30);
            zs[7]->GetComponent<Enemy>()->AddColor(0, 30);
            zs[13]->GetComponent<Enemy>()->AddColor(2, 30);
        }
    }
    if (step_ == 80) {  // 1.6 s: a rocket
        auto zs = scene().FindGameObjectsWithTag("Enemy");
        if (zs.size() > 3) {
            Enemy* e = zs[3]->GetComponent<Enemy>();
            e->Damage(e->life, 18);
        }
    }
}

}  // namespace grim
