#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "services/leaderboard_service.hpp"

namespace grim {

class GameObject;
class MenuController;
class Scene;
class UiButton;
class UiImage;
class UiText;

// The game's own leaderboard screens, two windows of the menu: all 24 boards by mode and map
// with this player's score and rank, and one board with its first entries and the player's
// rank and score; each shows all time or this week. The leaderboard glue opens them
// (OpenLeaderboard: 0 all boards, 1 to 24 one board), and the menu's Online panel holds the
// buttons that do. The boards are read from the leaderboard service each time a window
// opens or its period changes; while the answer is on its way the window says so, and a
// failed read offers another try. Texts follow the menu's language.
class LeaderboardScreen : public Component {
public:
    using Period = LeaderboardService::Period;
    enum class State { Closed, Loading, Shown, Failed };
    static constexpr int kTopEntries = 10;

    // Adds the screens and the Online panel's buttons to the menu.
    static void Register();
    static void Build(Scene& scene, MenuController& menu, GameObject& canvas);

    // 0 all boards, 1 to 24 one board; other numbers show nothing.
    void Present(int x);
    void SetPeriod(Period p);
    void Retry();
    void Close();
    // From one board back to all of them.
    void Back();

    // A board's score as the screens show it: a wave count, or a race time (thousandths of
    // a second) as seconds with hundredths.
    static std::string ScoreText(int board, int64_t score);
    // The texts of the screens in English and Spanish.
    static const char* Text(int index, int idiom);
    enum TextIndex {
        kTitle, kAllTime, kThisWeek, kLoading, kFailed, kRetry, kRank, kPlayer, kWave, kTime,
        kYou, kEmpty, kNotOnBoard, kYourRank, kOf, kAllBoards, kTextCount
    };

    // What is on screen, for tests and the keyboard.
    int board() const { return board_; }  // 0: all boards, or none open
    Period period() const { return period_; }
    State state() const { return state_; }
    GameObject* allWindow() const { return all_.get(); }
    GameObject* boardWindow() const { return one_.get(); }
    // The all-boards window's cell texts (score and rank) of a board, and the one-board
    // window's rows (rank, player, score) and the player's own line.
    std::string CellText(int board) const;
    std::vector<std::array<std::string, 3>> Rows() const;
    std::string MineText() const;
    std::string StatusText() const;

    void Update() override;

private:
    struct Cell {
        Weak<UiText> map, score, rank;
    };
    struct Row {
        Weak<GameObject> root;
        Weak<UiImage> back;
        Weak<UiText> rank, player, score;
    };
    struct Window {
        Weak<UiText> title, status;
        Weak<GameObject> body, retry;
        std::array<Weak<UiImage>, 2> tabs;
        std::array<Weak<UiText>, 2> tabTexts;
        Weak<UiText> retryText;
    };
    void Load();
    void ShowStandings(const std::vector<LeaderboardService::Standing>& list);
    void ShowBoard(const LeaderboardService::Board& b);
    void SetState(State s);
    void WriteTexts();
    int Idiom() const;

    Weak<MenuController> menu_;
    Weak<GameObject> all_, one_;
    Window allW_, oneW_;
    std::array<Cell, 24> cells_;
    std::array<Weak<UiText>, 3> columnTitles_;
    std::vector<Row> rows_;
    Weak<UiText> headRank_, headPlayer_, headScore_, mine_;
    Weak<UiText> allBoardsLabel_;
    std::array<Weak<UiText>, 3> onlineLabels_;

    int board_ = 0;
    bool open_ = false;
    bool fromAll_ = false;  // the board was opened from the all-boards window
    Period period_ = Period::AllTime;
    State state_ = State::Closed;
    uint64_t request_ = 0;  // answers to earlier requests are dropped
};

}  // namespace grim
