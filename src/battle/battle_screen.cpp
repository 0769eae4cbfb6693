#include "battle/battle_screen.hpp"

#include <nlohmann/json.hpp>

#include "battle/battle_layers.hpp"
#include "battle/battle_scene.hpp"
#include "battle/battle_texts.hpp"
#include "battle/continue_killer.hpp"
#include "battle/defend.hpp"
#include "battle/game_controller.hpp"
#include "battle/map_layout.hpp"
#include "battle/pause.hpp"
#include "platform/collider2d.hpp"
#include "platform/game_object.hpp"
#include "platform/input.hpp"
#include "platform/scene.hpp"
#include "platform/templates.hpp"
#include "services/ad_manager.hpp"

namespace grim {

namespace {
GameObject* Child(Scene& s, GameObject* parent, const std::string& name, bool active,
                  Vec2 at = {}) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = {at.x, at.y, 0};
    o->SetActive(active);
    return o;
}

float Num(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}
}  // namespace

void BattleScreen::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    // The totem's hit area: a trigger around the totem that the zombies' attack hands enter.
    MapLayout::RegisterAttacher("Totem", [](GameObject* o, const nlohmann::json& e) {
        o->tag = "Defend";
        o->layer = layers::kDefence;
        auto* c = o->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {Num(e, "w", 2.4f), Num(e, "h", 4)};
        c->offset = {0, c->size.y / 2};
        o->AddComponent<Defend>();
    });
    Templates::Register(Template{"ContinueKiller", [](Scene& s) {
                                     GameObject* o = s.CreateObject("ContinueKiller");
                                     o->AddComponent<ContinueKiller>();
                                     return o;
                                 }});
    AddBattleContribution([](Scene& s, GameController& gc) { Build(s, gc); });
}

BattleScreen* BattleScreen::Build(Scene& s, GameController& gc) {
    ADManager::AddToScene(s);
    GameObject* canvas = s.CreateObject("Canvas");
    auto* screen = canvas->AddComponent<BattleScreen>();
    screen->director = &gc;

    GameObject* hearts = Child(s, canvas, "Hearts", true, {-8.5f, 4.4f});
    gc.hearts.clear();
    for (int i = 0; i < kHearts; ++i)
        gc.hearts.emplace_back(Child(s, hearts, "Heart" + std::to_string(i), i < gc.life,
                                     {0.55f * static_cast<float>(i), 0}));
    gc.defendLifeObj = Child(s, canvas, "DefendLife", true, {0, 4.4f});
    gc.defendBarScale = 1;
    gc.bloodAnim = Child(s, canvas, "Blood", true);
    gc.alert = Child(s, canvas, "Alert", false, {0, 2.5f});
    gc.soundI = Child(s, canvas, "SoundI", true, {8.5f, 4.4f});
    gc.hackBtn = Child(s, canvas, "HackBtn", false, {8.5f, -4});
    gc.defendTextFirst = Child(s, canvas, "DefendTextFirst", false, {0, 1.5f});
    gc.nwB = Child(s, canvas, "NewBest", false, {0, 3.2f});
    Child(s, canvas, "PauseB", true, {7.4f, 4.4f});

    GameObject* over = Child(s, canvas, "GameOverPanel", false);
    gc.gameOverPanel = over;
    gc.restartB = Child(s, over, "RestartB", true, {-2, -2});
    Child(s, over, "MenuB", true, {2, -2});
    Child(s, over, "ContinueB", true, {0, 0});
    Child(s, over, "CancelB", true, {2.5f, 0});
    gc.x3coinsB = Child(s, over, "X3CoinsB", false, {0, -3.5f});

    GameObject* banner = Child(s, canvas, "LevelUpP", false, {0, 2.5f});
    gc.levelUpP = banner;
    gc.levelUpI = Child(s, banner, "LevelUpI", true, {0, -2.2f});
    gc.playerI = Child(s, banner, "PlayerI", false);

    GameObject* pauseMenu = Child(s, canvas, "PauseMenu", false);
    pauseMenu->AddComponent<Pause>();
    gc.pauseMenu = pauseMenu;
    Child(s, pauseMenu, "ResumeB", true, {0, 0.8f});
    Child(s, pauseMenu, "RestartB", true, {0, -0.4f});
    Child(s, pauseMenu, "MenuB", true, {0, -1.6f});

    gc.tutoP = Child(s, canvas, "TutoP", false);
    gc.goodP = Child(s, canvas, "GoodP", false);

    for (int k = 0; k < 8; ++k) gc.towersS[k] = BattleTexts::TowerIcon(k);
    gc.continueKiller = Templates::Get("ContinueKiller");

    // The scene's button wiring.
    Weak<GameController> d(&gc);
    auto op = [d](void (GameController::*fn)()) {
        return [d, fn] {
            if (GameController* g = d.get()) (g->*fn)();
        };
    };
    screen->buttons = {
        {"PauseB", op(&GameController::Pause)},
        {"ResumeB", op(&GameController::Resume)},
        {"SoundI", op(&GameController::SetSound)},
        {"RestartB", op(&GameController::GoRestart)},
        {"MenuB", op(&GameController::GoMenu)},
        {"ContinueB", op(&GameController::Continue)},
        {"CancelB", op(&GameController::CancelContinue)},
        {"X3CoinsB", op(&GameController::X3Coins)},
        {"TutoCloseB", op(&GameController::FinishTuto)},
    };
    return screen;
}

bool BattleScreen::Press(const std::string& button) {
    auto it = buttons.find(button);
    if (it == buttons.end()) return false;
    if (GameController* gc = director.get()) gc->Click();
    it->second();
    return true;
}

void BattleScreen::Awake() { FindPlayer(); }

void BattleScreen::FindPlayer() {
    GameController* gc = director.get();
    if (gc && !gc->player) gc->player = scene().FindWithTag("Player");
}

void BattleScreen::Update() {
    GameController* gc = director.get();
    if (!gc) return;
    FindPlayer();
    // What the director only flags.
    if (GameObject* hint = gc->defendTextFirst.get())
        if (hint->activeSelf() != gc->defendTextFirstShown) hint->SetActive(gc->defendTextFirstShown);
    if (GameObject* best = gc->nwB.get())
        if (best->activeSelf() != gc->newBestShown) best->SetActive(gc->newBestShown);
    // The keyboard's pause key toggles the pause menu of a running battle.
    if ((Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P)) && !gc->gameOver)
        Press(gc->pause ? "ResumeB" : "PauseB");
}

}  // namespace grim
