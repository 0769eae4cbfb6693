#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class AudioClip;
class AudioSource;
class FollowCamera;
class Sprite;
class UiImage;
class UiText;

// The race: a three-second countdown with the controls blocked, then a timer in hundredths
// of a second that runs until every target is down (the finish: experience, the best time
// per map with its leaderboard number, slow motion and the finish panel) or ten minutes
// have passed (the time-out panel). Also the pause menu, the sound switch, restart and the
// way back to the menu.
class RaceController : public Component {
  public:
    static GlobalInstance<RaceController> instance;

    Weak<UiText> countDownT, countUpT, dianasLeft, finalTime;
    Weak<UiText> resumirT, reiniciarT, reiniciar2T;
    int dianas = 10;  // targets still standing; the scene sets the starting number
    int currentMap = 0;  // 0..7
    float mili = 0;      // hundredths of the current second
    float countDown = 3;
    int min = 0, seg = 0;
    int raceTime = 0;  // hundredths of a second
    Weak<UiImage> soundI;
    std::array<const Sprite*, 2> soundSprite{};  // 0 off, 1 on
    bool raceOver = false, startRace = false, pause = false;
    Weak<GameObject> blockPanel, pauseMenu, gameOverPanel, raceOverPanel, nwB;
    std::vector<Weak<GameObject>> maps;  // by map index
    Weak<AudioSource> aud;
    const AudioClip* error = nullptr;
    const AudioClip* raceAud = nullptr;
    const AudioClip* winClip = nullptr;
    const AudioClip* dianaS = nullptr;
    const AudioClip* click = nullptr;

    // The scene's other texts written in the record's language: the new-best badge, the
    // titles of the finish and time-out panels.
    Weak<UiText> newBestT, raceOverTitle, gameOverTitle;
    // The view, kept within the chosen course's walls.
    Weak<FollowCamera> view;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    const InvokeTable& Invokables() const override;

    void DianaHit();
    void Pause();
    void Resume();
    void Menu();
    void RestartInv();
    void SetSound();
    void Click();
    // The time on the running timer, in hundredths of a second.
    int Elapsed() const { return static_cast<int>(mili) + 100 * seg + 6000 * min; }

    // Delayed steps.
    void CountDownOff();
    void SetRaceOverPanel();
    void Restart();

    // The running timer: seconds and hundredths while under a minute ("7:3"), else minutes,
    // seconds and hundredths ("1:5:7"); plain integers without leading zeros.
    static std::string TimerText(int min, int seg, int hundredths);
    // A time in hundredths as minutes:seconds:hundredths ("1:5:7").
    static std::string FinalTimeText(int raceTime);

  private:
    void Finish();
    void PlayOnce(const AudioClip* clip);
    void ShowSoundIcon();
    void PlaceOnCourse();
};

}  // namespace grim
