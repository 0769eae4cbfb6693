// From the player screen into a battle: the ability chosen there is the one the battle's
// button starts.
#include <gtest/gtest.h>

#include "custom_fixture.hpp"
#include "director/game_controller.hpp"
#include "menu/player_custom.hpp"
#include "platform/render/front_end.hpp"
#include "platform/ui/ui_image.hpp"
#include "player/ability.hpp"
#include "player/misile.hpp"

namespace grim {
namespace {

using test::CustomTest;

class AbilityBattleTest : public CustomTest {};

TEST_F(AbilityBattleTest, TheAbilityChosenOnThePlayerScreenIsTheOneTheBattleStarts) {
    FrontEnd front(engine());
    Menu([](DataController& d) {
        d.level = 2;
        d.tutC = d.tutC2 = true;
        d.cAbility = PlayerCustom::kNoAbility;
    });
    MenuController::instance->OpenScreen(0);
    Frames(1);
    PlayerCustom& pc = *PlayerCustom::instance;
    pc.SetAbilityPanel();
    pc.SetAbility(0);
    const Sprite* icon = pc.abilitySprite[0];
    MenuController::instance->LoadGame(0);
    Seconds(0.5);
    Frames(2);
    ASSERT_EQ(Loads("Prueba"), 1u);
    GameController& gc = *GameController::instance;
    gc.timeBtwWaves = 0;  // the first wave now
    Ability* a = Ability::instance.get();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(gc.abilityButton && gc.abilityButton->activeInHierarchy());
    EXPECT_EQ(a->type, 0);
    EXPECT_EQ(a->btnI1->sprite, icon);
    Frames(3);
    ASSERT_FALSE(gc.waveOver);
    // A tap at the button's centre, as a player would.
    Tap(gc.abilityButton.get());
    EXPECT_FALSE(a->btn->interactable);
    Seconds(0.5);
    int missiles = 0;
    for (const auto& o : scene().objects())
        if (!o->destroyed() && o->GetComponent<Misile>()) ++missiles;
    EXPECT_GE(missiles, 2);
}

}  // namespace
}  // namespace grim
