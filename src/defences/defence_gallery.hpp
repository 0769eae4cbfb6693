#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace grim {

class GameObject;

// Battle scenes set up for a look at the defences and the shop (screenshots, eye checks):
//   "DefenceGallery"   the four turret kinds at levels 1, 3 and 5, and the missile tower,
//                      all firing at zombies held in their range;
//   "DefenceField"     a fence, spikes and a mine on the map's places at work against zombies,
//                      and a damaged fence's fix prompt;
//   "ShopGallery"      the avatar at an empty defence place: the defence list;
//   "WeaponShopGallery" the avatar at the weapon shop after buying a weapon: the weapon list
//                      and both slots.
// They unlock what they show in the live record; run them with a scratch data folder.
class DefenceGallery : public Component {
public:
    enum class View { Turrets, Field, Shop, WeaponShop };
    View view = View::Turrets;

    static void Register();
    void Start() override;
    void FixedUpdate() override;
    const InvokeTable& Invokables() const override;
    void SetUp();

private:
    void Hold(GameObject* z);
    std::vector<Weak<GameObject>> held_;
    void Turrets();
    void Field();
    void Shop(bool weapons);
    void Focus(float x, float y, float size);
};

}  // namespace grim
