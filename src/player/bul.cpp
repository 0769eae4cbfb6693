/*
 * Throws a small body with random force and spin, then removes it after a fixed delay.
 */
#include "player/bul.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/core/scene.hpp"

namespace grim {

const InvokeTable& Bul::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<Bul>({{"Destroy", &Bul::Destroy}});
    return t;
}

void Bul::Start() {
    rig = gameObject->GetComponent<Rigidbody2D>();
    // The sideways push comes in steps of 100, so a = -3 gives -300.
    const int a = Random::Range(-3, 2);
    const int b = Random::Range(40, 299);
    const int c = Random::Range(-3, 1);
    if (rig) {
        rig->AddForce({100.0f * static_cast<float>(a), static_cast<float>(b)});
        // c = -3 gives a spin of -1000, while c = -1 gives none.
        rig->SetAngularVelocity(500.0f * static_cast<float>(c) + 500.0f);
    }
    Invoke("Destroy", 1.5f);
}

void Bul::Destroy() {
    if (!gameObject->destroyed()) scene().Destroy(gameObject);
}

}  // namespace grim
