// The sprite catalogue: every set it hands out, loaded from the build's generated art through
// the engine's resource loader, and its lookups with their fallbacks.
#include "catalogue/sm.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "catalogue/player_canvas.hpp"
#include "game_modules.hpp"
#include "menu/menu_controller.hpp"
#include "menu/menu_fixture.hpp"
#include "platform/render/sprite.hpp"
#include "platform/system/resources.hpp"
#include "platform/ui/ui_image.hpp"
#include "progress/data_controller.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

using test::MenuTest;

// Whether every sprite of a set comes from one resource folder ("Players/Dreko").
::testing::AssertionResult AllFrom(const SM::Set& set, const std::string& folder) {
    if (set.empty()) return ::testing::AssertionFailure() << "empty set, wanted " << folder;
    for (size_t i = 0; i < set.size(); ++i) {
        if (!set[i]) return ::testing::AssertionFailure() << folder << ": sprite " << i << " null";
        if (set[i]->name.rfind(folder + "/", 0) != 0)
            return ::testing::AssertionFailure()
                   << "sprite " << i << " is " << set[i]->name << ", wanted one of " << folder;
    }
    return ::testing::AssertionSuccess();
}

std::string BodyFolder(int theme, int x) {
    return "Zombies/Zombies" + std::to_string(theme + 1) + "-" + std::to_string(x);
}

const char* const kHeadFolders[3] = {"Zombies/ZombieHeads", "Zombies/ZombieHeads2",
                                     "Zombies/ZombieHeads3"};

class Catalogue : public test::Headless {
  protected:
    void SetUp() override {
        Headless::SetUp();
        // The build's own art, as the game finds it.
        Resources::ResetRoots();
        DataController::AddToScene(scene());
        Frames(1);
    }

    DataController& data() { return *DataController::instance; }

    // A catalogue in the current scene after its first frame, with `cplayer` saved first.
    SM& Make(int cplayer = 0) {
        data().cplayer = cplayer;
        data().SaveData();
        SM::AddToScene(scene());
        Frames(1);
        return *SM::instance;
    }
};

TEST_F(Catalogue, EverySetExistsWithEnoughSprites) {
    const SM& sm = Make();
    struct Need {
        const char* folder;
        const SM::Set* set;
        size_t count;
    };
    const Need sets[] = {
        {"Totem", &sm.totem, 4},           {"Guns/Clock", &sm.clock, 24},
        {"Guns/Uzi", &sm.uzi, 24},         {"Guns/Ak17", &sm.ak17, 24},
        {"Guns/Shotgun", &sm.shotgun, 24}, {"Guns/Revolver", &sm.revolver, 24},
        {"Guns/MA2", &sm.ma2, 24},         {"Guns/Sniper", &sm.sniper, 24},
        {"Guns/Baz", &sm.baz, 48},         {"Guns/Rk7", &sm.rk7, 24},
        {"Guns/Nailgun", &sm.nailG, 24},   {"Guns/Cammos", &sm.cammos, 24},
        {kHeadFolders[0], &sm.greenH, 9},  {kHeadFolders[1], &sm.yelH, 9},
        {kHeadFolders[2], &sm.blueH, 9},
    };
    for (const Need& n : sets) {
        EXPECT_GE(n.set->size(), n.count) << n.folder;
        EXPECT_TRUE(AllFrom(*n.set, n.folder));
    }
    for (int c = 0; c < SM::kCharacters; ++c) {
        const SM::Set& set = sm.players[static_cast<size_t>(c)];
        EXPECT_EQ(set.size(), 7u) << SM::CharacterName(c);
        EXPECT_TRUE(AllFrom(set, "Players/" + SM::CharacterFolder(c)));
    }
    for (int t = 0; t < 3; ++t)
        for (int x = 1; x <= SM::kBodySets; ++x) {
            // Torso 0..2, arms 3..6, legs 7 and 8 are what the dressing picks from.
            EXPECT_GE(sm.BodySet(t, x).size(), 9u) << BodyFolder(t, x);
            EXPECT_TRUE(AllFrom(sm.BodySet(t, x), BodyFolder(t, x)));
        }
    const Sprite* bosses[3] = {sm.greenBoss, sm.yelBoss, sm.blueBoss};
    for (int t = 0; t < 3; ++t) {
        ASSERT_NE(bosses[t], nullptr) << t;
        EXPECT_EQ(bosses[t]->name.rfind("Zombies/ZombieBoss" + std::to_string(t + 1) + "/", 0), 0u);
    }
    // Every set is a different picture: no two characters, themes or bosses share files.
    EXPECT_NE(sm.greenBoss->file, sm.yelBoss->file);
    EXPECT_NE(sm.yelBoss->file, sm.blueBoss->file);
    EXPECT_NE(sm.players[0][0]->file, sm.players[31][0]->file);
}

