#include "platform/render/draw_list.hpp"

namespace grim {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    textCount_ = 0;  // the strings keep their buffers for the next frame
}

DrawList::Command& DrawList::Add(Command::Kind kind) {
    Command& c = commands_.emplace_back();
    c.kind = kind;
    return c;
}

uint32_t DrawList::AddText(const std::string& s) {
    if (textCount_ == texts_.size()) texts_.emplace_back();
    texts_[textCount_] = s;
    return static_cast<uint32_t>(textCount_++);
}

}  // namespace grim
