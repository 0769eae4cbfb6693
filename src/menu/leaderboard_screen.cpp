/*
 * Builds two leaderboard windows and the menu buttons that open them, then fills them with the
 * answers of a leaderboard service. Present, SetPeriod, Back and Retry all lead to Load, which
 * numbers its request and shows the loading state; the answer goes through ShowStandings or
 * ShowBoard into texts that Build made once. board_ decides which window these steps touch, so it
 * must be set before Load or SetState runs. request_ ties an answer to the latest request, and
 * closing raises it too. UI parts are held by weak handles, so a part that is gone is skipped.
 */
#include "menu/leaderboard_screen.hpp"

#include <algorithm>
#include <utility>

#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "menu/menu_texts.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_events.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/ui/utf8.hpp"
#include "progress/data_controller.hpp"
#include "services/leaderboard_ids.hpp"
#include "services/online_services.hpp"
#include "services/play_services.hpp"

namespace grim {

namespace {
constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kStripe{0.16f, 0.13f, 0.1f, 0.07f};
constexpr Color kMine{1, 0.78f, 0.2f, 0.5f};
constexpr Color kClear{0, 0, 0, 0};
constexpr int kMaps = LeaderboardIds::kMaps;
constexpr size_t kMaxName = 24;  // code points of a player's name shown

// Indexed by TextIndex, so the entries must keep that enum's order. In each pair English comes
// first and Spanish second, to match idiom 0 and 1.
const std::array<MenuTexts::Pair, LeaderboardScreen::kTextCount> kTexts{{
    {"Leaderboards", "Clasificaciones"},
    {"All time", "Historico"},
    {"This week", "Esta semana"},
    {"Loading...", "Cargando..."},
    {"Could not reach the leaderboards", "No se pudo conectar con las clasificaciones"},
    {"Try again", "Reintentar"},
    {"Rank", "Puesto"},
    {"Player", "Jugador"},
    {"Wave", "Oleada"},
    {"Time", "Tiempo"},
    {"You", "Tu"},
    {"No scores yet", "Aun no hay puntuaciones"},
    {"You have no score here yet", "Aun no tienes puntuacion aqui"},
    {"Your rank: ", "Tu puesto: "},
    {" of ", " de "},
    {"All boards", "Todas"},
}};

// A name from the service, cut to what a row holds.
std::string ShownName(const std::string& name) {
    // Whole code points are decoded and written back, so a cut never falls inside a multi-byte
    // character. A skipped control character uses up input but does not count towards kMaxName.
    std::string out;
    size_t pos = 0, n = 0;
    while (pos < name.size() && n < kMaxName) {
        const char32_t cp = Utf8::Next(name, pos);
        if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0)) continue;  // no control characters
        Utf8::Append(out, cp);
        ++n;
    }
    // Input left over means the limit ended the loop: 30 plain letters give the first 24 and then
    // the dots.
    if (pos < name.size()) out += "...";
    return out;
}

// A handle with no text behind it is skipped, which lets WriteTexts run even when the Online
// panel's labels were never made.
void Write(const Weak<UiText>& t, const std::string& s) {
    if (UiText* w = t.get()) w->text = s;
}
std::string Read(const Weak<UiText>& t) {
    const UiText* w = t.get();
    return w ? w->text : std::string();
}
UiText* Bold(UiText* t) {
    t->bold = true;
    return t;
}
const char* ModeSprite(int mode) {
    static constexpr const char* kSprites[3] = {"UI/Buttons/00_green", "UI/Buttons/01_blue",
                                                "UI/Buttons/02_red"};
    // A mode outside 0 to 2 takes the sprite at the nearer end instead of reading past the array.
    return kSprites[std::clamp(mode, 0, 2)];
}
}  // namespace

const char* LeaderboardScreen::Text(int index, int idiom) {
    // A bad index gives an empty string and a bad idiom the nearest language, so callers need no
    // check of their own.
    if (index < 0 || index >= kTextCount) return "";
    const size_t lang = static_cast<size_t>(std::clamp(idiom, 0, MenuTexts::kLanguages - 1));
    return kTexts[static_cast<size_t>(index)][lang];
}

