#include "services/play_services.hpp"

#include <utility>

#include "director/battle_contribution.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/log.hpp"
#include "progress/data_controller.hpp"
#include "services/leaderboard_ids.hpp"
#include "services/leaderboard_service.hpp"
#include "services/online_services.hpp"

namespace grim {

GlobalInstance<PlayServices> PlayServices::instance;
LeaderboardService* PlayServices::platform = nullptr;

namespace {
uint64_t platformGeneration = 0;  // the shared service `platform` was set up from
}  // namespace

namespace {
struct Screens {
    std::weak_ptr<const void> owner;
    PlayServices::Presenter present;
};
Screens& ScreenSlot() {
    static Screens s;
    return s;
}
}  // namespace

void PlayServices::SetPresenter(std::weak_ptr<const void> owner, Presenter present) {
    ScreenSlot() = {std::move(owner), std::move(present)};
}

void PlayServices::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    // A run that starts in a battle has the glue from its first scene on.
    AddBattleContribution([](Scene& s, GameController&) { AddToScene(s); });
}

GameObject* PlayServices::AddToScene(Scene& scene) {
    if (PlayServices* p = instance.get()) return p->gameObject;
    GameObject* o = scene.CreateObject("PlayServices");
    auto* p = o->AddComponent<PlayServices>();
    // The menu builds its Online button only with the leaderboards there; components wake
    // after the whole scene is built.
    p->Attach();
    return o;
}

void PlayServices::Attach() {
    Weak<PlayServices> self(this);
    OnlineServices::AttachLeaderboards(
        LifeToken(),
        [self](int x) {
            if (PlayServices* p = self.get()) p->UpdateLeaderboard(x);
        },
        [self](int x) {
            if (PlayServices* p = self.get()) p->OpenLeaderboard(x);
        });
}

void PlayServices::Awake() {
    if (!ClaimInstance(instance)) return;
    scene().DontDestroyOnLoad(gameObject);
    Attach();
}

LeaderboardService& PlayServices::Platform() {
    // A service installed in place of the first one (tests, a server configured late) is
    // set up as the first was.
    if (!platform || platformGeneration != LeaderboardService::SharedGeneration()) {
        LeaderboardService& s = LeaderboardService::Shared();
        s.Initialize();
        s.SetDebugLogging(true);
        platform = &s;
        platformGeneration = LeaderboardService::SharedGeneration();
    }
    return *platform;
}

void PlayServices::Start() {
    Platform().Authenticate([](bool ok) { Log::Write(ok ? "Logged in" : "Failed to login"); });
}

// Every frame in real time, so answers also arrive while the game speed is 0 (pause).
void PlayServices::Update() {
    if (platform && platformGeneration == LeaderboardService::SharedGeneration())
        platform->DispatchAnswers();
}

int64_t PlayServices::ScoreOf(const GameData& d, int x) {
    if (!LeaderboardIds::Valid(x)) return 0;
    const size_t map = static_cast<size_t>(LeaderboardIds::MapOf(x) - 1);
    switch (LeaderboardIds::ModeOf(x)) {
        case LeaderboardIds::Mode::Normal:
            return d.waveBest[map];
        case LeaderboardIds::Mode::Race:
            // Hundredths of a second, reported in thousandths.
            return static_cast<int64_t>(d.raceBest[map]) * 10;
        case LeaderboardIds::Mode::Hard:
            return d.hardBest[map];
    }
    return 0;
}

void PlayServices::UpdateLeaderboard(int x) {
    DataController* d = DataController::instance.get();
    if (!d) return;
    if (LeaderboardIds::Valid(x)) {
        const int64_t score = ScoreOf(*d, x);
        Platform().ReportScore(score, LeaderboardIds::Id(x), [x, score](bool ok) {
            DataController* dc = DataController::instance.get();
            if (!ok || !dc) return;
            // Only the submission of what is still pending clears it: a newer best made
            // while the answer was on its way (on this board or another) still waits for
            // its own submission.
            if (dc->typeLdb == x && ScoreOf(*dc, x) == score) dc->typeLdb = 0;
        });
    }
    d->SaveData();
}

void PlayServices::OpenLeaderboard(int x) {
    if (x < 0 || x > LeaderboardIds::kCount) return;
    Screens& s = ScreenSlot();
    if (s.owner.expired() || !s.present) return;
    // A copy: the screen may register itself anew from inside the call.
    Presenter present = s.present;
    present(x);
}

}  // namespace grim
