/*
 * Loads the sprite sets of characters, weapons and zombies and hands them out by number. Static
 * tables tie each number to a folder or a member, so loading and lookup cannot drift apart. Awake
 * claims the global instance and fills the sets, then Start picks the current character from them.
 * For zombies, SetZombie chooses the theme first, and GetZombie then reads that theme from lvl.
 */
#include "catalogue/sm.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/system/resources.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<SM> SM::instance;

namespace {
struct Character {
    const char* name;
    const char* folder;
};
// The position is the character number that cplayer refers to, so reordering changes who is
// picked. Name and folder may differ: number 15 is shown as Zombie but loads from PlayerZ. Fewer
// than 32 entries would leave null pointers, from which no std::string may be built.
constexpr std::array<Character, SM::kCharacters> kCatalogue{{
    {"Joe", "Joe"},        {"Baby", "Baby"},       {"Steve", "Steve"},
    {"Nerd", "Nerd"},      {"Lucas", "Lucas"},     {"Baseball", "Baseball"},
    {"John", "John"},      {"Henry", "Henry"},     {"COP", "Cop"},
    {"Agent", "Agent"},    {"Jivo", "Jivorama"},   {"Gansta", "Gansta"},
    {"Cowboy", "Cowboy"},  {"Hank", "Hank"},       {"Skeleton", "Skeleton"},
    {"Zombie", "PlayerZ"}, {"Hood", "Hood"},       {"Lumberjack", "Lumberjack"},
    {"Dribblo", "Footie"}, {"Soldier", "Soldier"}, {"Torvan", "Torvano"},
    {"Silver", "Silver"},  {"Gold", "Gold"},       {"Diamond", "Diamond"},
    {"Vorn", "Vorn"},      {"Quibb", "Quibb"},     {"Zalto", "Zalto"},
    {"Krumo", "Krumo"},    {"Brenk", "Brenk"},     {"Ovrin", "Ovrin"},
    {"Plaz", "Plaz"},      {"Dreko", "Dreko"},
}};

const Sprite* First(std::string_view folder) {
    std::vector<const Sprite*> all = Resources::LoadAllSprites(folder);
    return all.empty() ? nullptr : all.front();
}

// BodySet and Weapon return references, so their empty answer has to be an object that outlives
// the call.
const SM::Set kEmpty;

// The body sets by theme and number, so that lookups and loading share one table.
using BodyField = SM::Set SM::*;
// Rows are themes 0 to 2 and columns are set numbers less one, so theme 1 with set 5 is
// kBodies[1][4], which is yelB5.
constexpr std::array<std::array<BodyField, SM::kBodySets>, 3> kBodies{{
    {&SM::greenB1, &SM::greenB2, &SM::greenB3, &SM::greenB4, &SM::greenB5, &SM::greenB6,
     &SM::greenB7, &SM::greenB8, &SM::greenB9, &SM::greenB10, &SM::greenB11, &SM::greenB12},
    {&SM::yelB1, &SM::yelB2, &SM::yelB3, &SM::yelB4, &SM::yelB5, &SM::yelB6, &SM::yelB7, &SM::yelB8,
     &SM::yelB9, &SM::yelB10, &SM::yelB11, &SM::yelB12},
    {&SM::blueB1, &SM::blueB2, &SM::blueB3, &SM::blueB4, &SM::blueB5, &SM::blueB6, &SM::blueB7,
     &SM::blueB8, &SM::blueB9, &SM::blueB10, &SM::blueB11, &SM::blueB12},
}};

// The weapon sets by weapon number and their folders, so that lookups and loading share one table.
struct WeaponSet {
    SM::Set SM::*field;
    const char* folder;
};
constexpr std::array<WeaponSet, 10> kWeapons{{
    {&SM::clock, "Guns/Clock"},
    {&SM::uzi, "Guns/Uzi"},
    {&SM::ak17, "Guns/Ak17"},
    {&SM::shotgun, "Guns/Shotgun"},
    {&SM::revolver, "Guns/Revolver"},
    {&SM::ma2, "Guns/MA2"},
    {&SM::sniper, "Guns/Sniper"},
    {&SM::baz, "Guns/Baz"},
    {&SM::rk7, "Guns/Rk7"},
    {&SM::nailG, "Guns/Nailgun"},
}};
}  // namespace

std::string SM::CharacterName(int x) {
    return x >= 0 && x < kCharacters ? kCatalogue[static_cast<size_t>(x)].name : "";
}

std::string SM::CharacterFolder(int x) {
    return x >= 0 && x < kCharacters ? kCatalogue[static_cast<size_t>(x)].folder : "";
}