std::string LeaderboardScreen::ScoreText(int board, int64_t score) {
    // Where a higher score is better, the number is shown as it is, with no unit.
    if (!LeaderboardIds::LowerIsBetter(board)) return std::to_string(score);
    // Thousandths of a second, shown to the hundredth (the race counts hundredths).
    const int64_t hundredths = std::max<int64_t>(score, 0) / 10;
    // A score of 83050 is 8305 hundredths, which split into 83 and 5; the zero put in front makes
    // it "83.05 s" and not "83.5 s". Thousandths are dropped, not rounded, and a negative score
    // shows as "0.00 s".
    std::string cents = std::to_string(hundredths % 100);
    if (cents.size() < 2) cents.insert(0, "0");
    return std::to_string(hundredths / 100) + "." + cents + " s";
}

void LeaderboardScreen::Register() { AddMenuContribution(&LeaderboardScreen::Build); }

int LeaderboardScreen::Idiom() const {
    // With no data controller the screens fall back to idiom 0, English.
    const DataController* d = DataController::instance.get();
    return d ? d->idiom : 0;
}

// The component sits on an object of its own and the windows hang from the canvas beside it, so
// hiding a window does not switch off the component. Captions are left blank here and filled by
// WriteTexts at the end.
void LeaderboardScreen::Build(Scene& scene, MenuController& menu, GameObject& canvas) {
    UiBuilder ui(scene);
    GameObject* root = ui.Object("LeaderboardScreen", &canvas, {0, 0}, {0, 0}, {1, 1});
    auto* screen = root->AddComponent<LeaderboardScreen>();
    screen->menu_ = &menu;
    Weak<LeaderboardScreen> self(screen);
    // Turns a member function into a button action. The action outlives this call, so it keeps
    // copies of the weak handle and of op, and does nothing to the screen once the component is
    // gone. The two helpers below do the same for calls that take an argument.
    auto call = [self](void (LeaderboardScreen::*op)()) {
        return [self, op] {
            if (MenuController* m = MenuController::instance.get()) m->MenuClick();
            if (LeaderboardScreen* s = self.get()) (s->*op)();
        };
    };
    auto present = [self](int x) {
        return [self, x] {
            if (MenuController* m = MenuController::instance.get()) m->MenuClick();
            if (LeaderboardScreen* s = self.get()) s->Present(x);
        };
    };
    auto period = [self](Period p) {
        return [self, p] {
            if (MenuController* m = MenuController::instance.get()) m->MenuClick();
            if (LeaderboardScreen* s = self.get()) s->SetPeriod(p);
        };
    };

    // The parts both windows share: title, close, the period tabs, the status line with its
    // retry button, and the body that the status line stands in for.
    auto frame = [&](const std::string& name, Vec2 size, Window& w, Vec2 bodySize) {
        // Fills the Window it is given and returns the overlay with the window inside it. The
        // overlay is what Present shows and hides, and what Update compares with the top panel.
        GameObject* window = nullptr;
        GameObject* overlay = MenuOverlay(ui, &canvas, name, size, &window);
        w.title = Bold(ui.Text("Title", window, {0.5f, 1}, {0, -52}, {size.x - 260, 60}, "", 36, kInk));
        UiButton* close = ui.Button("Close", window, {1, 1}, {-24, -24}, {64, 64},
                                    "UI/Controls/12_close", call(&LeaderboardScreen::Close));
        overlay->GetComponent<UiPanel>()->defaultButtons.emplace_back(close);
        // Tab 0 is all time and tab 1 this week; WriteTexts relies on the same order for the
        // captions and the lit tab.
        for (int p = 0; p < 2; ++p) {
            UiButton* tab = ui.Button(p == 0 ? "AllTime" : "ThisWeek", window, {0.5f, 1},
                                      {p == 0 ? -140.0f : 140.0f, -122}, {260, 60},
                                      "UI/Buttons/04_grey",
                                      period(p == 0 ? Period::AllTime : Period::Week), " ", 24);
            w.tabs[static_cast<size_t>(p)] = tab->gameObject->GetComponent<UiImage>();
            w.tabTexts[static_cast<size_t>(p)] = UiBuilder::Label(tab);
        }
        // Adding half the height keeps the body's top edge 160 below the window's top: a height of
        // 470 gives an offset of -395.
        GameObject* body = ui.Object("Body", window, {0.5f, 1}, {0, -160 - bodySize.y / 2}, bodySize);
        w.body = body;
        // The status line and the retry button hang from the window and not from the body, because
        // SetState hides the body just when they are needed.
        UiText* status = Bold(ui.Text("Status", window, {0.5f, 0.5f}, {0, -30}, {size.x - 160, 60}, "", 30, kInk));
        w.status = status;
        UiButton* retry = ui.Button("Retry", window, {0.5f, 0.5f}, {0, -120}, {280, 72},
                                    "UI/Buttons/00_green", call(&LeaderboardScreen::Retry), " ", 26);
        w.retryText = UiBuilder::Label(retry);
        w.retry = retry->gameObject;
        // Hidden until SetState reports a failed read.
        retry->gameObject->SetActive(false);
        return std::pair{overlay, window};
    };

    // All boards: a column per mode, a row per map, each a button to its board.
    auto [all, allWindow] = frame("Leaderboards", {1180, 660}, screen->allW_, {1110, 470});
    (void)allWindow;
    screen->all_ = all;
    GameObject* grid = screen->allW_.body.get();
    for (int mode = 0; mode < 3; ++mode) {
        // The columns stand at -360, 0 and 360; at 336 wide they leave gaps of 24.
        const float cx = static_cast<float>(mode - 1) * 360;
        GameObject* head = ui.Object("Column" + std::to_string(mode), grid, {0.5f, 1}, {cx, -22}, {336, 40});
        ui.Image("Icon", head, {0, 0.5f}, {20, 0}, {32, 32}, mode == 1 ? "UI/Race/00_clock" : "UI/Icons/07_star")
            ->raycastTarget = false;
        UiText* t = Bold(ui.Text("Text", head, {0.5f, 0.5f}, {16, 0}, {300, 40}, "", 24, kInk));
        screen->columnTitles_[static_cast<size_t>(mode)] = t;
        for (int map = 1; map <= kMaps; ++map) {
            // The map rows are 50 apart for buttons 44 high: map 1 lies at -68 and map 3 at -168.
            const int board = LeaderboardIds::Board(static_cast<LeaderboardIds::Mode>(mode), map);
            UiButton* b = ui.Button("Board" + std::to_string(board), grid, {0.5f, 1},
                                    {cx, -68 - static_cast<float>(map - 1) * 50}, {336, 44},
                                    ModeSprite(mode), present(board));
            b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
            // Boards count from 1 and cells from 0. Filing a cell by its board number lets
            // WriteTexts and ShowStandings find it without knowing how the grid is laid out.
            Cell& c = screen->cells_[static_cast<size_t>(board - 1)];
            UiText* name = Bold(ui.Text("Map", b->gameObject, {0, 0.5f}, {112, 2}, {184, 40}, "", 19, kCream));
            name->alignment = TextAlign::Left;
            c.map = name;
            UiText* score = Bold(ui.Text("Score", b->gameObject, {1, 0.5f}, {-128, 2}, {110, 40}, "", 21, kCream));
            score->alignment = TextAlign::Right;
            c.score = score;
            UiText* rank = Bold(ui.Text("Rank", b->gameObject, {1, 0.5f}, {-48, 2}, {48, 40}, "", 17, kCream));
            rank->alignment = TextAlign::Right;
            c.rank = rank;
        }
    }

    // One board: its first entries, then the player's own line.
    auto [one, oneWindow] = frame("Leaderboard", {900, 660}, screen->oneW_, {820, 470});
    screen->one_ = one;
    ui.Button("Back", oneWindow, {0, 1}, {84, -78}, {64, 64}, "UI/Icons/00_arrow_left",
              call(&LeaderboardScreen::Back));
    GameObject* list = screen->oneW_.body.get();
    // The heading and the rows pass the same offsets and widths and have parents of the same
    // width, 780, so their columns line up. Change a number in one and the other must follow.
    auto column = [&](GameObject* parent, const std::string& name, float x, float w, TextAlign a,
                      float size, Color color) {
        UiText* t = ui.Text(name, parent, {0.5f, 0.5f}, {x, 0}, {w, 34}, "", size, color);
        t->alignment = a;
        return t;
    };
    GameObject* head = ui.Object("Head", list, {0.5f, 1}, {0, -20}, {780, 34});
    const Color headInk{kInk.r, kInk.g, kInk.b, 0.7f};
    screen->headRank_ = Bold(column(head, "Rank", -320, 110, TextAlign::Left, 20, headInk));
    screen->headPlayer_ = Bold(column(head, "Player", -50, 400, TextAlign::Left, 20, headInk));
    screen->headScore_ = Bold(column(head, "Score", 290, 180, TextAlign::Right, 20, headInk));
    // The rows are made once and reused for whichever board is shown. Row 0 lies at -56 and row 9
    // at -362, and they stay hidden until ShowBoard has an entry for them.
    for (int r = 0; r < kTopEntries; ++r) {
        GameObject* row = ui.Object("Row" + std::to_string(r), list, {0.5f, 1},
                                    {0, -56 - static_cast<float>(r) * 34}, {780, 32});
        auto* back = row->AddComponent<UiImage>(nullptr, r % 2 ? kStripe : kClear);
        back->raycastTarget = false;
        Row out;
        out.root = row;
        out.back = back;
        out.rank = Bold(column(row, "Rank", -320, 110, TextAlign::Left, 22, kInk));
        out.player = column(row, "Player", -50, 400, TextAlign::Left, 22, kInk);
        out.score = Bold(column(row, "Score", 290, 180, TextAlign::Right, 22, kInk));
        row->SetActive(false);
        screen->rows_.push_back(out);
    }
    // A child of the body, so the player's line disappears together with the rows while a read is
    // running or has failed.
    UiText* mine = Bold(ui.Text("Mine", list, {0.5f, 0}, {0, 62}, {780, 40}, "", 26, kInk));
    screen->mine_ = mine;

    // The Online panel: every board of the game within one press of the menu.
    if (GameObject* panel = menu.onlineP.get()) {
        UiButton* allB = ui.Button("All", panel, {0.5f, 0.5f}, {-275, 0}, {200, 300},
                                   "UI/Buttons/03_yellow", present(0));
        allB->gameObject->GetComponent<UiImage>()->preserveAspect = false;
        ui.Image("Icon", allB->gameObject, {0.5f, 0.5f}, {0, 40}, {110, 110},
                 "UI/Controls/16_leaderboard")
            ->raycastTarget = false;
        UiText* label = Bold(ui.Text("Text", allB->gameObject, {0.5f, 0.5f}, {0, -72}, {180, 60},
                                     "", 28, kCream));
        screen->allBoardsLabel_ = label;
        for (int mode = 0; mode < 3; ++mode) {
            static constexpr const char* kRows[3] = {"Normal", "Race", "Hard"};
            const float y = 120 - static_cast<float>(mode) * 120;
            UiImage* shelf = ui.Image(kRows[mode], panel, {0.5f, 0.5f}, {118, y}, {532, 112},
                                      "UI/Panels/01_panel_dark");
            shelf->preserveAspect = false;
            shelf->raycastTarget = false;
            UiText* t = Bold(ui.Text("Text", shelf->gameObject, {0.5f, 1}, {0, -20}, {500, 30},
                                     "", 21, kCream));
            screen->onlineLabels_[static_cast<size_t>(mode)] = t;
            // Map 1's button stands at -224 and the next ones follow 64 apart, so eight maps end
            // at 224 and the row is centred on its shelf.
            for (int map = 1; map <= kMaps; ++map) {
                const int board = LeaderboardIds::Board(static_cast<LeaderboardIds::Mode>(mode), map);
                // Through the glue, as the menu's leaderboard buttons go.
                UiButton* b = ui.Button("Map" + std::to_string(map), shelf->gameObject, {0.5f, 0},
                                        {-224.0f + static_cast<float>(map - 1) * 64, 40}, {58, 66},
                                        "UI/Panels/03_slot", [board] {
                                            if (MenuController* m = MenuController::instance.get())
                                                m->MenuClick();
                                            // The action needs nothing but the board number, so it
                                            // holds no handle to the screen.
                                            OnlineServices::OpenLeaderboard(board);
                                        });
                b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
                const std::string folder = "Maps/Map" + std::to_string(map);
                UiImage* sky = ui.Image("Sky", b->gameObject, {0.5f, 1}, {0, -19}, {46, 26}, "");
                sky->sprite = UiBuilder::SpriteAt(folder, 0);
                sky->preserveAspect = false;
                sky->raycastTarget = false;
                UiText* n = Bold(ui.Text("Number", b->gameObject, {0.5f, 0}, {0, 18}, {46, 26},
                                         std::to_string(map), 22, kInk));
                n->raycastTarget = false;
            }
        }
    }

    // The number handed over has the meaning Present gives it: 0 for the list of all boards,
    // otherwise a board.
    PlayServices::SetPresenter(screen->LifeToken(), [self](int x) {
        if (LeaderboardScreen* s = self.get()) s->Present(x);
    });
    // The Online panel's labels are not part of either window, so they need their texts before
    // anything is opened.
    screen->WriteTexts();
}

