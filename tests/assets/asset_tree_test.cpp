// The resource tree the sprite catalogue loads: every folder, its count and its index order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "generated_tree.hpp"

namespace grim::test {

namespace fs = std::filesystem;

namespace {

// Sprite files of a folder, as a directory listing sorted by name gives them.
std::vector<std::string> ListedSvgs(const fs::path& dir) {
    // A missing folder gives an empty list instead of the exception directory_iterator would
    // throw, so the callers' count checks fail with the folder's path in the message.
    std::vector<std::string> names;
    if (!fs::is_directory(dir)) return names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".svg")
            names.push_back(e.path().filename().string());
    // Directory iteration has no guaranteed order, so the sort makes it repeatable. It compares
    // text, not numbers: "10_x.svg" comes before "2_x.svg", so numeric prefixes must be padded to
    // equal width to keep their order.
    std::sort(names.begin(), names.end());
    return names;
}

// The character folders of the game's character catalogue, by character number.
const char* const kCharacterFolders[32] = {
    "Joe",  "Baby",       "Steve",    "Nerd",    "Lucas",   "Baseball", "John",     "Henry",
    "Cop",  "Agent",      "Jivorama", "Gansta",  "Cowboy",  "Hank",     "Skeleton", "PlayerZ",
    "Hood", "Lumberjack", "Footie",   "Soldier", "Torvano", "Silver",   "Gold",     "Diamond",
    "Vorn", "Quibb",      "Zalto",    "Krumo",   "Brenk",   "Ovrin",    "Plaz",     "Dreko"};

// One folder, relative to the tree's root, and its expected number of sprites. With `atLeast` set
// the count is a lower bound, so extra sprites pass; otherwise one sprite more or less fails the
// test.
struct FolderCount {
    std::string path;
    size_t count;
    bool atLeast;
};

// Builds the list from fixed names and numbered loops. A folder added to the tree is not checked
// for its count until it is also entered here.
std::vector<FolderCount> RequiredFolders() {
    std::vector<FolderCount> f = {
        {"Totem", 4, false}, {"Guns/Cammos", 24, false}, {"Guns/Baz", 48, false}};
    for (const char* g : {"Guns/Clock", "Guns/Uzi", "Guns/Ak17", "Guns/Shotgun", "Guns/Revolver",
                          "Guns/MA2", "Guns/Sniper", "Guns/Rk7", "Guns/Nailgun"})
        f.push_back({g, 24, false});
    for (const char* c : kCharacterFolders) f.push_back({std::string("Players/") + c, 7, false});
    for (const char* h : {"Zombies/ZombieHeads", "Zombies/ZombieHeads2", "Zombies/ZombieHeads3"})
        f.push_back({h, 9, true});
    for (int t = 1; t <= 3; ++t) {
        // Names are type, dash, body: t = 2 and b = 7 give "Zombies/Zombies2-7", the set whose
        // roles are checked further down.
        for (int b = 1; b <= 12; ++b)
            f.push_back({"Zombies/Zombies" + std::to_string(t) + "-" + std::to_string(b), 9, true});
        f.push_back({"Zombies/ZombieBoss" + std::to_string(t), 1, true});
    }
    // What the templates and screens index into.
    f.insert(f.end(), {{"Zombies/ZombieEyes", 4, true},
                       {"Zombies/ZombieMouths", 9, true},
                       {"Items/Chests", 6, false},
                       {"UI/Sound", 2, false},
                       {"Icons/Abilities", 8, false},
                       {"Icons/PlayerUpgrades", 12, false},
                       {"Icons/PlayerUpgradeKinds", 28, false},
                       {"Icons/TotemUpgrades", 8, false},
                       {"Icons/WeaponAttachments", 11, false},
                       {"Icons/TowerAttachments", 8, false},
                       {"Icons/Defences", 8, false},
                       {"Defences/Fence", 6, false},
                       {"Defences/Spikes", 6, false},
                       {"Defences/TurretEmblems", 3, false}});
    for (int m = 1; m <= 8; ++m) f.push_back({"Maps/Map" + std::to_string(m), 5, false});
    return f;
}

}  // namespace

