#include "race/race_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "director/cm_camera.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/application.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/input_map.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_text.hpp"
#include "progress/data_controller.hpp"
#include "progress/game_settings.hpp"
#include "race/player_race.hpp"

namespace grim {

GlobalInstance<RaceController> RaceController::instance;

namespace {
constexpr float kStep = 0.02f;
constexpr int kMaps = 8;
// Half the view's width at the race's lens: the view keeps this far inside the walls.
constexpr float kHalfView = 11.3f;
// The view's height: a little above the avatar, never below the ditches' floors.
constexpr float kViewMinY = 2, kViewMaxY = 7;

void Write(const Weak<UiText>& t, const std::string& s) {
    if (UiText* u = t.get()) u->text = s;
}
DataController* Data() {
    return DataController::instance.get();
}
bool SoundOn() {
    const DataController* d = Data();
    return d && d->sound;
}
void SetSpeed(float scale) {
    Time::SetTimeScale(scale);
    Time::SetFixedDeltaTime(kStep * scale);
}
}  // namespace

const InvokeTable& RaceController::Invokables() const {
    static const InvokeTable t =
        InvokeTable::Of<RaceController>({{"CountDownOff", &RaceController::CountDownOff},
                                         {"SetRaceOverPanel", &RaceController::SetRaceOverPanel},
                                         {"Restart", &RaceController::Restart}});
    return t;
}

void RaceController::Awake() {
    ClaimInstance(instance);
    // "Pause when away" holds in a race as in a battle.
    Weak<RaceController> self(this);
    Application::OnFocusChanged(this, [self](bool focused) {
        RaceController* r = self.get();
        if (r && !focused && !r->pause && !r->raceOver && GameSettings::current().pauseOnFocusLoss) r->Pause();
    });
}

void RaceController::OnDestroy() {
    // A race left in slow motion or paused does not carry its speed into the next scene.
    if (instance.get() == this) SetSpeed(1);
}

void RaceController::Start() {
    DataController* d = Data();
    if (d) d->LoadData();
    const int cMap = d ? d->cMap : 1;
    // A map number out of range falls back to the first map.
    currentMap = cMap >= 1 && cMap <= kMaps ? cMap - 1 : 0;
    for (size_t i = 0; i < maps.size(); ++i) Show(maps[i], static_cast<int>(i) == currentMap);
    PlaceOnCourse();
    PlayOnce(raceAud);
    SetSpeed(1);
    Write(dianasLeft, std::to_string(dianas));
    min = seg = raceTime = 0;
    mili = 0;
    countDown = 3;
    Write(countUpT, TimerText(0, 0, 0));
    ShowSoundIcon();
    const bool es = d && d->idiom == 1;
    if (d && (d->idiom == 0 || d->idiom == 1)) {
        Write(resumirT, es ? "Resumir" : "Resume");
        Write(reiniciarT, es ? "Reiniciar" : "Restart");
        Write(reiniciar2T, es ? "Reiniciar" : "Restart");
        Write(newBestT, es ? "Nuevo Record" : "New Best");
        Write(raceOverTitle, es ? "Carrera terminada!" : "Race finished!");
        Write(gameOverTitle, es ? "Se acabo el tiempo" : "Time is up");
    }
}

// The avatar goes to the course's start, and the view keeps within its walls.
void RaceController::PlaceOnCourse() {
    GameObject* course = currentMap < static_cast<int>(maps.size()) ? maps[static_cast<size_t>(currentMap)].get() : nullptr;
    if (!course) return;
    float left = 1e9f, right = -1e9f;
    for (Transform* t : course->transform.children()) {
        const GameObject* c = t->gameObject();
        if (c->name != "Wall") continue;
        left = std::min(left, c->transform.position().x);
        right = std::max(right, c->transform.position().x);
    }
    if (FollowCamera* v = view.get(); v && left < right) {
        v->useLimits = true;
        v->limitMin = {left + kHalfView, kViewMinY};
        v->limitMax = {std::max(left + kHalfView, right - kHalfView), kViewMaxY};
    }
    GameObject* start = course->Find("Spawn0");
    PlayerRace* p = PlayerRace::instance.get();
    if (start && p) p->transform->SetPosition(start->transform.position());
    if (FollowCamera* v = view.get()) v->SnapToTarget();
}

void RaceController::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    if (countDown > 0.5f) {
        countDown -= dt;
        // Nearest whole number, halves to the even neighbour ("2.5" shows 2), as the battle's.
        Write(countDownT, countDown <= 0.6f ? "GO!" : std::to_string(static_cast<int>(std::nearbyint(countDown))));
    }
    if (countDown > 0.5f || raceOver) return;
    if (!startRace) {
        Show(blockPanel, false);
        Invoke("CountDownOff", 0.2f);
        startRace = true;
    }
    // The hundredths roll over into the seconds as soon as they reach 100, so the timer
    // never shows "0:100"; the overshoot is dropped.
    mili += dt * 100;
    if (mili >= 100) {
        if (seg == 59) {
            min += 1;
            seg = 0;
        } else {
            seg += 1;
        }
        mili = 0;
    }
    Write(countUpT, TimerText(min, seg, static_cast<int>(mili)));
    if (min > 9) {
        raceOver = true;
        Write(countUpT, "");
        Show(gameOverPanel, true);
    }
}