// The language is read anew on each call. Present and SetPeriod call this before Load, so the
// captions are up to date by the time the window waits for its answer.
void LeaderboardScreen::WriteTexts() {
    const int idiom = Idiom();
    Write(allW_.title, Text(kTitle, idiom));
    // Both windows are written, not just the open one, because they share period_ and a board
    // opened from the list keeps the period chosen there. With Week chosen, tab 0 compares true
    // with false and turns grey, while tab 1 compares false with false and turns yellow.
    for (Window* w : {&allW_, &oneW_}) {
        Write(w->tabTexts[0], Text(kAllTime, idiom));
        Write(w->tabTexts[1], Text(kThisWeek, idiom));
        Write(w->retryText, Text(kRetry, idiom));
        // The chosen period's tab is lit.
        for (size_t p = 0; p < 2; ++p)
            if (UiImage* img = w->tabs[p].get())
                img->sprite = UiBuilder::LoadSprite(
                    (p == 0) == (period_ == Period::AllTime) ? "UI/Buttons/03_yellow" : "UI/Buttons/04_grey");
    }
    Write(allBoardsLabel_, Text(kAllBoards, idiom));
    for (size_t mode = 0; mode < 3; ++mode) {
        const char* name = MenuTexts::Get(MenuTexts::modes, mode, idiom);
        Write(columnTitles_[mode], name ? name : "");
        Write(onlineLabels_[mode], name ? name : "");
    }
    for (int board = 1; board <= LeaderboardIds::kCount; ++board) {
        const char* map = MenuTexts::Get(MenuTexts::mapTitles,
                                         static_cast<size_t>(LeaderboardIds::MapOf(board) - 1), idiom);
        Write(cells_[static_cast<size_t>(board - 1)].map, map ? map : "");
    }
    Write(headRank_, Text(kRank, idiom));
    Write(headPlayer_, Text(kPlayer, idiom));
    // The list of all boards has no single mode or map, so the score heading and the title of the
    // other window are left alone for it.
    if (board_ > 0) {
        Write(headScore_, Text(LeaderboardIds::LowerIsBetter(board_) ? kTime : kWave, idiom));
        const int mode = static_cast<int>(LeaderboardIds::ModeOf(board_));
        const char* modeName = MenuTexts::Get(MenuTexts::modes, static_cast<size_t>(mode), idiom);
        const char* map = MenuTexts::Get(MenuTexts::mapTitles,
                                         static_cast<size_t>(LeaderboardIds::MapOf(board_) - 1), idiom);
        Write(oneW_.title, std::string(modeName ? modeName : "") + " - " + (map ? map : ""));
    }
}