// Compares three numbers for a folder: sprites on disk, entries in the index and the expected
// count. Disk against index catches a stale index, disk against the list a missing or surplus
// sprite.
TEST(AssetTree, EveryResourceFolderHasItsSprites) {
    const fs::path& root = GeneratedTree::Root();
    const auto& folders = GeneratedTree::Index()["folders"];
    for (const FolderCount& f : RequiredFolders()) {
        SCOPED_TRACE(f.path);
        const size_t onDisk = ListedSvgs(root / f.path).size();
        // Has to come before the lookup below: the index is const, and operator[] on const JSON
        // must not be given an absent key. A failure here ends the whole test, so later folders go
        // unchecked.
        ASSERT_TRUE(folders.contains(f.path)) << "missing from catalogue.json";
        EXPECT_EQ(folders[f.path].size(), onDisk) << "index and folder disagree";
        if (f.atLeast)
            EXPECT_GE(onDisk, f.count);
        else
            EXPECT_EQ(onDisk, f.count);
    }
}

// Walks the folders the index itself names, so it also covers those absent from the required list.
TEST(AssetTree, IndexOrderIsTheSortedFileOrder) {
    const fs::path& root = GeneratedTree::Root();
    for (const auto& [path, sprites] : GeneratedTree::Index()["folders"].items()) {
        SCOPED_TRACE(path);
        const std::vector<std::string> listed = ListedSvgs(root / path);
        // Equal sizes are asserted, not just expected, because the loop runs over the index
        // entries and uses the same i on the listed files.
        ASSERT_EQ(listed.size(), sprites.size());
        for (size_t i = 0; i < sprites.size(); ++i) {
            EXPECT_EQ(sprites[i]["index"].get<size_t>(), i);
            EXPECT_EQ(fs::path(sprites[i]["file"].get<std::string>()).filename().string(),
                      listed[i]);
            // The number before the first underscore must equal the position: "03_hair.svg" gives
            // "03", read as 3. A name that doesn't start with a number makes stoul throw, which
            // fails the test.
            EXPECT_EQ(std::stoul(listed[i].substr(0, listed[i].find('_'))), i) << listed[i];
        }
    }
}

// Pins meanings to positions. Counts and order could both be right while two sprites had swapped
// places, and code that picks by index would then draw the wrong one.
TEST(AssetTree, SpritesSitInTheRolesTheGameIndexes) {
    const auto& f = GeneratedTree::Index()["folders"];
    // Reads the `name` field of the index, not the file name. It checks no bounds, so the folder
    // must be present and i below its size.
    auto name = [&](const std::string& folder, size_t i) {
        return f[folder][i]["name"].get<std::string>();
    };
    for (const char* c : kCharacterFolders) {
        const std::string folder = std::string("Players/") + c;
        EXPECT_EQ(name(folder, 1), "eyes") << folder;
        EXPECT_EQ(name(folder, 6), "hair") << folder;
        EXPECT_EQ(name(folder, 2), "leg") << folder;  // the part drawn twice
    }
    // Bazooka: 2c loaded, 2c + 1 without its rocket; camouflage 0 first everywhere.
    for (size_t c = 0; c < 24; ++c) {
        // The folder's 48 sprites are 24 pairs: c = 23 reads sprite 46 for the loaded form and 47
        // for the empty one.
        EXPECT_NE(name("Guns/Baz", 2 * c).find("_loaded"), std::string::npos);
        EXPECT_NE(name("Guns/Baz", 2 * c + 1).find("_empty"), std::string::npos);
        // The text before the first underscore must be the camouflage's name, so "diamond_loaded"
        // at 46 matches "diamond" at 23 in Guns/Cammos. A camouflage name with an underscore of
        // its own would be cut short and fail.
        EXPECT_EQ(name("Guns/Baz", 2 * c).substr(0, name("Guns/Baz", 2 * c).find('_')),
                  name("Guns/Cammos", c));
    }
    EXPECT_EQ(name("Guns/Clock", 0), "standard");
    EXPECT_EQ(name("Guns/Cammos", 23), "diamond");
    // Zombie body sets: torsos 0..2, arms 3..6, leg 7, the rarer leg 8.
    const std::string body = "Zombies/Zombies2-7";
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(name(body, i).find("torso"), std::string::npos);
    for (size_t i = 3; i < 7; ++i) EXPECT_NE(name(body, i).find("arm"), std::string::npos);
    EXPECT_NE(name(body, 7).find("leg"), std::string::npos);
    EXPECT_NE(name(body, 8).find("leg_torn"), std::string::npos);
    const std::vector<std::string> chests = {"normal_closed", "normal_open", "rare_closed",
                                             "rare_open",     "epic_closed", "epic_open"};
    // Closed and open alternate, so kind k has its closed sprite at 2k and its open one at 2k + 1:
    // rare is 2 and 3.
    for (size_t i = 0; i < chests.size(); ++i) EXPECT_EQ(name("Items/Chests", i), chests[i]);
    EXPECT_EQ(name("UI/Sound", 0), "sound_off");
    EXPECT_EQ(name("UI/Sound", 1), "sound_on");
    EXPECT_EQ(name("Icons/Abilities", 7), "none");
    EXPECT_EQ(name("Icons/PlayerUpgrades", 0), "empty");
}

