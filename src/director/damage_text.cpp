#include "director/damage_text.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/saturate.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/world_text.hpp"

namespace grim {

const InvokeTable& DamageText::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<DamageText>({{"Destroy", &DamageText::Destroy}});
    return t;
}

void DamageText::Start() {
    // The count starts at 0 when the number is made; the hit that opened it was already
    // added before this runs, and resetting here would drop it from the total.
    const bool parentFacesLeft = transform->parent() && transform->parent()->lossyScale().x < 0;
    // Stays where it appeared while the zombie walks on.
    gameObject->SetParent(nullptr, true);
    transform->SetRotation(0);
    Invoke("Destroy", 0.5f);
    alignRight = parentFacesLeft;
    if (text) text->alignment = alignRight ? TextAlign::Right : TextAlign::Left;
    transform->localScale = {0.5f, 0.5f, 1};
}

void DamageText::UpdateDamage(int x) {
    SatAddTo(currentDamage, x);
    shown = "-" + std::to_string(currentDamage);
    if (text) text->text = shown;
}

void DamageText::Destroy() { scene().Destroy(gameObject); }

}  // namespace grim
