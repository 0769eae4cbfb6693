#pragma once

#include <functional>
#include <memory>

namespace grim {

// What the progress record needs from the battle director, which lives in the director folder
// and is reached from here only through these hooks. The director attaches itself when it is
// created; the hooks read as absent once it is destroyed (its life token expires), so no
// director means no level-up banner and no tutorial.
class BattleHooks {
public:
    using SetLevelUpFn = std::function<void(int type, int type2)>;
    using TutoFn = std::function<bool()>;

    // `director` is the director's LifeToken(); `setLevelUp` shows its level-up banner
    // (type 0 player, 1 weapon `type2`, 2 defence kind `type2`); `tuto` reads its tutorial flag.
    static void Attach(std::weak_ptr<const void> director, SetLevelUpFn setLevelUp, TutoFn tuto);
    static void Detach();

    static bool DirectorExists();
    // The director's SetLevelUp(type, type2); nothing without a director.
    static void SetLevelUp(int type, int type2);
    // The director's tuto flag; false without a director.
    static bool Tutorial();
};

}  // namespace grim
