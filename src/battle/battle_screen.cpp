#include "battle/battle_screen.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/battle_scene.hpp"
#include "battle/continue_killer.hpp"
#include "battle/defend.hpp"
#include "battle/pause.hpp"
#include "catalogue/sm.hpp"
#include "director/battle_contribution.hpp"
#include "director/battle_layers.hpp"
#include "director/battle_texts.hpp"
#include "director/game_controller.hpp"
#include "director/map_layout.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/application.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/templates.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "progress/input_prompts.hpp"
#include "progress/prompt_text.hpp"

namespace grim {

namespace {
constexpr Color kInk{1, 0.96f, 0.86f, 1};
constexpr Color kGold{1, 0.84f, 0.3f, 1};
// On the light panels.
constexpr Color kDark{0.25f, 0.17f, 0.1f, 1};
constexpr Color kRust{0.78f, 0.35f, 0.08f, 1};
// The level-up banner's icon table is in half units of the banner.
constexpr float kLevelUpIconScale = 2;

// One element of the canvas: anchored at a point of its parent, at `pos` from it.
GameObject* Ui(Scene& s, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
               Vec2 size, bool active = true) {
    GameObject* o = s.CreateObject(name, parent);
    auto* r = o->AddComponent<UiRect>();
    r->anchorMin = r->anchorMax = anchor;
    r->size = size;
    o->transform.localPosition = {pos, 0};
    o->SetActive(active);
    return o;
}

UiText* Label(GameObject* o, const std::string& text, float size, Color c = kInk,
              TextAlign align = TextAlign::Center) {
    auto* t = o->AddComponent<UiText>(text, size);
    t->color = c;
    t->alignment = align;
    t->bold = true;
    return t;
}

UiImage* Picture(GameObject* o, const std::string& ref, Color c = Color::White()) {
    auto* i = o->AddComponent<UiImage>(SM::SpriteRef(ref), c);
    i->preserveAspect = true;
    return i;
}

// A window over a dimmed backdrop: modal, so nothing it covers (the on-screen controls,
// the shop list, the tutorial panel) takes touches or the keyboard while it is shown.
GameObject* Panel(Scene& s, GameObject* parent, const std::string& name, Vec2 size) {
    GameObject* o = Ui(s, parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0}, false);
    o->GetComponent<UiRect>()->Stretch();
    o->AddComponent<UiImage>()->color = {0, 0, 0, 0.45f};
    o->AddComponent<UiPanel>()->modal = true;
    GameObject* box = Ui(s, o, "Box", {0.5f, 0.5f}, {0, 0}, size);
    Picture(box, "UI/Panels#0")->preserveAspect = false;
    return box;
}
}  // namespace

void BattleScreen::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    // The totem's hit area: a trigger around the totem that the zombies' attack hands enter.
    MapLayout::RegisterAttacher("Totem", [](GameObject* o, const nlohmann::json& e,
                                             const AssetJson::Where& where) {
        o->tag = "Defend";
        o->layer = layers::kDefence;
        auto* c = o->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {AssetJson::Size(e, "w", 2.4f, where), AssetJson::Size(e, "h", 4, where)};
        c->offset = {0, c->size.y / 2};
        auto* d = o->AddComponent<Defend>();
        // Behind the avatar and the zombies, in front of the map.
        // (zombies draw at their wave count, 0 and up).
        d->sr = o->AddComponent<SpriteRenderer>(nullptr, -20);
    });
    Templates::Register(Template{"ContinueKiller", [](Scene& s) {
                                     GameObject* o = s.CreateObject("ContinueKiller");
                                     o->AddComponent<ContinueKiller>();
                                     return o;
                                 }});
    AddBattleContribution([](Scene& s, GameController& gc) { Build(s, gc); });
}

