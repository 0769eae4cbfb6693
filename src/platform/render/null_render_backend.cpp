/*
 * Refuses a screenshot with a log line and false, as no picture exists here.
 */
#include "platform/render/null_render_backend.hpp"

#include "platform/system/log.hpp"

namespace grim {

bool NullRenderBackend::SaveScreenshot(const std::string& file) {
    Log::Write("No picture to save as " + file + ": nothing is drawn without a renderer");
    return false;
}

}  // namespace grim
