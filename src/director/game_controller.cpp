/*
 * Sets a battle up and drives its waves. Start loads the record, switches the map on, collects
 * shop spots and spawn points and works out lives and prices. FixedUpdate then runs the countdown
 * and, once it is used up, calls SpawnEnemy at intervals; EnemyDead counts the deaths and hands
 * over to WaveEnd, which reopens the shop and sizes the next wave. waveOver and firstWaveSpawn
 * carry the phase between these methods. The progress record may be absent, in which case defaults
 * apply and nothing is saved.
 */
#include "director/game_controller.hpp"

#include <cmath>

#include "catalogue/sm.hpp"
#include "director/battle_ability.hpp"
#include "director/shopping.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/time.hpp"
#include "platform/system/log.hpp"
#include "progress/battle_hooks.hpp"
#include "progress/data_controller.hpp"

namespace grim {

GlobalInstance<GameController> GameController::instance;

// Each name the director passes to Invoke or InvokeRepeating has an entry here or in
// ScreenInvokables, which is handed on as the second table. A new delayed step needs an entry too.
const InvokeTable& GameController::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<GameController>({
        {"InvokeBoss", &GameController::InvokeBoss},
        {"CheckEnemies", &GameController::CheckEnemies},
        {"SuccessClip", &GameController::SuccessClip},
        {"SetDefendTextOff", &GameController::SetDefendTextOff},
        {"SetLevelUpOff", &GameController::SetLevelUpOff},
        {"DoSlowMotion", &GameController::DoSlowMotion},
        {"TimeOver", &GameController::TimeOver},
        {"SetGoodP", &GameController::SetGoodP},
    }, &ScreenInvokables());
    return t;
}

void GameController::Awake() {
    // A director that fails to claim the instance stops here, so it does not attach its own hooks
    // to the progress record.
    if (!ClaimInstance(instance)) return;
    // The progress record shows its level-up banners through the director while it lives.
    BattleHooks::Attach(
        LifeToken(), [this](int type, int type2) { SetLevelUp(type, type2); },
        [this] { return tuto; });
}

void GameController::Start() {
    // The load has to come first: cMap is read from the record, and PlusCoins(0) below already
    // writes the record back.
    DataController* data = DataController::instance.get();
    // 1. The record as the file holds it.
    if (data) data->LoadData();
    // 2. The chosen map.
    currentMap = data ? data->cMap : 1;
    // Keeping the map within 1 to 8 also keeps currentMap - 1 a valid index for the best-wave
    // tables used in WaveEnd.
    if (currentMap < 1 || currentMap > 8) currentMap = 1;
    if (currentMap - 1 < static_cast<int>(maps.size()))
        if (GameObject* m = maps[currentMap - 1].get()) m->SetActive(true);
    // 3. Show the coins (and save).
    PlusCoins(0);
    // 4. Normal speed.
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.02f * Time::timeScale());
    // 5. The first wave.
    firstWaveSpawn = true;
    timeToSpawn = 0;
    bulletVelocity = -65;
    wave = 1;
    // Map 1 starts with 6 zombies, map 8 with 13. WaveEnd works out the later waves.
    enemiesCount = currentMap + 5;
    enemiesAlive = 0;
    // 6. Shop spots and spawn points of the active map, in listing order.
    shop.clear();
    for (GameObject* o : scene().FindGameObjectsWithTag("Shop")) shop.emplace_back(o);
    spawn.clear();
    for (GameObject* o : scene().FindGameObjectsWithTag("Spawn")) spawn.emplace_back(o);
    for (size_t i = 0; i < shop.size(); ++i) {
        Shopping* s = shop[i]->GetComponent<Shopping>();
        if (s && s->SetNumber(static_cast<int>(i)) == 2) weaponShopN = static_cast<int>(i);
    }
    // 7. No defence stands anywhere yet.
    towers.assign(shop.size(), Weak<GameObject>());
    // 8. The start hint, hidden again after 6 s.
    defendTextFirstShown = true;
    Invoke("SetDefendTextOff", 6);
    // 9. Weapons: the Clock in slot 1, no second weapon, equipped anew.
    ccoins = 0;
    currentButton = 1;
    gunType = 0;
    gunType2 = 11;
    gunlevel1 = gunlevel2 = 1;
    SetWeapon(0, 1);
    // 10. Wave timing.
    waveOver = true;
    minTimeSpawn = 0.7f;
    // The pause between two zombies is 3.0 s on map 1 and 2.65 s on map 8; WaveEnd shortens it
    // from there.
    firstTimeToSpawn = 3.05f - static_cast<float>(currentMap) / 20.0f;
    // 12. The zombie family of the map's colour theme.
    if (SM* sm = SM::instance.get()) sm->SetZombie((currentMap - 1) % 3);
    // 13. Prices and the equipped upgrades.
    BuildPrices();
    // Comes after the slot defaults of step 9, because the loadout of the equipped upgrades
    // replaces them.
    SetUpFromUpgrades();
    BuildSellPrices();
    // 15. The ability button only for a player of level 2 or more who chose an ability.
    if (GameObject* b = abilityButton.get())
        if (!data || data->level < 2 || data->cAbility > 9) b->SetActive(false);
    // 16. The start experience, then save.
    if (data) {
        // Map 1 gives 10 experience, map 8 gives 24. The ability button above was decided on the
        // level held before this.
        data->Xpplus(currentMap * 2 + 8);
        data->SaveData();
    }
    // 14, 17-19. Sound icon, cheat button, tutorial, texts.
    StartScreen();
}

