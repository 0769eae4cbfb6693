#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;
class LeaderboardService;
class Scene;
struct GameData;

// The game's contact with the online games service's leaderboards: it signs the player in,
// submits the one pending new best (the progress record's typeLdb) when the menu asks, and
// opens the leaderboard screens. A submission that fails stays pending in the record and is
// tried again when the menu next opens. Lives for the whole run, like the progress holder;
// the service's answers reach the game from its per-frame call, on the main loop.
class PlayServices : public Component {
public:
    static GlobalInstance<PlayServices> instance;
    // The activated service, shared by every PlayServices of the run.
    static LeaderboardService* platform;

    // What shows the leaderboard screens: x 0 all boards, 1 to 24 one board. The menu
    // registers it with its life token.
    using Presenter = std::function<void(int x)>;
    static void SetPresenter(std::weak_ptr<const void> owner, Presenter present);

    // Adds the glue to every battle scene, for a run that starts in one.
    static void Register();
    // Adds the component's object to a scene, unless the run's one exists already; it offers
    // the leaderboards to the menu being built at once.
    static GameObject* AddToScene(Scene& scene);

    // The score board x takes from the record: the best wave (boards 1 to 8 and 17 to 24)
    // or the best race time in thousandths of a second (9 to 16); 0 outside 1 to 24.
    static int64_t ScoreOf(const GameData& d, int x);

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenLeaderboard(int x);
    void UpdateLeaderboard(int x);

    // The shared service, initialised and activated the first time (and again if it was
    // replaced since). The leaderboard screens read the boards through it.
    static LeaderboardService& Platform();

private:
    void Attach();
};

}  // namespace grim