// The keyboard's pause key opens and closes the pause menu of a running race (the panels'
// buttons are the keyboard's through their windows).
void RaceController::Update() {
    if (InputMap::Down(Action::Pause) && !raceOver) {
        Click();
        pause ? Resume() : Pause();
    } else if (Input::padLost && !pause && !raceOver) {
        // The pad in hand pulled out: the race waits in its pause menu.
        Pause();
    }
}

std::string RaceController::TimerText(int m, int s, int h) {
    char buf[48];
    if (m == 0)
        std::snprintf(buf, sizeof buf, "%d:%d", s, h);
    else
        std::snprintf(buf, sizeof buf, "%d:%d:%d", m, s, h);
    return buf;
}

std::string RaceController::FinalTimeText(int t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d:%d:%d", t / 6000, t / 100 - 60 * (t / 6000), t % 100);
    return buf;
}

void RaceController::DianaHit() {
    if (raceOver) return;  // a target struck in the finish's slow motion counts for nothing
    dianas -= 1;
    if (AudioSource* a = aud.get()) a->pitch = Random::Range(0.7f, 1.25f);
    PlayOnce(dianaS);
    Write(dianasLeft, std::to_string(dianas));
    if (CMCamera* cam = CMCamera::instance.get()) cam->Shake(0.15f, 1, 1);
    if (dianas <= 0) {
        raceOver = true;
        Finish();
    }
}

void RaceController::Finish() {
    DataController* d = Data();
    if (d) d->Xpplus(3);
    if (CMCamera* cam = CMCamera::instance.get()) cam->Zoom(2.8f);
    raceTime = Elapsed();
    Invoke("SetRaceOverPanel", 0.6f);
    SetSpeed(0.2f);
    if (AudioSource* a = aud.get()) a->pitch = 1;
    PlayOnce(winClip);
    if (!d) return;
    int32_t& best = d->raceBest[static_cast<size_t>(currentMap)];
    if (best == 0 || best >= raceTime) {
        best = raceTime;
        Show(nwB, true);
        Write(newBestT, d->idiom == 1 ? "Nuevo Record" : "New Best");
        d->Xpplus(2);
        d->typeLdb = currentMap + 9;
    }
    d->SaveData();
}

void RaceController::CountDownOff() {
    Write(countDownT, "");
}

void RaceController::SetRaceOverPanel() {
    Write(countUpT, "");
    Time::SetTimeScale(0);
    Write(finalTime, FinalTimeText(raceTime));
    Show(raceOverPanel, true);
}

void RaceController::Pause() {
    raceTime = Elapsed();
    if (AudioSource* a = aud.get()) a->Pause();
    pause = true;
    Show(pauseMenu, true);
    Time::SetTimeScale(0);
}

void RaceController::Resume() {
    pause = false;
    if (AudioSource* a = aud.get()) a->UnPause();
    Show(pauseMenu, false);
    Time::SetTimeScale(1);
}

void RaceController::Menu() {
    SetSpeed(1);
    scene().LoadScene("Menu");
}

void RaceController::RestartInv() {
    SetSpeed(1);
    if (!IsInvoking("Restart")) Invoke("Restart", 0.35f);
}

void RaceController::Restart() {
    scene().LoadScene(scene().name());
}

void RaceController::SetSound() {
    DataController* d = Data();
    if (!d) return;
    d->sound = !d->sound;
    ShowSoundIcon();
    d->SaveData();
}

void RaceController::Click() {
    PlayOnce(click);
}

void RaceController::PlayOnce(const AudioClip* clip) {
    AudioSource* a = aud.get();
    if (a && clip && SoundOn()) a->PlayOneShot(clip);
}

void RaceController::ShowSoundIcon() {
    if (UiImage* i = soundI.get()) i->sprite = soundSprite[SoundOn() ? 1 : 0];
}

}  // namespace grim