TEST(AssetTree, WeaponsCarryTheirShotPoint) {
    // The muzzle anchor lies at the weapon's shot point from the pivot (100 px per unit).
    struct Shot {
        const char* folder;
        double x, y;
    };
    const Shot shots[] = {{"Guns/Clock", 0.7, 0.32},   {"Guns/Uzi", 0.5, 0.26},
                          {"Guns/Ak17", 1.65, 0.13},   {"Guns/Shotgun", 1.45, 0.1},
                          {"Guns/Revolver", 0.8, 0.3}, {"Guns/MA2", 1.2, 0.2},
                          {"Guns/Sniper", 1.7, 0},     {"Guns/Baz", 0.9, 0},
                          {"Guns/Rk7", 2.0, 0.25},     {"Guns/Nailgun", 0.6, 0.3}};
    const auto& index = GeneratedTree::Index();
    // The scale comes from the index, so the table stays in units if the sprites are drawn at
    // another resolution.
    const double ppu = index["pixelsPerUnit"].get<double>();
    for (const Shot& s : shots) {
        // Only the first sprite of each weapon is measured; the other camouflages are not compared
        // here.
        const auto& sprite = index["folders"][s.folder][0];
        const double dx =
            sprite["anchors"]["muzzle"][0].get<double>() - sprite["pivot"][0].get<double>();
        // The subtraction is reversed against dx because pixel rows count downwards while the
        // table's y points up. At 100 px per unit, Guns/Clock needs its muzzle 70 px right of the
        // pivot and 32 px above it.
        const double dy =
            sprite["pivot"][1].get<double>() - sprite["anchors"]["muzzle"][1].get<double>();
        // The tolerance of 0.021 units is about 2 px at that scale, enough for coordinates rounded
        // to whole pixels.
        EXPECT_NEAR(dx / ppu, s.x, 0.021) << s.folder;
        EXPECT_NEAR(dy / ppu, s.y, 0.021) << s.folder;
    }
}

TEST(AssetTree, RigsPlaceEveryPartOnASprite) {
    const auto& rigs = GeneratedTree::Index()["info"]["rigs"];
    ASSERT_TRUE(rigs.contains("player"));
    ASSERT_TRUE(rigs.contains("zombie"));
    // A set, because two parts may share one sprite, as the leg does; duplicates collapse.
    std::set<int> playerSprites;
    for (const auto& part : rigs["player"]["parts"])
        playerSprites.insert(part["sprite"].get<int>());
    // Equality works both ways: each of a character folder's seven sprites is used by some part,
    // and no part points outside 0 to 6.
    EXPECT_EQ(playerSprites, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rigs["zombie"]["parts"].size(), 8u);
}

}  // namespace grim::test