void GameController::SetUpFromUpgrades() {
    DataController* d = DataController::instance.get();
    // Answers -1 for an upgrade that is not equipped, which keeps it apart from one equipped at
    // level 0.
    auto up = [&](int k) { return d && d->playerUp[k] ? d->playerUpgrades[k] : -1; };
    auto totem = [&](int k) { return d ? d->TotemUpgradeLevel(k) : 0; };
    life = 6;
    startLife = up(0) >= 0 ? SatAdd(6, 2 * int64_t{up(0)}) : 6;
    if (up(0) >= 0) life = startLife;
    extraDamage = up(3) >= 0 ? up(3) : 0;
    getLifeProb = up(5) >= 0 ? up(5) : 0;
    SetUpLoadout();  // set-up steps 4 to 6: start and second weapons
    // hardMode is read here once, so it has to be set before Start. With the totem upgrade at
    // level 2 the totem has 30 lives, or 20 in hard mode.
    defendLife = (hardMode ? 10 : 20) + 5 * totem(0);
    defendStartLife = defendLife;
    points = 200 * totem(1);
    waveTime = (hardMode ? 6 : 12) + 4 * totem(2);
    // The first countdown has a fixed length; the totem upgrade in waveTime lengthens the later
    // ones, for example 12 + 4 * 2 = 20 s at level 2.
    timeBtwWaves = hardMode ? 5 : 10;
    getDefendLifeProb = totem(7);
    UpdateText();
}

void GameController::BuildPrices() {
    static constexpr int kTowerCost[8] = {100, 160, 200, 280, 350, 400, 30, 650};
    static constexpr int kWeaponCost[10] = {250, 320, 550, 700, 850, 1000, 1200, 1400, 1600, 2000};
    DataController* d = DataController::instance.get();
    for (int k = 0; k < 8; ++k) {
        towerCost[k] = kTowerCost[k];
        if (d && d->towerPlus[k][2]) towerCost[k] -= towerCost[k] / 5;
    }
    const int discount = d ? d->TotemUpgradeLevel(4) : 0;
    // The seventh is rounded down before it is multiplied: at level 2 the first weapon costs 250 -
    // 2 * 35 = 180.
    for (int w = 0; w < 10; ++w) weaponCost[w] = kWeaponCost[w] - discount * (kWeaponCost[w] / 7);
}

