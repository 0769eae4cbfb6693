/*
 * Builds the store window in code and connects it to StoreController, which runs it afterwards.
 * Build creates the controller and the overlay, then the Builder adds the balance bar, tabs and
 * pages, storing handles to the widgets in the controller and the menu as it goes. Order matters:
 * the pages must exist before offers, video tile and code form are put on them, and the default
 * buttons can be listed only once the form is built. Clicks travel back through callbacks with
 * weak handles, so one that outlives its target does nothing.
 */
#include "menu/store_screen.hpp"

#include <memory>
#include <string>

#include "menu/menu_controller.hpp"
#include "menu/menu_scene.hpp"
#include "menu/store_controller.hpp"
#include "menu/store_texts.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/ui_button.hpp"
#include "platform/ui/ui_image.hpp"
#include "platform/ui/ui_input_field.hpp"
#include "platform/ui/ui_panel.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_scroll_view.hpp"
#include "platform/ui/ui_text.hpp"

namespace grim {

namespace {
using Offer = StoreController::Offer;
using P = AnimationClip::Property;

// Ink is for texts lying directly on the window, cream for those on tabs, tiles and the input box.
constexpr Color kInk{0.16f, 0.13f, 0.1f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kGreen{0.1f, 0.45f, 0.15f, 1};
constexpr Color kRed{0.7f, 0.12f, 0.1f, 1};
constexpr Vec2 kWindow{1160, 650};
// Two rows of chest tiles have to fit: centres at 100 and -100 with a height of 192 cover 392 of
// the 410 units.
constexpr Vec2 kView{1090, 410};
// Indexed by page number, so the order must follow kChestPage, kCoinsPage, kGemsPage and
// kCodesPage.
constexpr const char* kTabIcons[4] = {"Items/Chests/04_epic_closed", "Items/Pickups/00_coin",
                                      "Items/Pickups/01_gem", "UI/Controls/19_store"};

// The text a widget is created with; CheckIdiom replaces it with the chosen language when the
// controller starts and whenever the store opens.
std::string En(const StoreTexts::Pair& p) { return p[0]; }

// Wraps a store action as a click handler that first lets the menu react to the click. Menu and
// controller are looked up at click time and either may be gone by then.
std::function<void()> Call(StoreController* sc, std::function<void(StoreController&)> fn) {
    Weak<StoreController> w(sc);
    return [w, fn] {
        if (MenuController* m = MenuController::instance.get()) m->MenuClick();
        if (StoreController* s = w.get()) fn(*s);
    };
}

// The pop of a redeem answer.
std::shared_ptr<AnimatorController> MessageController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 0.1f);
    auto pop = std::make_shared<AnimationClip>("Mes", 0.3f);
    // Object paths below the codes page, where the Animator sits. Renaming "Message", "Form" or
    // "Error" in Codes would cut the animation off from them. Both texts are animated together,
    // since AddPromo shows just one of them.
    for (const char* path : {"Message", "Form/Error"})
        for (P axis : {P::ScaleX, P::ScaleY})
            pop->Key(path, axis, 0, 0.6f).Key(path, axis, 0.15f, 1.1f).Key(path, axis, 0.3f, 1);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Mes", pop);
    // The trigger must carry the name AddPromo sets. CanRestart is there for an answer that
    // arrives while the previous pop is still running.
    c->AddTransition("", "Mes").OnTrigger("Mes").CanRestart();
    c->AddTransition("Mes", "Idle").AtExit(1);
    return c;
}

// Holds what the building steps share. It contains plain references and lives only as long as
// Build, so click handlers must not capture it; they take weak handles instead.
struct Builder {
    UiBuilder ui;
    MenuController& m;
    StoreController& sc;

    UiText* Bold(UiText* t) {
        t->bold = true;
        return t;
    }

