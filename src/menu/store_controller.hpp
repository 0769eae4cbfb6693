#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class Animator;
class GameObject;
class UiButton;
class UiImage;
class UiInputField;
class UiScrollView;
class UiText;

// The store window of the menu: four pages (chests, coins, gems, redeem codes) behind tabs.
// Its offers exchange coins and gems for coins, gems or chests; the coins page offers a coin
// gift for a rewarded video every 15 minutes; the codes page takes redeem codes, each paying
// once per save.
class StoreController : public Component {
public:
    static GlobalInstance<StoreController> instance;

    // An offer button: what it grants (type, cant) for what price (costType, cost).
    struct Offer {
        int page;
        int type;      // 0, 1, 2 a chest of that kind, 3 coins, 4 gems
        int cant;
        int costType;  // 0 coins, 1 gems
        int cost;
    };
    static constexpr int kPages = 4;
    static constexpr int kChestPage = 0, kCoinsPage = 1, kGemsPage = 2, kCodesPage = 3;
    // The chest page's offers come first: offer i is labelled with chest kind i mod 3.
    static constexpr std::array<Offer, 19> kOffers{{
        {0, 0, 1, 0, 90},   {0, 1, 1, 0, 220},  {0, 2, 1, 0, 520},
        {0, 0, 3, 0, 240},  {0, 1, 3, 0, 590},  {0, 2, 3, 0, 1400},
        {0, 0, 1, 1, 1},    {0, 1, 1, 1, 3},    {0, 2, 1, 1, 6},
        {0, 0, 5, 1, 4},    {0, 1, 5, 1, 12},   {0, 2, 5, 1, 25},
        {1, 3, 100, 1, 1},  {1, 3, 550, 1, 5},  {1, 3, 1200, 1, 10}, {1, 3, 3200, 1, 25},
        {2, 4, 1, 0, 150},  {2, 4, 6, 0, 840},  {2, 4, 15, 0, 2000},
    }};
    static constexpr int kChestOffers = 12;
    static constexpr int kVideoCoins = 25;

    // Scene references.
    Weak<GameObject> store, money;
    std::array<Weak<GameObject>, kPages> panels;
    Weak<UiScrollView> scr;
    std::vector<Weak<UiImage>> btnColor, buttonsI;
    std::vector<Weak<UiText>> chestText;
    Weak<GameObject> videoB1, timeB1;
    Weak<UiText> timerText;
    Weak<GameObject> reedemP, mesa, err;
    Weak<UiInputField> input;
    Weak<UiButton> redeemB;
    Weak<Animator> redeemAnim;
    Weak<UiText> redemT;
    // Further texts the language writes: title, tab names, the video tile, the codes page.
    Weak<UiText> titleText, freeText, nextText, redeemLabel, anotherLabel, noCodesText,
        mesaText, errText;
    std::array<Weak<UiText>, kPages> tabText;
    Weak<GameObject> anotherB, noCodes;

    int type = 0;
    int cant = 0;
    int costType = 0;
    int cost = 0;
    bool codeAcc = false;
    bool ready = false;
    float secondsLimit = 900000;  // milliseconds
    uint64_t diff = 0, ms = 0;
    float secondsLeft = 0;
    std::string timer;
    int page = 0;  // the page shown

    void Awake() override;
    void Start() override;
    void Update() override;
    const InvokeTable& Invokables() const override;

    // Buttons.
    void OpenStore(int x);
    void CloseStore();
    void ChangePanel(int x);
    void SetType(int typ) { type = typ; }
    void SetCant(int can) { cant = can; }
    void SetCostType(int costT) { costType = costT; }
    void NormalBuy(int cos);
    void Buy(const Offer& o);
    void AddPromo();
    bool GetPromo(const std::string& t);
    void ShowRewardVideo(int x);
    void AnotherCode();

    // The coin video's reward (reward kind 0).
    void PlusCoinsVideo();
    void CheckIdiom();
    bool IsCoinsReady();
    // Delayed step: the redeem button usable again.
    void SetRedeemB();

    // Seconds as hours:minutes:seconds, minutes and seconds with two digits, truncated.
    static std::string Countdown(float seconds);

private:
    void ShowReady(bool on);
    void Grant(int slot);
};

}  // namespace grim