void GameController::BuildSellPrices() {
    static constexpr int kSell[8][5] = {
        {80, 150, 400, 750, 1200},   {120, 250, 800, 1300, 2000}, {150, 400, 1100, 2000, 3500},
        {200, 500, 1300, 2500, 4000}, {300, 650, 1500, 2800, 4400}, {350, 750, 1600, 3000, 4600},
        {20, 35, 60, 90, 135},       {500, 1000, 2000, 3800, 6000}};
    DataController* d = DataController::instance.get();
    for (int k = 0; k < 8; ++k)
        for (int s = 0; s < 5; ++s) {
            towerSellPrice[k][s] = kSell[k][s];
            // Follows the discount in BuildPrices. A fence then costs 80 instead of 100, and
            // without this cut it would still sell for 80, the full price paid; with it the sale
            // brings 64.
            if (d && d->towerPlus[k][2]) towerSellPrice[k][s] -= kSell[k][s] / 5;
        }
}

void GameController::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    // SetTuto clears waveOver while this time is still above zero, which holds the countdown until
    // FinishTuto sets the flag again.
    if (timeBtwWaves > 0) {
        if (waveOver) {
            timeBtwWaves -= dt;
            if (timeBtwWaves >= 1) {
                // Nearest whole number, halves to the even neighbour.
                countDownText = std::to_string(static_cast<int>(std::nearbyint(timeBtwWaves)));
            }
        }
        return;
    }
    // During a game over the timer runs on below zero without a spawn, so after a continue the
    // next zombie can be due at once.
    if (timeToSpawn > 0 || gameOver) {
        timeToSpawn -= dt;
        return;
    }
    if (enemiesCount >= 1) SpawnEnemy();
}

void GameController::SpawnEnemy() {
    if (firstWaveSpawn) {
        waveText = std::to_string(wave);
        PlaySound(kWaveStartSound);
        firstWaveSpawn = false;
        waveOver = false;
        // The whole wave is counted before its first zombie appears, bosses included. Counting at
        // each spawn would let EnemyDead end the wave whenever the field was briefly empty.
        enemiesAlive = enemiesCount + bossesCount;
        countDownText.clear();
        ShopOn(false);
        for (int i = 1; i <= bossesCount; ++i) Invoke("InvokeBoss", 3.0f * static_cast<float>(i));
    }
    timeToSpawn = firstTimeToSpawn;
    enemiesCount -= 1;
    spawnInt = Random::Range(0, 1);
    randomInt = Random::Range(0, 4);
    const Template& t = randomInt == 2 ? enemySmall : randomInt == 1 ? enemyBig : enemy;
    if (spawnInt < static_cast<int>(spawn.size()) && spawn[spawnInt])
        scene().Instantiate(t, spawn[spawnInt]->transform.position(), transform->rotation());
}

void GameController::InvokeBoss() {
    spawnInt = Random::Range(0, 1);
    randomInt = Random::Range(0, 2);
    const Template& t = randomInt == 2 ? boss3 : randomInt == 1 ? boss2 : boss1;
    if (spawnInt < static_cast<int>(spawn.size()) && spawn[spawnInt])
        scene().Instantiate(t, spawn[spawnInt]->transform.position(), transform->rotation());
    // Brings the count back to 0 once the delayed bosses have come, since WaveEnd sets it for boss
    // waves alone.
    bossesCount -= 1;
}

void GameController::EnemyDead() {
    enemiesAlive -= 1;
    kills += 1;
    if (DataController* d = DataController::instance.get()) d->Xpplus(currentMap / 3 + 1);
    // waveOver keeps deaths reported after the wave's end, such as those of the clean-up, from
    // ending it twice. The count may go below zero then; SpawnEnemy sets it afresh.
    if (enemiesAlive > 0 || waveOver) return;
    if (tuto && wave >= 3) {
        TutoEnd();
        return;
    }
    WaveEnd();
}