    void Money(GameObject* window) {
        GameObject* bar = ui.Object("Money", window, {1, 1}, {-300, -52}, {380, 56});
        ui.Image("CoinIcon", bar, {0, 0.5f}, {24, 0}, {44, 44}, "Items/Pickups/00_coin");
        UiText* coins = Bold(ui.Text("Coins", bar, {0, 0.5f}, {115, 0}, {130, 44}, "0", 30, kInk));
        coins->alignment = TextAlign::Left;
        ui.Image("GemIcon", bar, {0, 0.5f}, {210, 0}, {44, 44}, "Items/Pickups/01_gem");
        UiText* gems = Bold(ui.Text("Gems", bar, {0, 0.5f}, {295, 0}, {120, 44}, "0", 30, kInk));
        gems->alignment = TextAlign::Left;
        // Both counters join the menu's lists, so the menu is the one that has them to update; the
        // "0" they start with is a placeholder.
        m.coinsTexts.push_back(coins);
        m.gemsTexts.push_back(gems);
        sc.money = bar;
    }

    void Tabs(GameObject* window) {
        // Tabs are 270 apart and 250 wide, with centres at -405, -135, 135 and 405, so the row is
        // centred with gaps of 20.
        for (int i = 0; i < StoreController::kPages; ++i) {
            UiButton* b = ui.Button("Tab" + std::to_string(i), window, {0.5f, 1},
                                    {-405.0f + static_cast<float>(i) * 270, -128}, {250, 72},
                                    "UI/Buttons/04_grey",
                                    Call(&sc, [i](StoreController& s) { s.ChangePanel(i); }));
            auto* back = b->gameObject->GetComponent<UiImage>();
            back->preserveAspect = false;
            // Appended in page order, because ChangePanel uses the page number as the index into
            // both lists.
            sc.btnColor.push_back(back);
            sc.buttonsI.push_back(
                ui.Image("Icon", b->gameObject, {0, 0.5f}, {44, 0}, {50, 50}, kTabIcons[i]));
            UiText* t = Bold(ui.Text("Text", b->gameObject, {0.5f, 0.5f}, {28, 0}, {170, 56},
                                     En(StoreTexts::tabs[static_cast<size_t>(i)]), 28, kCream));
            sc.tabText[static_cast<size_t>(i)] = t;
        }
    }

    GameObject* Page(GameObject* content, int i) {
        GameObject* p = ui.Fill("Page" + std::to_string(i), content);
        // Pages start hidden; ChangePanel shows the chosen one.
        p->SetActive(false);
        sc.panels[static_cast<size_t>(i)] = p;
        return p;
    }

    // What an offer grants, as a picture and an amount.
    static const char* GrantSprite(int type) {
        switch (type) {
            case 0: return "Items/Chests/00_normal_closed";
            case 1: return "Items/Chests/02_rare_closed";
            case 2: return "Items/Chests/04_epic_closed";
            case 3: return "Items/Pickups/00_coin";
            // Type 4, the gems, is handled here together with unknown types.
            default: return "Items/Pickups/01_gem";
        }
    }

    // An offer's tile: what it grants above, its price below; the whole tile buys.
    UiButton* Tile(GameObject* page, const std::string& name, Vec2 pos, Vec2 size,
                   std::function<void()> fn) {
        UiButton* b = ui.Button(name, page, {0.5f, 0.5f}, pos, size, "UI/Panels/03_slot",
                                std::move(fn));
        // Lets the background stretch to the tile, whose proportions differ from page to page.
        b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
        return b;
    }

    void Price(GameObject* tile, const Offer& o) {
        GameObject* price = ui.Object("Price", tile, {0.5f, 0}, {0, 30}, {150, 40});
        ui.Image("Icon", price, {0.5f, 0.5f}, {-34, 0}, {34, 34},
                 o.costType == 1 ? "Items/Pickups/01_gem" : "Items/Pickups/00_coin");
        UiText* t = Bold(ui.Text("Text", price, {0.5f, 0.5f}, {22, 0}, {80, 36},
                                 std::to_string(o.cost), 28, kCream));
        t->alignment = TextAlign::Left;
    }

