/*
 * Passes each trigger contact on to the sign's Animator, if it has one.
 */
#include "race/rotating_obj.hpp"

#include "platform/animation/animator.hpp"

namespace grim {

void RotatingObj::OnTriggerEnter2D(Collider2D*) {
    if (Animator* a = anim.get()) a->SetTrigger("Rotate");
}

}  // namespace grim
