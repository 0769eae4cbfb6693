/*
 * Stores the finder function that the menu registers and calls it anew for each request, so no
 * menu pointer is kept here.
 */
#include "services/video_menu.hpp"

#include <utility>

namespace grim {

namespace {
std::function<VideoMenu*()>& Finder() {
    static std::function<VideoMenu*()> f;
    return f;
}
}  // namespace

void VideoMenu::Register(std::function<VideoMenu*()> current) { Finder() = std::move(current); }

VideoMenu* VideoMenu::Current() { return Finder() ? Finder()() : nullptr; }

}  // namespace grim