void LeaderboardScreen::Present(int x) {
    // A number out of range returns before any state changes, so a window already open stays as it
    // is.
    if (x < 0 || x > LeaderboardIds::kCount) return;
    // A board opened from the list of all comes back to it.
    fromAll_ = x > 0 && open_ && board_ == 0;
    // fromAll_ is worked out above from the old board_, so this assignment has to come after it.
    // That test also needs open_, since Close leaves board_ unchanged and a 0 may be left from a
    // closed list. The calls below read the new value.
    board_ = x;
    open_ = true;
    Show(all_, x == 0);
    Show(one_, x > 0);
    WriteTexts();
    Load();
}

void LeaderboardScreen::SetPeriod(Period p) {
    // period_ outlives closing, so the next window opens on the period last chosen.
    if (!open_) return;
    period_ = p;
    WriteTexts();
    Load();
}

void LeaderboardScreen::Retry() {
    if (open_) Load();
}

void LeaderboardScreen::Back() {
    if (!open_) return;
    // Present(0) hides the board, shows the list and reads the standings again; the cells' old
    // contents are not relied on.
    fromAll_ = false;
    Present(0);
}

void LeaderboardScreen::Close() {
    open_ = false;
    fromAll_ = false;
    // Load gives out numbers from the same counter, so the one held by a pending answer no longer
    // matches.
    ++request_;  // an answer on its way finds nothing to fill
    Show(all_, false);
    Show(one_, false);
    // Set directly and not through SetState, which would also rewrite the parts of a window that
    // is now hidden.
    state_ = State::Closed;
}