std::string SM::WeaponFolder(int w) {
    return w >= 0 && w < static_cast<int>(kWeapons.size()) ? kWeapons[static_cast<size_t>(w)].folder
                                                           : "";
}

// With a '#', the text before it is the folder and the number after it the index: "UI/Buttons#2"
// gives the third sprite of UI/Buttons. Text that is not a number reads as 0 and so gives the
// first sprite.
const Sprite* SM::SpriteRef(const std::string& ref) {
    const size_t hash = ref.find('#');
    if (hash == std::string::npos) return ref.empty() ? nullptr : Resources::LoadSprite(ref);
    const std::vector<const Sprite*> all = Resources::LoadAllSprites(ref.substr(0, hash));
    const int i = std::atoi(ref.c_str() + hash + 1);
    return i >= 0 && i < static_cast<int>(all.size()) ? all[i] : nullptr;
}

GameObject* SM::AddToScene(Scene& scene) {
    GameObject* obj = scene.CreateObject("SM");
    obj->AddComponent<SM>();
    return obj;
}

void SM::Awake() {
    // Only the component that claims the instance loads; Start repeats the check by comparing
    // pointers.
    if (!ClaimInstance(instance)) return;
    LoadAll();
}

void SM::LoadAll() {
    totem = Resources::LoadAllSprites("Totem");
    for (const WeaponSet& w : kWeapons) this->*w.field = Resources::LoadAllSprites(w.folder);
    cammos = Resources::LoadAllSprites("Guns/Cammos");
    for (int c = 0; c < kCharacters; ++c)
        players[static_cast<size_t>(c)] =
            Resources::LoadAllSprites("Players/" + CharacterFolder(c));
    greenH = Resources::LoadAllSprites("Zombies/ZombieHeads");
    yelH = Resources::LoadAllSprites("Zombies/ZombieHeads2");
    blueH = Resources::LoadAllSprites("Zombies/ZombieHeads3");
    // Folder numbers start at 1 while the table starts at 0: t = 1 and b = 4 load
    // "Zombies/Zombies2-5" into yelB5.
    for (size_t t = 0; t < kBodies.size(); ++t)
        for (size_t b = 0; b < kBodies[t].size(); ++b)
            this->*kBodies[t][b] = Resources::LoadAllSprites(
                "Zombies/Zombies" + std::to_string(t + 1) + "-" + std::to_string(b + 1));
    greenBoss = First("Zombies/ZombieBoss1");
    yelBoss = First("Zombies/ZombieBoss2");
    blueBoss = First("Zombies/ZombieBoss3");
}

void SM::Start() {
    // A second catalogue is on its way out and holds nothing.
    if (instance.get() != this) return;
    // ChangePlayer reads cplayer from this same controller, so the data is loaded before it.
    if (DataController* d = DataController::instance.get()) d->LoadData();
    ChangePlayer();
}

void SM::ChangePlayer() {
    DataController* d = DataController::instance.get();
    if (!d) return;
    // A number out of range keeps the previous selection, whereas GetPlayerSprite falls back to
    // character 0.
    if (d->cplayer >= 0 && d->cplayer < kCharacters)
        currenPlayer = players[static_cast<size_t>(d->cplayer)];
}

const SM::Set& SM::GetPlayerSprite(int x) const {
    return players[static_cast<size_t>(x >= 0 && x < kCharacters ? x : 0)];
}

// A level outside 0 to 2 is still stored in lvl but leaves zHead as it was; GetZombie then answers
// with greenB1.
void SM::SetZombie(int level) {
    lvl = level;
    if (level == 0) zHead = greenH;
    if (level == 1) zHead = yelH;
    if (level == 2) zHead = blueH;
}

const SM::Set& SM::GetZombie(int x) {
    if (lvl < 0 || lvl > 2) return greenB1;
    const std::array<const Sprite*, 3> bosses{greenBoss, yelBoss, blueBoss};
    // The boss face is set before x is checked, so an x outside 1 to 12 still updates bossH
    // although the set returned is greenB1.
    bossH = bosses[static_cast<size_t>(lvl)];
    if (x < 1 || x > kBodySets) return greenB1;
    return BodySet(lvl, x);
}

// Unlike GetZombie, this leaves lvl and bossH alone and answers bad numbers with an empty set, not
// greenB1.
const SM::Set& SM::BodySet(int theme, int x) const {
    if (theme < 0 || theme > 2 || x < 1 || x > kBodySets) return kEmpty;
    return this->*kBodies[static_cast<size_t>(theme)][static_cast<size_t>(x - 1)];
}

const SM::Set& SM::Weapon(int w) const {
    return w >= 0 && w < static_cast<int>(kWeapons.size())
               ? this->*kWeapons[static_cast<size_t>(w)].field
               : kEmpty;
}

}  // namespace grim