void GameController::WaveEnd() {
    DataController* d = DataController::instance.get();
    coinThisRound = false;
    Invoke("SuccessClip", 0.5f);
    firstWaveSpawn = true;
    timeBtwWaves = static_cast<float>(waveTime);
    // Uses the number of the wave just cleared, so the steps shrink: 0.4 s after wave 1, 0.2 s
    // after wave 2.
    if (minTimeSpawn < firstTimeToSpawn)
        firstTimeToSpawn = firstTimeToSpawn - 0.4f / static_cast<float>(wave);
    waveOver = true;
    ShopOn(true);
    wave += 1;
    // The coming wave. On map 1, wave 5 has one boss and 1 + 5 - 5 = 1 zombie, while wave 6 has 18
    // - 1 + 2 * 2 = 21 zombies and no boss.
    const int b = wave;
    if (b % 5 == 0) {
        bossesCount = b / 5;
        enemiesCount = currentMap + b - 5;
    } else {
        enemiesCount = 3 * b - b / 4 + 2 * currentMap * (b / 4 + 1);
    }
    // The draw starts at the upgrade's level, so a higher level narrows it towards the 7 that
    // heals.
    if (getLifeProb > 0 && life < startLife && Random::Range(getLifeProb, 7) == 7) {
        life = std::min(SatAdd(life, 2), startLife);
        ShowHearts();
        FlashScreen("PlusH");
    }
    if (getDefendLifeProb > 0 && defendLife < defendStartLife &&
        Random::Range(getDefendLifeProb, 7) == 7) {
        defendLife = std::min(SatAdd(defendLife, 5), defendStartLife);
        FlashScreen("PlusL");
    }
    if (d) d->Xpplus(currentMap / 3 + 2);
    Invoke("CheckEnemies", 0.5f);
    if (d) {
        int& best = hardMode ? d->hardBest[currentMap - 1] : d->waveBest[currentMap - 1];
        // wave has already moved on, so clearing wave 4 records 5, the wave reached.
        if (best < wave) {
            best = wave;
            newBestShown = true;
            d->typeLdb = hardMode ? currentMap + 16 : currentMap;
        }
        d->SaveData();
    }
    // The special ability counts one more wave end.
    if (BattleAbility* a = BattleAbility::current.get()) a->StartSetAbility();
}

void GameController::ShopOn(bool a) {
    for (auto& w : shop)
        if (GameObject* o = w.get()) {
            o->SetActive(a);
            if (!a)
                if (Shopping* s = o->GetComponent<Shopping>()) s->CloseList();
        }
}

void GameController::PlusPoints(int x) {
    if (nreceivePoints) return;
    DataController* d = DataController::instance.get();
    if (d && d->totemUp[1]) {
        const int u = d->TotemUpgradeLevel(1);
        // The bonus comes from the undoubled amount: 10 points at level 2 give 2 * 2 = 4 extra,
        // and with x2p the total is 20 + 4 = 24. Amounts below 5 give no share, hence the draw for
        // a single point.
        extraPoints = SatMul(u, x / 5);
        if (extraPoints == 0 && Random::Range(u, 6) == 6) extraPoints = 1;
    }
    if (x2p) x = SatMul(x, 2);
    points = SatAdd(points, int64_t{x} + extraPoints);
    pointsEarned = SatAdd(pointsEarned, int64_t{x} + extraPoints);
    UpdateText();
}

void GameController::PlusCoins(int x) {
    DataController* d = DataController::instance.get();
    // An amount of 0 makes no sound and just refreshes the text and saves, as Start does.
    if (x > 0) PlaySound(kCoinSound);
    if (d) SatAddTo(d->coins, x);
    SatAddTo(ccoins, x);
    coinsText = std::to_string(d ? d->coins : ccoins);
    if (d) d->SaveData();
}

void GameController::CheckEnemies() {
    for (GameObject* o : scene().FindGameObjectsWithTag("Enemy"))
        if (explode) explode(o);
}

void GameController::SuccessClip() { PlaySound(kSuccessSound); }

void GameController::SetDefendTextOff() { defendTextFirstShown = false; }

}  // namespace grim