void LeaderboardScreen::Load() {
    LeaderboardService& service = PlayServices::Platform();
    // The answer carries this number back. If the player changes the period while request 4 is
    // pending, request 5 starts, and the answer to 4 is dropped even if it arrives last.
    const uint64_t id = ++request_;
    Weak<LeaderboardScreen> self(this);
    // Comes before the service call, so that an answer given during that call is not overwritten
    // by the loading state.
    SetState(State::Loading);
    if (board_ == 0) {
        service.LoadStandings(period_, [self, id](std::optional<std::vector<LeaderboardService::Standing>> list) {
            LeaderboardScreen* s = self.get();
            if (!s || s->request_ != id) return;
            if (!list) return s->SetState(State::Failed);
            // The cells are filled while the body is still hidden; SetState then reveals them
            // finished.
            s->ShowStandings(*list);
            s->SetState(State::Shown);
        });
    } else {
        // An empty optional means the read failed, while a board without entries is a good answer
        // that ShowBoard handles.
        service.LoadBoard(LeaderboardIds::Id(board_), period_, kTopEntries,
                          [self, id](std::optional<LeaderboardService::Board> b) {
                              LeaderboardScreen* s = self.get();
                              if (!s || s->request_ != id) return;
                              if (!b) return s->SetState(State::Failed);
                              s->ShowBoard(*b);
                              s->SetState(State::Shown);
                          });
    }
}

