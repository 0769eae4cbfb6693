/*
 * Drives the follow camera's noise, zoom and target for the rest of the battle code. Start takes
 * the noise part from vc, so a Shake before it just writes a log line; after that, Shake sets the
 * gains and schedules ShakeOff to zero them.
 */
#include "director/cm_camera.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera_noise.hpp"
#include "platform/render/follow_camera.hpp"
#include "platform/system/log.hpp"
#include "progress/game_settings.hpp"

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

void CMCamera::Start() {
    if (FollowCamera* cam = vc.get()) noise_ = cam->noise();
}

// Amplitude scales with the setting: amp 2 at shake 50 gives a gain of 1.
void CMCamera::Shake(float time, float amp, float fr) {
    CameraNoise* n = noise_.get();
    if (!vc || !n) {
        Log::Write("No CM");
        return;
    }
    // The player's shake strength; at 0 the camera stays still.
    n->amplitudeGain = amp * static_cast<float>(GameSettings::current().shake) / 100.0f;
    n->frequencyGain = fr;
    // Without this an earlier shake's pending end would cut the new one short.
    if (IsInvoking("ShakeOff")) CancelInvoke("ShakeOff");
    Invoke("ShakeOff", time);
}

void CMCamera::ShakeOff() {
    if (CameraNoise* n = noise_.get()) {
        n->amplitudeGain = 0;
        n->frequencyGain = 0;
    }
}

void CMCamera::Zoom(float z) {
    if (FollowCamera* cam = vc.get()) cam->Zoom(z);
}

void CMCamera::ReFollow() {
    if (FollowCamera* cam = vc.get()) cam->Follow(scene().FindWithTag("Player"));
}

}  // namespace grim