    // Lays out one page's offers in rows, left to right and then down. On the chest page, offer 7
    // is the eighth tile: column 1, row 1, so x is -450 + 180 = -270 and y is 100 - 200 = -100.
    void Offers(int page, Vec2 first, Vec2 step, int columns, Vec2 size) {
        GameObject* p = sc.panels[static_cast<size_t>(page)].get();
        int n = 0;
        for (size_t i = 0; i < StoreController::kOffers.size(); ++i) {
            const Offer& o = StoreController::kOffers[i];
            // Skipped before n advances, so offers of other pages leave no gaps; n counts placed
            // tiles while i stays the index in kOffers.
            if (o.page != page) continue;
            const Vec2 pos{first.x + static_cast<float>(n % columns) * step.x,
                           first.y - static_cast<float>(n / columns) * step.y};
            ++n;
            // The handler keeps its own copy of the offer, so what a tile shows is also what it
            // buys.
            UiButton* b = Tile(p, "Offer" + std::to_string(i), pos, size,
                               Call(&sc, [o](StoreController& s) { s.Buy(o); }));
            GameObject* t = b->gameObject;
            // Types 0 to 2 are chests and read as a count, such as "x3"; coins and gems read as a
            // gain, such as "+550". Chest tiles also give up some height to a name line.
            const bool chest = o.type <= 2;
            ui.Image("Icon", t, {0.5f, 1}, {0, chest ? -88.0f : -70.0f}, {chest ? 72.0f : 86.0f, 86},
                     GrantSprite(o.type));
            std::string amount = std::to_string(o.cant);
            amount.insert(amount.begin(), chest ? 'x' : '+');
            Bold(ui.Text("Amount", t, {0.5f, 0}, {0, chest ? 64.0f : 76.0f}, {150, 34}, amount,
                         chest ? 26.0f : 30.0f, kCream));
            // The names must be appended in offer order: CheckIdiom relabels them by position
            // modulo 3 and knows nothing of the offers themselves.
            if (chest && static_cast<int>(i) < StoreController::kChestOffers)
                sc.chestText.push_back(Bold(ui.Text("Name", t, {0.5f, 1}, {0, -34}, {140, 26},
                                                    En(StoreTexts::chests[i % 3]), 17, kCream)));
            Price(t, o);
        }
    }

    // The coin video: its button while it is due, its countdown while it waits.
    void Video(GameObject* page) {
        // Takes the left end of the coins page: it reaches from -530 to -330, and the first offer
        // begins at -300.
        GameObject* tile = ui.Object("Video", page, {0.5f, 0.5f}, {-430, 0}, {200, 280});
        UiImage* back = ui.Image("Back", tile, {0.5f, 0.5f}, {0, 0}, {200, 280}, "UI/Panels/01_panel_dark");
        back->preserveAspect = false;
        sc.freeText = Bold(ui.Text("Title", tile, {0.5f, 1}, {0, -30}, {190, 40},
                                   En(StoreTexts::freeCoins), 24, kCream));
        UiButton* b = ui.Button("VideoB", tile, {0.5f, 0.5f}, {0, -15}, {170, 170},
                                "UI/Buttons/00_green",
                                Call(&sc, [](StoreController& s) { s.ShowRewardVideo(0); }));
        b->gameObject->GetComponent<UiImage>()->preserveAspect = false;
        ui.Image("Icon", b->gameObject, {0.5f, 0.5f}, {0, 22}, {80, 80}, "UI/Controls/18_video");
        GameObject* gain = ui.Object("Gain", b->gameObject, {0.5f, 0}, {0, 34}, {150, 40});
        ui.Image("Coin", gain, {0.5f, 0.5f}, {-30, 0}, {34, 34}, "Items/Pickups/00_coin");
        Bold(ui.Text("Text", gain, {0.5f, 0.5f}, {20, 0}, {70, 36},
                     std::string("+25"), 28, kCream));
        // The amount above is fixed text, so changing kVideoCoins stops the build until the tile
        // is changed too.
        static_assert(StoreController::kVideoCoins == 25, "the video tile shows the coins it pays");
        sc.videoB1 = b->gameObject;
        // Lies over the same spot as the button; ShowReady shows one and hides the other. It
        // starts hidden until the controller's Start has checked the wait.
        GameObject* wait = ui.Object("Wait", tile, {0.5f, 0.5f}, {0, -15}, {180, 170});
        sc.nextText = Bold(ui.Text("Text", wait, {0.5f, 0.5f}, {0, 40}, {180, 60},
                                   En(StoreTexts::nextVideo), 22, kCream));
        sc.timerText = Bold(ui.Text("Timer", wait, {0.5f, 0.5f}, {0, -20}, {180, 50}, "", 36,
                                    {1, 0.84f, 0.3f, 1}));
        wait->SetActive(false);
        sc.timeB1 = wait;
    }