BattleScreen* BattleScreen::Build(Scene& s, GameController& gc) {
    GameObject* audio = s.CreateObject("Aud", gc.gameObject);
    gc.aud = audio->AddComponent<AudioSource>();
    GameObject* audio2 = s.CreateObject("Aud2", gc.gameObject);
    gc.aud2 = audio2->AddComponent<AudioSource>();

    GameObject* canvas = s.CreateObject("Canvas");
    auto* hud = canvas->AddComponent<Canvas>();
    // Over the on-screen controls, which the player may make large: the panels cover them.
    hud->sortingOrder = 11;
    hud->followsUiScale = true;
    auto* screen = canvas->AddComponent<BattleScreen>();
    screen->director = &gc;
    // The battle's own music, looping under the effects while the sound is on.
    auto* music = s.CreateObject("Music", gc.gameObject)->AddComponent<AudioSource>();
    music->clip = Resources::LoadClip("Sounds/battleMusic");
    music->loop = true;
    music->volume = kMusicVolume;
    screen->music = music;
    auto text = [&](const std::string& field, GameObject* o, float size, Color c = kInk,
                    TextAlign align = TextAlign::Center) {
        screen->texts[field] = Label(o, "", size, c, align);
    };
    auto button = [&](GameObject* o, const std::string& name) {
        Weak<BattleScreen> self(screen);
        o->AddComponent<UiButton>()->AddListener([self, name] {
            if (BattleScreen* b = self.get()) b->Press(name);
        });
        return o;
    };

    // The damage flash lies under everything else.
    GameObject* bloodObj = Ui(s, canvas, "Blood", {0.5f, 0.5f}, {0, 0}, {0, 0});
    bloodObj->GetComponent<UiRect>()->Stretch();
    screen->blood = Picture(bloodObj, "UI/Overlays#0", Color::Clear());
    screen->blood->preserveAspect = false;
    screen->blood->raycastTarget = false;
    gc.bloodAnim = bloodObj;

    // Hearts, points and coins: top left.
    GameObject* hearts = Ui(s, canvas, "Hearts", {0, 1}, {0, 0}, {0, 0});
    gc.hearts.clear();
    for (int i = 0; i < kHearts; ++i) {
        GameObject* h = Ui(s, hearts, "Heart" + std::to_string(i), {0, 1},
                           {34.0f + 38.0f * static_cast<float>(i), -34}, {34, 34}, i < gc.life);
        Picture(h, "UI/Icons#9")->raycastTarget = false;
        gc.hearts.emplace_back(h);
    }
    GameObject* pointsIcon = Ui(s, canvas, "PointsIcon", {0, 1}, {34, -78}, {30, 30});
    Picture(pointsIcon, "UI/Icons#7")->raycastTarget = false;
    text("pointsText", Ui(s, canvas, "PointsText", {0, 1}, {170, -78}, {240, 36}), 30, kGold,
         TextAlign::Left);
    GameObject* coinIcon = Ui(s, canvas, "CoinIcon", {0, 1}, {34, -116}, {28, 28});
    Picture(coinIcon, "Items/Pickups#0")->raycastTarget = false;
    text("coinsText", Ui(s, canvas, "CoinsText", {0, 1}, {170, -116}, {240, 32}), 26, kInk,
         TextAlign::Left);

    // Wave, totem life and countdown: top centre.
    text("waveText", Ui(s, canvas, "WaveText", {0.5f, 1}, {0, -34}, {300, 48}), 40);
    GameObject* hard = Ui(s, canvas, "HardMode", {0.5f, 1}, {0, -112}, {260, 30}, gc.hardMode);
    hard->AddComponent<UiImage>()->color = {0.78f, 0.16f, 0.12f, 0.92f};
    text("hardMode", Ui(s, hard, "Text", {0.5f, 0.5f}, {0, 0}, {250, 28}), 20, Color::White());
    GameObject* bar = Ui(s, canvas, "DefendBar", {0.5f, 1}, {0, -78}, {320, 26});
    Picture(bar, "UI/Panels#4")->preserveAspect = false;
    GameObject* fill = Ui(s, bar, "DefendLife", {0, 0.5f}, {4, 0}, {312, 18});
    fill->GetComponent<UiRect>()->pivot = {0, 0.5f};
    screen->barFill = Picture(fill, "UI/Panels#5");
    screen->barFill->preserveAspect = false;
    gc.defendLifeObj = fill;
    gc.defendBarScale = 1;
    text("countDownText", Ui(s, canvas, "CountDown", {0.5f, 0.5f}, {0, 150}, {240, 100}), 84, kGold);
    screen->countDown = screen->texts["countDownText"];
    GameObject* best = Ui(s, canvas, "NewBest", {0.5f, 1}, {0, gc.hardMode ? -150.0f : -124.0f}, {320, 40}, false);
    text("newBestT", best, 30, kGold);
    gc.nwB = best;
    GameObject* alert = Ui(s, canvas, "Alert", {0.5f, 0.5f}, {0, 120}, {96, 64}, false);
    Picture(alert, "UI/Icons#4", {1, 0.3f, 0.25f, 1})->raycastTarget = false;
    gc.alert = alert;
    GameObject* hint = Ui(s, canvas, "DefendTextFirst", {0.5f, 0.5f}, {0, 60}, {760, 50}, false);
    text("hintText", hint, 34, kInk);
    gc.defendTextFirst = hint;

    // Sound and pause: top right; the cheat button under them.
    GameObject* sound = button(Ui(s, canvas, "SoundI", {1, 1}, {-40, -40}, {56, 56}), "SoundI");
    screen->soundImage = Picture(sound, gc.soundSprite[1]);
    gc.soundI = sound;
    Picture(button(Ui(s, canvas, "PauseB", {1, 1}, {-108, -40}, {56, 56}), "PauseB"),
            "UI/Controls#8");
    GameObject* hack = button(Ui(s, canvas, "HackBtn", {1, 1}, {-176, -40}, {56, 56}, false), "HackBtn");
    Picture(hack, "UI/Controls#20");
    gc.hackBtn = hack;

    // Both weapon slots: top right, under the buttons, clear of the fire controls. One frame
    // holds the weapon's icon (left, placed by the shop panel), the ammunition (room for
    // "120/999") and the level (right).
    for (int slot = 1; slot <= 2; ++slot) {
        const float y = slot == 1 ? -106.0f : -168.0f;
        GameObject* box = Ui(s, canvas, "Slot" + std::to_string(slot), {1, 1}, {-148, y}, {256, 58});
        Picture(box, "UI/Panels#3")->preserveAspect = false;
        text(slot == 1 ? "ammoText" : "ammoText2", Ui(s, box, "Ammo", {0, 0.5f}, {146, 5}, {112, 32}), 24);
        text(slot == 1 ? "gunL1Text" : "gunL2Text", Ui(s, box, "Level", {1, 0.5f}, {-36, 0}, {36, 36}), 24, kGold);
    }

    // The level-up banner.
    GameObject* banner = Ui(s, canvas, "LevelUpP", {0.5f, 0.5f}, {0, -70}, {440, 170}, false);
    Picture(banner, "UI/Panels#2")->preserveAspect = false;
    text("levelUpTitle", Ui(s, banner, "Title", {0.5f, 1}, {0, -52}, {420, 44}), 34, Color::White());
    // The director places the icon around the holder's centre, in the units of its icon
    // table; the holder draws them at twice that, sizes and offsets alike. It sits at the
    // ribbon's lower edge, so that the tallest icons (spikes, raised by their offset) stay
    // clear of the title.
    GameObject* holder = Ui(s, banner, "Icon", {0.5f, 0.5f}, {0, -60}, {0, 0});
    holder->transform.localScale = {kLevelUpIconScale, kLevelUpIconScale, 1};
    GameObject* item = Ui(s, holder, "LevelUpI", {0.5f, 0.5f}, {0, -2.2f}, {45, 30});
    screen->levelUpImage = item->AddComponent<UiImage>();
    screen->levelUpImage->raycastTarget = false;
    gc.levelUpP = banner;
    gc.levelUpI = item;
    GameObject* pi = Ui(s, banner, "PlayerI", {0.5f, 0.5f}, {0, -20}, {70, 70}, false);
    Picture(pi, "Players/Joe#0")->raycastTarget = false;
    gc.playerI = pi;

    // The game-over panel: its title, the wave reached and the battle's figures, the
    // continue offer, restart, menu, triple coins.
    GameObject* over = Panel(s, canvas, "GameOverPanel", {620, 560});
    gc.gameOverPanel = over->parent();
    text("gameOverTitle", Ui(s, over, "Title", {0.5f, 1}, {0, -66}, {540, 56}), 46, kRust);
    text("waveScoreT", Ui(s, over, "WaveScore", {0.5f, 1}, {0, -114}, {500, 40}), 32, kDark);
    for (int i = 0; i < 4; ++i) {
        const float x = -198.0f + 132.0f * static_cast<float>(i);
        GameObject* fig = Ui(s, over, "Figure" + std::to_string(i), {0.5f, 1}, {x, -176}, {130, 70});
        text("figureLabel" + std::to_string(i), Ui(s, fig, "Label", {0.5f, 1}, {0, -12}, {130, 24}), 18, kDark);
        text("figureValue" + std::to_string(i), Ui(s, fig, "Value", {0.5f, 0}, {0, 18}, {130, 36}), 28, kRust);
    }
    GameObject* contLabel = Ui(s, over, "ContinueT", {0.5f, 1}, {0, -246}, {500, 40}, false);
    text("continueT", contLabel, 32, kDark);
    GameObject* contB = button(Ui(s, over, "ContinueB", {0.5f, 0.5f}, {-60, -24}, {88, 88}, false), "ContinueB");
    Picture(contB, "UI/Controls#18");
    GameObject* cancelB = button(Ui(s, over, "CancelB", {0.5f, 0.5f}, {70, -24}, {68, 68}, false), "CancelB");
    Picture(cancelB, "UI/Controls#12");
    GameObject* times = Ui(s, over, "ContinueTimes", {0.5f, 0.5f}, {0, -88}, {300, 30}, false);
    text("continueTimes", times, 22, kDark);
    screen->offer = {contLabel, contB, cancelB, times};
    GameObject* restartB = button(Ui(s, over, "RestartB", {0.5f, 0}, {-80, 66}, {84, 84}), "RestartB");
    Picture(restartB, "UI/Controls#11");
    gc.restartB = restartB;
    Picture(button(Ui(s, over, "MenuB", {0.5f, 0}, {80, 66}, {84, 84}), "MenuB"), "UI/Controls#10");
    GameObject* x3 = button(Ui(s, over, "X3CoinsB", {0.5f, 0.5f}, {0, -34}, {200, 76}, false), "X3CoinsB");
    Picture(x3, "UI/Buttons#3")->preserveAspect = false;
    Label(Ui(s, x3, "Text", {0.5f, 0.5f}, {0, 0}, {190, 70}), "x3", 40, {0.25f, 0.15f, 0.05f, 1});
    gc.x3coinsB = x3;

    gc.gameOverPanel->GetComponent<UiPanel>()->defaultButtons = {restartB->GetComponent<UiButton>()};

    // The pause menu.
    GameObject* pauseBox = Panel(s, canvas, "PauseMenu", {420, 360});
    pauseBox->parent()->AddComponent<Pause>();
    gc.pauseMenu = pauseBox->parent();
    GameObject* resumeB = button(Ui(s, pauseBox, "ResumeB", {0.5f, 0.5f}, {0, 90}, {300, 76}), "ResumeB");
    gc.pauseMenu->GetComponent<UiPanel>()->defaultButtons = {resumeB->GetComponent<UiButton>()};
    Picture(resumeB, "UI/Buttons#0")->preserveAspect = false;
    text("resume", Ui(s, resumeB, "Text", {0.5f, 0.5f}, {0, 0}, {290, 70}), 34);
    GameObject* restartP = button(Ui(s, pauseBox, "RestartB", {0.5f, 0.5f}, {0, -2}, {300, 76}), "RestartB");
    Picture(restartP, "UI/Buttons#1")->preserveAspect = false;
    text("restart", Ui(s, restartP, "Text", {0.5f, 0.5f}, {0, 0}, {290, 70}), 34);
    Picture(button(Ui(s, pauseBox, "MenuB", {0.5f, 0.5f}, {0, -100}, {76, 76}), "MenuB"), "UI/Controls#10");
    // Under the window: the pause key resumes, by the device in hand.
    PromptText::On(Label(Ui(s, gc.pauseMenu.get(), "KeysHint", {0.5f, 0.5f}, {0, -210}, {700, 34}), "", 24),
                   [](Device d, int idiom) {
                       return InputPrompts::Hint(InputPrompts::Of(Action::Pause, d, idiom),
                                                 idiom == 1 ? "Resumir" : "Resume");
                   });

    // The tutorial: its panel of seven texts, and the closing panel. The player acts while
    // it shows (walks, jumps, buys), so it is no modal window: it lies on the ground strip
    // between the joystick and the jump button, clear of every control and of the shop
    // list, and takes the keyboard's Enter for its next button.
    GameObject* tuto = Ui(s, canvas, "TutoP", {0.5f, 0}, {-60, 95}, {560, 160}, false);
    Picture(tuto, "UI/Panels#1")->preserveAspect = false;
    auto* tutoPanel = tuto->AddComponent<UiPanel>();
    tutoPanel->keys = true;
    text("tutoText", Ui(s, tuto, "Text", {0.5f, 0.5f}, {-30, 0}, {470, 140}), 24);
    GameObject* next = button(Ui(s, tuto, "NextB", {1, 0.5f}, {-38, 0}, {60, 60}), "TutoNextB");
    Picture(next, "UI/Controls#13");
    tutoPanel->defaultButtons = {next->GetComponent<UiButton>()};
    gc.tutoP = tuto;
    // Over the panel, the keys of what its step asks for: the next page always, the shop
    // list's walk while a step buys, and the jump where the step says to jump. The steps'
    // own texts stay as they are.
    {
        Weak<BattleScreen> self(screen);
        GameObject* strip = Ui(s, tuto, "KeysStrip", {0.5f, 1}, {0, 24}, {720, 38});
        auto* backdrop = strip->AddComponent<UiImage>(nullptr, Color{0.05f, 0.06f, 0.1f, 0.72f});
        backdrop->raycastTarget = false;
        GameObject* keys = Ui(s, strip, "KeysHint", {0.5f, 0.5f}, {0, 0}, {700, 32});
        PromptText::On(Label(keys, "", 22, kGold), [self](Device d, int idiom) {
            const BattleScreen* b = self.get();
            const int step = b ? b->tutoStep : 0;
            const bool pad = d == Device::Pad, es = idiom == 1;
            std::string out;
            auto add = [&](const std::string& keys, const char* en, const char* sp) {
                out += (out.empty() ? "" : "     ") + InputPrompts::Hint(keys, es ? sp : en);
            };
            if (step == 5) add(InputPrompts::Of(Action::Jump, d, idiom), "jump", "saltar");
            if (step == 1 || step == 3 || step == 4 || step == 5) add(pad ? "Back" : "Tab", "shop", "tienda");
            add(pad ? "Back, A" : InputPrompts::KeyLabel(Key::Enter, idiom), "next", "siguiente");
            return out;
        }, false, backdrop);
    }
    GameObject* good = Panel(s, canvas, "GoodP", {480, 300});
    gc.goodP = good->parent();
    text("goodJob", Ui(s, good, "Text", {0.5f, 1}, {0, -70}, {440, 70}), 54, kRust);
    Picture(button(Ui(s, good, "RestartB", {0.5f, 0}, {-70, 70}, {88, 88}), "RestartB"), "UI/Controls#11");
    GameObject* goodMenu = button(Ui(s, good, "MenuB", {0.5f, 0}, {70, 70}, {88, 88}), "MenuB");
    Picture(goodMenu, "UI/Controls#10");
    gc.goodP->GetComponent<UiPanel>()->defaultButtons = {goodMenu->GetComponent<UiButton>()};

    for (int k = 0; k < 8; ++k) gc.towersS[k] = BattleTexts::TowerIcon(k);
    gc.continueKiller = Templates::Get("ContinueKiller");

    // The scene's button wiring.
    Weak<GameController> d(&gc);
    auto op = [d](void (GameController::*fn)()) {
        return [d, fn] {
            if (GameController* g = d.get()) (g->*fn)();
        };
    };
    Weak<BattleScreen> self(screen);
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
        {"TutoNextB", [self] { if (BattleScreen* b = self.get()) b->NextTutoStep(); }},
        // The cheat: a purse of battle points.
        {"HackBtn", [d] {
             if (GameController* g = d.get()) {
                 g->points += 1000;
                 g->UpdateText();
             }
         }},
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

void BattleScreen::NextTutoStep() {
    if (tutoStep >= 6) {
        Press("TutoCloseB");
        return;
    }
    tutoStep += 1;
}

void BattleScreen::Awake() {
    FindPlayer();
    Weak<BattleScreen> self(this);
    Application::OnFocusChanged(this, [self](bool focused) {
        if (BattleScreen* b = self.get())
            if (GameController* gc = b->director.get()) gc->OnApplicationFocus(focused);
    });
}

void BattleScreen::FindPlayer() {
    GameController* gc = director.get();
    if (gc && !gc->player) gc->player = scene().FindWithTag("Player");
}

void BattleScreen::Update() {
    GameController* gc = director.get();
    if (!gc) return;
    FindPlayer();
    // The keyboard's pause key toggles the pause menu of a running battle.
    if (InputMap::Down(Action::Pause) && !gc->gameOver)
        Press(gc->pause ? "ResumeB" : "PauseB");
    // The pad in hand pulled out: the battle waits in its pause menu.
    else if (Input::padLost && !gc->pause && !gc->gameOver)
        gc->Pause();
}

void BattleScreen::LateUpdate() {
    GameController* gc = director.get();
    if (!gc) return;
    const DataController* d = DataController::instance.get();
    const bool es = d && d->idiom == 1;
    // What the director only flags.
    if (GameObject* hint = gc->defendTextFirst.get())
        if (hint->activeSelf() != gc->defendTextFirstShown) hint->SetActive(gc->defendTextFirstShown);
    // "New Best" shows for a few seconds after the wave that set it.
    if (gc->newBestShown && !newBestWasShown_) newBestLeft_ = kNewBestSeconds;
    newBestWasShown_ = gc->newBestShown;
    if (newBestLeft_ > 0) {
        newBestLeft_ -= Time::unscaledDeltaTime();
        if (newBestLeft_ <= 0) gc->newBestShown = newBestWasShown_ = false;
    }
    if (GameObject* best = gc->nwB.get())
        if (best->activeSelf() != gc->newBestShown) best->SetActive(gc->newBestShown);

    // The director's texts, each shown by the label of the same name (a fixed table: the
    // frame builds nothing to look them up).
    using Field = std::string GameController::*;
    static constexpr std::pair<const char*, Field> kFields[] = {
        {"pointsText", &GameController::pointsText}, {"coinsText", &GameController::coinsText},
        {"waveText", &GameController::waveText},
        {"countDownText", &GameController::countDownText},
        {"ammoText", &GameController::ammoText},     {"ammoText2", &GameController::ammoText2},
        {"gunL1Text", &GameController::gunL1Text},   {"gunL2Text", &GameController::gunL2Text},
        {"waveScoreT", &GameController::waveScoreT},
        {"continueTimes", &GameController::continueTimes},
        {"levelUpTitle", &GameController::levelUpTitle},
        {"restart", &GameController::restart},       {"resume", &GameController::resume},
        {"goodJob", &GameController::goodJob},       {"continueT", &GameController::continueT},
        {"newBestT", &GameController::newBestT}};
    for (const auto& [name, field] : kFields)
        if (auto it = texts.find(name); it != texts.end())
            if (UiText* t = it->second.get()) t->text = gc->*field;
    if (UiText* t = texts["tutoText"].get())
        t->text = gc->tutoText[static_cast<size_t>(std::clamp(tutoStep, 0, 6))];
    const int lang = es ? 1 : 0;
    // The wave's number with its label; the game-over panel's title and figures.
    if (UiText* t = texts["waveText"].get(); t && !gc->waveText.empty())
        t->text = BattleTexts::WaveScore(lang) + gc->waveText;
    if (UiText* t = texts["hardMode"].get()) t->text = BattleTexts::HardMode(lang);
    if (const GameObject* panel = gc->gameOverPanel.get(); panel && panel->activeSelf()) {
        if (UiText* t = texts["gameOverTitle"].get()) t->text = BattleTexts::GameOverTitle(lang);
        const int figures[4] = {std::max(gc->BestWave(), gc->wave), gc->pointsEarned, gc->kills, gc->ccoins};
        for (int i = 0; i < 4; ++i) {
            if (UiText* t = texts["figureLabel" + std::to_string(i)].get()) t->text = BattleTexts::Figure(lang, i);
            if (UiText* t = texts["figureValue" + std::to_string(i)].get()) t->text = std::to_string(figures[i]);
        }
    }
    // An open shop list takes the middle of the screen: the countdown moves up beside the life
    // bar, smaller, so that both stay readable.
    if (UiText* t = countDown.get()) {
        const GameObject* list = gc->shopList.get();
        const bool listOpen = list && list->activeInHierarchy();
        if (auto* r = t->gameObject->GetComponent<UiRect>()) {
            r->anchorMin = r->anchorMax = listOpen ? Vec2{0.5f, 1} : Vec2{0.5f, 0.5f};
            r->SetAnchoredPosition(listOpen ? Vec2{214, -78} : Vec2{0, 150});
            r->size = listOpen ? Vec2{90, 50} : Vec2{240, 100};
        }
        t->fontSize = listOpen ? 46 : 84;
    }
    if (UiText* t = texts["hintText"].get()) t->text = es ? "Defiende tu totem!" : "Defend your totem!";
    // The second slot shows while it is open.
    if (GameObject* slot2 = gameObject->Find("Slot2"))
        if (slot2->activeSelf() != gc->secondWeapon) slot2->SetActive(gc->secondWeapon);

    if (UiImage* i = soundImage.get()) i->sprite = SM::SpriteRef(gc->soundIcon);
    if (UiImage* i = levelUpImage.get()) {
        i->enabled = gc->levelUpImage.enabled;
        i->sprite = SM::SpriteRef(gc->levelUpImage.sprite);
        i->color = gc->levelUpImage.color;
        if (auto* r = i->gameObject->GetComponent<UiRect>())
            r->size = gc->levelUpImage.size;  // the holder scales it
    }
    // The game-over panel: the continue offer comes with its "Continue" animation.
    const bool offerShown = gc->gameOverTrigger == "Continue";
    for (auto& w : offer)
        if (GameObject* o = w.get(); o && o->activeSelf() != offerShown) o->SetActive(offerShown);
    // The music follows the sound switch and falls silent for the game-over sound.
    if (AudioSource* m = music.get()) {
        const bool want = d && d->sound && !gc->gameOver;
        if (want != musicOn_) {
            if (want) m->Play();
            else m->Stop();
            musicOn_ = want;
        }
    }
    Flash(Time::unscaledDeltaTime());
}

// The damage flash and the life bar's hit, as short fades in real time.
void BattleScreen::Flash(float dt) {
    GameController* gc = director.get();
    if (gc->flashCount != seenFlashes_) {
        seenFlashes_ = gc->flashCount;
        flashLeft_ = 0.35f;
    }
    if (seenDefendLife_ >= 0 && gc->defendLife < seenDefendLife_) barHitLeft_ = 0.25f;
    seenDefendLife_ = gc->defendLife;
    flashLeft_ = std::max(0.0f, flashLeft_ - dt);
    barHitLeft_ = std::max(0.0f, barHitLeft_ - dt);
    if (UiImage* b = blood.get()) {
        const bool heal = gc->lastFlash == "PlusH" || gc->lastFlash == "PlusL";
        const Color c = heal ? Color{0.3f, 1, 0.4f, 1} : Color{1, 0.1f, 0.1f, 1};
        b->color = {c.r, c.g, c.b, 0.6f * flashLeft_ / 0.35f};
    }
    if (UiImage* f = barFill.get())
        f->color = barHitLeft_ > 0 ? Color{1, 0.45f, 0.45f, 1} : Color::White();
}

}  // namespace grim