void LeaderboardScreen::SetState(State st) {
    state_ = st;
    const int idiom = Idiom();
    // board_ picks the window, so a state always lands in the one Present has shown.
    Window& w = board_ == 0 ? allW_ : oneW_;
    // Body and status text take turns: the body is visible in Shown alone, where the status is
    // empty, and the retry button in Failed alone.
    Show(w.body, st == State::Shown);
    Show(w.retry, st == State::Failed);
    const char* status = st == State::Loading ? Text(kLoading, idiom)
                         : st == State::Failed ? Text(kFailed, idiom)
                                               : "";
    Write(w.status, status);
}

void LeaderboardScreen::ShowStandings(const std::vector<LeaderboardService::Standing>& list) {
    // Goes through the boards and not through the answer, so the order of the list does not matter
    // and a board missing from it is reset instead of keeping an old score.
    for (int board = 1; board <= LeaderboardIds::kCount; ++board) {
        const Cell& c = cells_[static_cast<size_t>(board - 1)];
        const auto it = std::find_if(list.begin(), list.end(), [board](const auto& s) {
            return s.id == LeaderboardIds::Id(board);
        });
        if (it == list.end()) {
            // The dash marks a board with no standing for the player; the rank is blanked so that
            // none is left over from the other period.
            Write(c.score, "-");
            Write(c.rank, "");
        } else {
            Write(c.score, ScoreText(board, it->score));
            std::string rank = "#";  // built in steps: GCC 12 warns falsely on "#" + s
            rank += std::to_string(it->rank);
            Write(c.rank, rank);
        }
    }
}

