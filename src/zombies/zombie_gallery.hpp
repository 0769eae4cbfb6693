#pragma once

#include "platform/core/component.hpp"

namespace grim {

// A look at the zombies for developers. "ZombieGallery" is map 1 with rows of zombies of
// the three colour themes standing on shelves, the bosses (the heavy one with its shield),
// one zombie attacking a stand-in avatar, one burning, one tinted with ice, and at 1.6 s one
// zombie hit by a rocket falling apart; "ZombieGalleryClose" looks at the attack and the top
// shelf; "ZombieGalleryBattle" is the battle itself.
//   grimstake --headless --scene ZombieGallery --seconds 1.72 --screenshot zombies.png
class ZombieGallery : public Component {
  public:
    static constexpr const char* kScene = "ZombieGallery";
    static constexpr const char* kCloseScene = "ZombieGalleryClose";
    // The battle itself, without the tutorial, on the map in the record (choose it with a
    // short run of "Prueba --map N" on the same data folder first).
    static constexpr const char* kBattleScene = "ZombieGalleryBattle";
    static void Register();

    void Awake() override;
    void FixedUpdate() override;

    bool battleOnly = false;

  private:
    void Row(int theme, float y);
    void Bosses();
    int step_ = 0;
};

}  // namespace grim