    void Codes(GameObject* page) {
        // Builds the page's alternatives on top of each other: the form, the button for another
        // code and the notice that there are no codes. The controller decides which is visible.
        sc.redemT = Bold(ui.Text("Title", page, {0.5f, 1}, {0, -40}, {700, 50},
                                 En(StoreTexts::redeemTitle), 36, kInk));
        GameObject* form = ui.Object("Form", page, {0.5f, 0.5f}, {0, -20}, {700, 280});
        UiImage* box =
            ui.Image("Box", form, {0.5f, 0.5f}, {0, 70}, {560, 80}, "UI/Panels/01_panel_dark");
        box->preserveAspect = false;
        GameObject* field = ui.Fill("Input", box->gameObject, 8);
        auto* in = field->AddComponent<UiInputField>();
        // A longer code could not be typed in full, so codes have to fit in 40 characters.
        in->characterLimit = 40;
        in->fontSize = 32;
        in->textColor = kCream;
        in->placeholderColor = {0.75f, 0.75f, 0.75f, 1};
        in->alignment = TextAlign::Center;
        in->placeholder = En(StoreTexts::placeholder);
        // Enter in the field sends the code, as the button does.
        in->onSubmit.push_back([w = Weak<StoreController>(&sc)](const std::string&) {
            if (StoreController* s = w.get()) s->AddPromo();
        });
        sc.input = in;
        UiButton* rb = ui.Button("RedeemB", form, {0.5f, 0.5f}, {0, -30}, {260, 80},
                                 "UI/Buttons/00_green",
                                 Call(&sc, [](StoreController& s) { s.AddPromo(); }),
                                 En(StoreTexts::redeem), 30);
        sc.redeemB = rb;
        sc.redeemLabel = UiBuilder::Label(rb);
        // A child of the form, so a refusal vanishes with it. The acceptance text below belongs to
        // the page instead, because it must stay readable after SetRedeemB hides the form.
        sc.errText = Bold(ui.Text("Error", form, {0.5f, 0.5f}, {0, -110}, {660, 50},
                                  En(StoreTexts::refused), 30, kRed));
        sc.err = sc.errText->gameObject;
        sc.err->SetActive(false);
        sc.reedemP = form;
        sc.mesaText = Bold(ui.Text("Message", page, {0.5f, 0.5f}, {0, -130}, {660, 50},
                                   En(StoreTexts::accepted), 34, kGreen));
        sc.mesa = sc.mesaText->gameObject;
        sc.mesa->SetActive(false);
        UiButton* ab = ui.Button("AnotherB", page, {0.5f, 0.5f}, {0, 20}, {300, 80},
                                 "UI/Buttons/01_blue",
                                 Call(&sc, [](StoreController& s) { s.AnotherCode(); }),
                                 En(StoreTexts::another), 28);
        sc.anotherLabel = UiBuilder::Label(ab);
        // Hidden at first; the controller's Update shows it when codes exist and the form is away.
        ab->gameObject->SetActive(false);
        sc.anotherB = ab->gameObject;
        sc.noCodesText = Bold(ui.Text("NoCodes", page, {0.5f, 0.5f}, {0, 0}, {800, 100},
                                      En(StoreTexts::noCodes), 30, kInk));
        sc.noCodes = sc.noCodesText->gameObject;
        sc.noCodes->SetActive(false);
        // Sits on the page so that the clip's paths reach both the message and the error inside
        // the form.
        sc.redeemAnim = page->AddComponent<Animator>(MessageController());
    }
};
}  // namespace

