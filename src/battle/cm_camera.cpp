/*
 * Keeps shake strength, zoom and follow target as plain fields; a shake sets its two values and
 * schedules, by name, the call that zeroes them.
 */
#include "battle/cm_camera.hpp"

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/scene.hpp"

namespace grim {

GlobalInstance<CMCamera> CMCamera::instance;

const InvokeTable& CMCamera::Invokables() const {
    static const InvokeTable t = InvokeTable::Of<CMCamera>({{"ShakeOff", &CMCamera::ShakeOff}});
    return t;
}

void CMCamera::Awake() {
    // A second camera control keeps running but does not take the global place.
    if (!instance) instance = this;
}

void CMCamera::Start() { noise_ = static_cast<bool>(vc); }

void CMCamera::Shake(float time, float amp, float fr) {
    // noise_ is set in Start, so a shake requested earlier is logged and dropped, as is one
    // without a follow camera.
    if (!vc || !noise_) {
        Log::Write("No CM");
        return;
    }
    amplitude = amp;
    frequency = fr;
    // A pending end would cut the new shake short: with 1 s shakes at 0 and 0.5 s, the shaking
    // must stop at 1.5 s, not at 1 s.
    if (IsInvoking("ShakeOff")) CancelInvoke("ShakeOff");
    Invoke("ShakeOff", time);
}

void CMCamera::ShakeOff() {
    amplitude = 0;
    frequency = 0;
}

void CMCamera::Zoom(float z) { orthographicSize = z; }

void CMCamera::ReFollow() { followTarget = scene().FindWithTag("Player"); }

}  // namespace grim
