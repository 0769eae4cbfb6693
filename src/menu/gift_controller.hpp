#pragma once

#include <cstdint>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class UiButton;
class UiText;

// The menu's timed gift: every two hours the button opens a gift of coins or chests. While
// the gift waits, the button offers a video that takes 40 minutes off the wait, at most three
// times in the life of a save and at least 3 minutes apart.
class GiftController : public Component {
public:
    static GlobalInstance<GiftController> instance;

    float secondsLimit = 7200000;  // milliseconds: the gift's wait
    float secondsLimit2 = 180000;  // milliseconds: between two shortening videos
    uint64_t diff = 0, ms = 0, diff2 = 0, ms2 = 0;
    float secondsLeft = 0, secondsLeft2 = 0;
    bool ready = false;
    bool ready2 = false;
    Weak<UiText> timerText, timerText2;
    std::string timer, timer2;
    // The opened gift's displays (coins, normal chests, rare chests), each with a text.
    Weak<GameObject> coins, chest1, chest2;
    // The shortening's hint beside the button, shown while a shortening may still be had.
    Weak<GameObject> videoHint;
    // The badge on the button while the gift is ready.
    Weak<GameObject> readyBadge;
    const AudioClip* giftOpen = nullptr;

    // What the last opening granted.
    struct Gift {
        int coins = 0;
        int normal = 0;
        int rare = 0;
    };
    Gift last;

    void Awake() override;
    void Start() override;
    void Update() override;
    const InvokeTable& Invokables() const override;

    // The button.
    void OnOpen();
    // The shortening video paid out (the menu took the 40 minutes off already).
    void Complete();

    bool GiftReady();
    bool ShorteningAllowed();
    // Delayed steps.
    void OpenGift();
    void SetButtonOn();
    void HideGift();

    // The gift of a draw r (1..35).
    static Gift ForDraw(int r);
    // Minutes and seconds, both with two digits, truncated.
    static std::string ShortCountdown(float seconds);

    static constexpr float kOpenDelay = 2;
    static constexpr float kButtonPause = 2;
    static constexpr float kShowGift = 3;

private:
    void SetUsable(bool on);
    Weak<UiButton> button_;
    Weak<Animator> anim_;
    Weak<AudioSource> aud_;
    bool opening_ = false;
};

}  // namespace grim
