/*
 * Loads the sprite sets of characters, weapons, totems and zombies from resource folders and hands
 * them out by number. Awake claims the shared instance and fills the sets, then Start has the
 * saved data loaded and copies out the chosen character's set. The zombie lookups work in two
 * steps: SetZombie stores the theme in lvl, and GetZombie reads it to pick the body set and boss
 * face. The set getters return references, so a result is tied to the life of this component.
 */
#include "menu/sm.hpp"

#include "platform/game_object.hpp"
#include "platform/resources.hpp"
#include "platform/scene.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<SM> SM::instance;

namespace {
struct Character {
    const char* name;
    const char* folder;
};
// The row is the character number that cplayer and playersB use, so moving a row changes what a
// save refers to. Name and folder can differ: number 15 shows as "Zombie" but loads from
// "Players/PlayerZ". A missing row would leave null pointers, from which CharacterName cannot
// build a string.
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

// Weapon returns a reference, so its empty answer needs an object that outlives the call.
const SM::Set kEmpty;
}  // namespace

std::string SM::CharacterName(int x) {
    return x >= 0 && x < kCharacters ? kCatalogue[static_cast<size_t>(x)].name : "";
}

std::string SM::CharacterFolder(int x) {
    return x >= 0 && x < kCharacters ? kCatalogue[static_cast<size_t>(x)].folder : "";
}

GameObject* SM::AddToScene(Scene& scene) {
    GameObject* obj = scene.CreateObject("SM");
    obj->AddComponent<SM>();
    return obj;
}

void SM::Awake() {
    // A second live catalogue removes its object and returns before LoadAll, so the sprites are
    // not loaded twice.
    if (instance && instance.get() != this) {
        scene().Destroy(gameObject);
        return;
    }
    instance = this;
    LoadAll();
}

void SM::LoadAll() {
    totem = Resources::LoadAllSprites("Totem");
    clock = Resources::LoadAllSprites("Guns/Clock");
    uzi = Resources::LoadAllSprites("Guns/Uzi");
    ak17 = Resources::LoadAllSprites("Guns/Ak17");
    shotgun = Resources::LoadAllSprites("Guns/Shotgun");
    revolver = Resources::LoadAllSprites("Guns/Revolver");
    ma2 = Resources::LoadAllSprites("Guns/MA2");
    sniper = Resources::LoadAllSprites("Guns/Sniper");
    baz = Resources::LoadAllSprites("Guns/Baz");
    rk7 = Resources::LoadAllSprites("Guns/Rk7");
    nailG = Resources::LoadAllSprites("Guns/Nailgun");
    cammos = Resources::LoadAllSprites("Guns/Cammos");
    for (int c = 0; c < kCharacters; ++c)
        players[static_cast<size_t>(c)] =
            Resources::LoadAllSprites("Players/" + CharacterFolder(c));
    greenH = Resources::LoadAllSprites("Zombies/ZombieHeads");
    yelH = Resources::LoadAllSprites("Zombies/ZombieHeads2");
    blueH = Resources::LoadAllSprites("Zombies/ZombieHeads3");
    // Folders count from 1 and the arrays from 0: "Zombies/Zombies2-12" lands in yelB[11].
    for (int b = 1; b <= kBodySets; ++b) {
        const std::string n = std::to_string(b);
        greenB[static_cast<size_t>(b - 1)] = Resources::LoadAllSprites("Zombies/Zombies1-" + n);
        yelB[static_cast<size_t>(b - 1)] = Resources::LoadAllSprites("Zombies/Zombies2-" + n);
        blueB[static_cast<size_t>(b - 1)] = Resources::LoadAllSprites("Zombies/Zombies3-" + n);
    }
    greenBoss = First("Zombies/ZombieBoss1");
    yelBoss = First("Zombies/ZombieBoss2");
    blueBoss = First("Zombies/ZombieBoss3");
}

void SM::Start() {
    // The save is loaded first because ChangePlayer reads cplayer from it.
    if (DataController* d = DataController::instance.get()) d->LoadData();
    ChangePlayer();
}

void SM::ChangePlayer() {
    DataController* d = DataController::instance.get();
    if (!d) return;
    if (d->cplayer >= 0 && d->cplayer < kCharacters)
        currenPlayer = players[static_cast<size_t>(d->cplayer)];
}

const SM::Set& SM::GetPlayerSprite(int x) const {
    return players[static_cast<size_t>(x >= 0 && x < kCharacters ? x : 0)];
}

void SM::SetZombie(int level) {
    // The level is stored even outside 0..2; the heads then stay as they were and GetZombie
    // answers with greenB[0].
    lvl = level;
    if (level == 0) zHead = greenH;
    if (level == 1) zHead = yelH;
    if (level == 2) zHead = blueH;
}

const SM::Set& SM::GetZombie(int x) {
    if (lvl < 0 || lvl > 2) return greenB[0];
    const std::array<const Sprite*, 3> bosses{greenBoss, yelBoss, blueBoss};
    // The boss face is set before x is checked, so at level 1 a call with x = 0 selects yelBoss
    // yet returns greenB[0].
    bossH = bosses[static_cast<size_t>(lvl)];
    if (x < 1 || x > kBodySets) return greenB[0];
    // Pointers to the member arrays, because the returned reference must not point into a local
    // copy. Level 2 with x = 3 gives blueB[2].
    const std::array<const std::array<Set, kBodySets>*, 3> themes{&greenB, &yelB, &blueB};
    return (*themes[static_cast<size_t>(lvl)])[static_cast<size_t>(x - 1)];
}

const SM::Set& SM::Weapon(int w) const {
    // The position in this list is the weapon number, 0 for clock up to 9 for nailG; the bound
    // below must match its length.
    const std::array<const Set*, 10> sets{&clock, &uzi,    &ak17, &shotgun, &revolver,
                                          &ma2,   &sniper, &baz,  &rk7,     &nailG};
    return w >= 0 && w < 10 ? *sets[static_cast<size_t>(w)] : kEmpty;
}

}  // namespace grim