// Hands Build to the menu as a contribution; nothing is created at this point.
void StoreScreen::Register() { AddMenuContribution(&StoreScreen::Build); }

void StoreScreen::Build(Scene& scene, MenuController& menu, GameObject& canvas) {
    // The controller gets an object of its own outside the window, so hiding the store does not
    // switch it off: the wait goes on being checked and a video reward can still be paid.
    GameObject* holder = scene.CreateObject("StoreController");
    auto* sc = holder->AddComponent<StoreController>();
    Builder b{UiBuilder(scene), menu, *sc};

    GameObject* window = nullptr;
    GameObject* root = MenuOverlay(b.ui, &canvas, "Store", kWindow, &window);
    // The overlay returns its root, which is shown and hidden as a whole, and fills in window, the
    // parent for the content.
    sc->store = root;
    menu.storePanel = root;
    sc->titleText = b.Bold(b.ui.Text("Title", window, {0, 1}, {150, -52}, {260, 56},
                                     En(StoreTexts::title), 40, kInk));
    UiButton* close = b.ui.Button("Close", window, {1, 1}, {-24, -24}, {64, 64},
                                  "UI/Controls/12_close",
                                  Call(sc, [](StoreController& s) { s.CloseStore(); }));
    b.Money(window);
    b.Tabs(window);

    // Anchored to the bottom edge: the centre at 30 + 410 / 2 = 235 leaves a margin of 30 below
    // the view.
    GameObject* view = b.ui.Object("View", window, {0.5f, 0}, {0, 30 + kView.y / 2}, kView);
    auto* scroll = view->AddComponent<UiScrollView>();
    sc->scr = scroll;
    // Fills sc.panels, from which the calls below take their parents.
    for (int i = 0; i < StoreController::kPages; ++i) b.Page(view, i);
    // Six columns put the 12 chest offers in two rows. The coins and gems pages have as many
    // columns as offers, 4 and 3, so their vertical step of 0 is never used.
    b.Offers(StoreController::kChestPage, {-450, 100}, {180, 200}, 6, {168, 192});
    b.Offers(StoreController::kCoinsPage, {-200, 0}, {215, 0}, 4, {200, 280});
    b.Offers(StoreController::kGemsPage, {-230, 0}, {230, 0}, 3, {210, 280});
    b.Video(sc->panels[StoreController::kCoinsPage].get());
    b.Codes(sc->panels[StoreController::kCodesPage].get());

    auto* panel = root->GetComponent<UiPanel>();
    // Needs Codes to have run, since it sets redeemB and anotherB; the latter is dereferenced here
    // without a check.
    panel->defaultButtons.emplace_back(sc->redeemB.get());
    panel->defaultButtons.emplace_back(sc->anotherB->GetComponent<UiButton>());
    panel->defaultButtons.emplace_back(close);

    // The store's own button beside the experience bar.
    b.ui.Button("StoreB", &canvas, {0, 1}, {470, -62}, {84, 84}, "UI/Controls/19_store",
                [w = Weak<MenuController>(&menu)] {
                    if (MenuController* m = w.get()) {
                        m->MenuClick();
                        m->OpenStore(StoreController::kChestPage);
                    }
                });
    Weak<StoreController> w(sc);
    // Gives the menu a way to open a given page without knowing the controller. The handle is weak
    // because the menu keeps this function and the controller may go first.
    menu.openStorePage = [w](int page) {
        if (StoreController* s = w.get()) s->OpenStore(page);
    };
}

}  // namespace grim