void LeaderboardScreen::ShowBoard(const LeaderboardService::Board& b) {
    const int idiom = Idiom();
    // The player's entry is recognised by equal rank, name and score together, and no row matches
    // when the answer has no line for the player.
    const auto mine = [&b](const LeaderboardService::Entry& e) {
        return b.me && e.rank == b.me->rank && e.player == b.me->player && e.score == b.me->score;
    };
    // Runs over the rows and not the entries: with 3 entries rows 3 to 9 are hidden, and entries
    // beyond the last row are ignored.
    for (size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        const bool used = r < b.top.size();
        Show(row.root, used);
        if (!used) continue;
        const LeaderboardService::Entry& e = b.top[r];
        const bool me = mine(e);
        Write(row.rank, std::to_string(e.rank));
        Write(row.player, e.player.empty() ? Text(kYou, idiom) : ShownName(e.player));
        Write(row.score, ScoreText(board_, e.score));
        // The colour is set on each fill, since a reused row may still carry the highlight from
        // the board shown before.
        if (UiImage* back = row.back.get()) back->color = me ? kMine : r % 2 ? kStripe : kClear;
    }
    std::string line;
    // Checked first, so that an empty board says it has no scores at all and not that the player
    // is missing from it.
    if (b.total == 0) {
        line = Text(kEmpty, idiom);
    } else if (!b.me) {
        line = Text(kNotOnBoard, idiom);
    } else {
        // Rank 12 of 340 with a score of 83050 on a race board reads "Your rank: 12 of 340   83.05
        // s" in English.
        line = std::string(Text(kYourRank, idiom)) + std::to_string(b.me->rank) + Text(kOf, idiom) +
               std::to_string(b.total) + "   " + ScoreText(board_, b.me->score);
    }
    Write(mine_, line);
}

std::string LeaderboardScreen::CellText(int board) const {
    if (!LeaderboardIds::Valid(board)) return "";
    const Cell& c = cells_[static_cast<size_t>(board - 1)];
    // Reads back what the cell shows: "15 #3" for a score with its rank, or "-" alone, as the
    // blank rank adds nothing.
    std::string out = Read(c.score);
    if (const std::string rank = Read(c.rank); !rank.empty()) out += " " + rank;
    return out;
}

std::vector<std::array<std::string, 3>> LeaderboardScreen::Rows() const {
    std::vector<std::array<std::string, 3>> out;
    // Asks for the row's own switch, which ShowBoard sets, so hiding the body or the window does
    // not empty the result.
    for (const Row& r : rows_)
        if (const GameObject* o = r.root.get(); o && o->activeSelf())
            out.push_back({Read(r.rank), Read(r.player), Read(r.score)});
    return out;
}

std::string LeaderboardScreen::MineText() const { return Read(mine_); }

std::string LeaderboardScreen::StatusText() const {
    return Read(board_ == 0 ? allW_.status : oneW_.status);
}

void LeaderboardScreen::Update() {
    if (!open_ || !Input::GetKeyDown(Key::Escape)) return;
    // Escape counts only when the window shown is the topmost panel; with another panel above it,
    // the key is left to that one.
    const UiPanel* top = UiEvents::TopModal();
    const GameObject* shown = board_ == 0 ? all_.get() : one_.get();
    if (!top || top->gameObject != shown) return;
    // A board reached from the list steps back to it, while one opened directly closes.
    if (board_ > 0 && fromAll_)
        Back();
    else
        Close();
}

}  // namespace grim