TEST_F(Catalogue, NamesAndFoldersOfTheCharacters) {
    struct Case {
        int nr;
        const char* name;
        const char* folder;
    };
    for (const Case& c : {Case{0, "Joe", "Joe"}, Case{8, "COP", "Cop"},
                          Case{10, "Jivo", "Jivorama"}, Case{15, "Zombie", "PlayerZ"},
                          Case{18, "Dribblo", "Footie"}, Case{20, "Torvan", "Torvano"},
                          Case{31, "Dreko", "Dreko"}, Case{-1, "", ""}, Case{32, "", ""}}) {
        EXPECT_EQ(SM::CharacterName(c.nr), c.name) << c.nr;
        EXPECT_EQ(SM::CharacterFolder(c.nr), c.folder) << c.nr;
    }
}

TEST_F(Catalogue, ChangePlayerTakesTheSavedCharacterBeforeTheFirstFrame) {
    // The record in memory says 3, the file says 31: the catalogue reads the file first.
    data().cplayer = 31;
    data().SaveData();
    data().cplayer = 3;
    SM::AddToScene(scene());
    SM& sm = *SM::instance;
    EXPECT_TRUE(sm.currenPlayer.empty());  // nothing chosen before its first frame
    Frames(1);
    EXPECT_TRUE(AllFrom(sm.currenPlayer, "Players/Dreko"));
    EXPECT_EQ(data().cplayer, 31);

    // Numbers outside 0..31 keep the current character; a valid one switches.
    for (int bad : {32, -1, 1000, INT_MIN}) {
        data().cplayer = bad;
        sm.ChangePlayer();
        EXPECT_TRUE(AllFrom(sm.currenPlayer, "Players/Dreko")) << bad;
    }
    data().cplayer = 18;
    sm.ChangePlayer();
    EXPECT_TRUE(AllFrom(sm.currenPlayer, "Players/Footie"));
}

TEST_F(Catalogue, GetPlayerSpriteFallsBackToJoeAndLeavesTheSelection) {
    SM& sm = Make(5);
    struct Case {
        int x;
        const char* folder;
    };
    for (const Case& c :
         {Case{0, "Joe"}, Case{17, "Lumberjack"}, Case{31, "Dreko"}, Case{-1, "Joe"},
          Case{32, "Joe"}, Case{INT_MAX, "Joe"}, Case{INT_MIN, "Joe"}}) {
        EXPECT_TRUE(AllFrom(sm.GetPlayerSprite(c.x), std::string("Players/") + c.folder)) << c.x;
        EXPECT_TRUE(AllFrom(sm.currenPlayer, "Players/Baseball")) << c.x;
    }
}

TEST_F(Catalogue, SetZombieChoosesTheHeadsAndKeepsThemForUnknownThemes) {
    SM& sm = Make();
    for (int t : {2, 0, 1}) {
        sm.SetZombie(t);
        EXPECT_EQ(sm.lvl, t);
        EXPECT_TRUE(AllFrom(sm.zHead, kHeadFolders[t])) << t;
    }
    // The theme number is taken, the heads stay yellow.
    for (int bad : {3, -1, 99}) {
        sm.SetZombie(bad);
        EXPECT_EQ(sm.lvl, bad);
        EXPECT_TRUE(AllFrom(sm.zHead, kHeadFolders[1])) << bad;
    }
}

