#include "menu/sm.hpp"

#include <string>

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
constexpr Character kCharacterTable[SM::kCharacters] = {
    {"Joe", "Joe"},           {"Baby", "Baby"},         {"Steve", "Steve"},
    {"Nerd", "Nerd"},         {"Lucas", "Lucas"},       {"Baseball", "Baseball"},
    {"John", "John"},         {"Henry", "Henry"},       {"COP", "Cop"},
    {"Agent", "Agent"},       {"Jivo", "Jivorama"},     {"Gansta", "Gansta"},
    {"Cowboy", "Cowboy"},     {"Hank", "Hank"},         {"Skeleton", "Skeleton"},
    {"Zombie", "PlayerZ"},    {"Hood", "Hood"},         {"Lumberjack", "Lumberjack"},
    {"Dribblo", "Footie"},    {"Soldier", "Soldier"},   {"Torvan", "Torvano"},
    {"Silver", "Silver"},     {"Gold", "Gold"},         {"Diamond", "Diamond"},
    {"Vorn", "Vorn"},         {"Quibb", "Quibb"},       {"Zalto", "Zalto"},
    {"Krumo", "Krumo"},       {"Brenk", "Brenk"},       {"Ovrin", "Ovrin"},
    {"Plaz", "Plaz"},         {"Dreko", "Dreko"},
};

SM::Set All(const std::string& path) { return Resources::LoadAllSprites(path); }
const Sprite* First(const std::string& path) {
    const SM::Set s = All(path);
    return s.empty() ? nullptr : s.front();
}
}  // namespace

const char* SM::CharacterName(int n) { return n >= 0 && n < kCharacters ? kCharacterTable[n].name : ""; }

const char* SM::CharacterFolder(int n) {
    return n >= 0 && n < kCharacters ? kCharacterTable[n].folder : "";
}

GameObject* SM::AddToScene(Scene& scene) {
    GameObject* o = scene.CreateObject("SM");
    o->AddComponent<SM>();
    return o;
}

void SM::Awake() {
    if (instance && instance.get() != this) {
        scene().Destroy(gameObject);
        return;
    }
    instance = this;
    Load();
}

void SM::Load() {
    totem = All("Totem");
    clock = All("Guns/Clock");
    uzi = All("Guns/Uzi");
    ak17 = All("Guns/Ak17");
    shotgun = All("Guns/Shotgun");
    revolver = All("Guns/Revolver");
    ma2 = All("Guns/MA2");
    sniper = All("Guns/Sniper");
    baz = All("Guns/Baz");
    rk7 = All("Guns/Rk7");
    nailG = All("Guns/Nailgun");
    cammos = All("Guns/Cammos");
    for (int n = 0; n < kCharacters; ++n)
        players[n] = All(std::string("Players/") + kCharacterTable[n].folder);
    greenH = All("Zombies/ZombieHeads");
    yelH = All("Zombies/ZombieHeads2");
    blueH = All("Zombies/ZombieHeads3");
    for (int b = 0; b < kBodySets; ++b) {
        const std::string n = std::to_string(b + 1);
        greenB[b] = All("Zombies/Zombies1-" + n);
        yelB[b] = All("Zombies/Zombies2-" + n);
        blueB[b] = All("Zombies/Zombies3-" + n);
    }
    greenBoss = First("Zombies/ZombieBoss1");
    yelBoss = First("Zombies/ZombieBoss2");
    blueBoss = First("Zombies/ZombieBoss3");
    // Until a theme is chosen the heads are the green ones.
    zHead = greenH;
}

void SM::Start() {
    // The record has been read by now.
    ChangePlayer();
}

void SM::ChangePlayer() {
    const DataController* d = DataController::instance.get();
    const int c = d ? d->cplayer : 0;
    if (c >= 0 && c < kCharacters) currenPlayer = players[c];
}

const SM::Set& SM::GetPlayerSprite(int x) const {
    return players[x >= 0 && x < kCharacters ? x : 0];
}

void SM::SetZombie(int level) {
    lvl = level;
    if (level == 0) zHead = greenH;
    if (level == 1) zHead = yelH;
    if (level == 2) zHead = blueH;
}

const SM::Set& SM::GetZombie(int x) {
    if (lvl < 0 || lvl > 2) return greenB[0];
    bossH = lvl == 0 ? greenBoss : lvl == 1 ? yelBoss : blueBoss;
    if (x < 1 || x > kBodySets) return greenB[0];
    const auto& sets = lvl == 0 ? greenB : lvl == 1 ? yelB : blueB;
    return sets[x - 1];
}

const SM::Set& SM::Weapon(int w) const {
    static const Set none;
    switch (w) {
        case 0: return clock;
        case 1: return uzi;
        case 2: return ak17;
        case 3: return shotgun;
        case 4: return revolver;
        case 5: return ma2;
        case 6: return sniper;
        case 7: return baz;
        case 8: return rk7;
        case 9: return nailG;
        default: return none;
    }
}

}  // namespace grim