TEST_F(Catalogue, GetZombieGivesTheThemesBodiesAndBossFace) {
    SM& sm = Make();
    const Sprite* faces[3] = {sm.greenBoss, sm.yelBoss, sm.blueBoss};
    for (int t = 0; t < 3; ++t) {
        sm.SetZombie(t);
        for (int x = 1; x <= SM::kBodySets; ++x) {
            sm.bossH = nullptr;
            EXPECT_TRUE(AllFrom(sm.GetZombie(x), BodyFolder(t, x))) << t << " " << x;
            EXPECT_EQ(sm.bossH, faces[t]);
        }
        // Body numbers outside 1..12: green set 1, but the theme's face is still set.
        for (int x : {0, 13, -1, INT_MAX}) {
            sm.bossH = nullptr;
            EXPECT_TRUE(AllFrom(sm.GetZombie(x), BodyFolder(0, 1))) << t << " " << x;
            EXPECT_EQ(sm.bossH, faces[t]) << t << " " << x;
        }
    }
    // An unknown theme: green set 1 and the face asked for last stays.
    sm.SetZombie(2);
    sm.GetZombie(4);
    for (int bad : {3, -1}) {
        sm.SetZombie(bad);
        EXPECT_TRUE(AllFrom(sm.GetZombie(4), BodyFolder(0, 1))) << bad;
        EXPECT_EQ(sm.bossH, sm.blueBoss) << bad;
    }
}

TEST_F(Catalogue, ASecondCatalogueRemovesItself) {
    SM& first = Make();
    GameObject* second = SM::AddToScene(scene());
    const Weak<GameObject> secondObj(second);
    const Weak<SM> secondSm(second->GetComponent<SM>());
    ASSERT_TRUE(secondSm);
    EXPECT_TRUE(secondSm->totem.empty());  // it loads nothing
    Frames(1);
    EXPECT_FALSE(secondObj);
    EXPECT_EQ(SM::instance.get(), &first);
    EXPECT_EQ(first.totem.size(), 4u);
}

TEST_F(Catalogue, EachSceneHasItsOwnCatalogue) {
    RegisterGameModules();
    data().level = 1;
    data().SaveData();
    engine().LoadSceneNow("Prueba");
    Frames(1);
    ASSERT_TRUE(SM::instance);
    // A restart builds the scene again: the old catalogue went with it.
    const Weak<SM> old(SM::instance.get());
    engine().LoadSceneNow("Prueba");
    Frames(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(SM::instance);
    EXPECT_EQ(SM::instance->totem.size(), 4u);
}

// A battle takes its zombies' colours from its map: 1, 4, 7 green, 2, 5, 8 yellow, 3, 6 blue.
TEST_F(Catalogue, BattleMapChoosesTheZombieTheme) {
    RegisterGameModules();
    const int themeOfMap[9] = {-1, 0, 1, 2, 0, 1, 2, 0, 1};
    for (int map = 1; map <= 8; ++map) {
        data().level = 1;
        data().cMap = map;
        data().SaveData();
        engine().LoadSceneNow("Prueba");
        Frames(1);
        SM* sm = SM::instance.get();
        ASSERT_NE(sm, nullptr) << map;
        const int t = themeOfMap[map];
        EXPECT_EQ(sm->lvl, t) << map;
        EXPECT_TRUE(AllFrom(sm->zHead, kHeadFolders[t])) << map;
        const int body = map % 12 + 1;
        EXPECT_TRUE(AllFrom(sm->GetZombie(body), BodyFolder(t, body))) << map;
    }
}

// Character 31 chosen: the menu's previews show the "Dreko" parts in the preview's order.
TEST_F(MenuTest, PreviewsShowTheChosenCharacter) {
    Resources::ResetRoots();
    MenuController& m = Open([](DataController& d) { d.cplayer = 31; });
    ASSERT_TRUE(m.player);
    for (const Weak<PlayerCanvas>& canvas : {m.player, m.player2}) {
        if (!canvas) continue;  // the second preview is optional in the layout
        const SM::Set& dreko = SM::instance->GetPlayerSprite(31);
        for (size_t i = 0; i < canvas->parts.size(); ++i) {
            ASSERT_TRUE(canvas->parts[i]) << i;
            EXPECT_EQ(canvas->parts[i]->sprite,
                      dreko[static_cast<size_t>(PlayerCanvas::kPartSprites[i])])
                << i;
        }
    }
}

}  // namespace
}  // namespace grim
