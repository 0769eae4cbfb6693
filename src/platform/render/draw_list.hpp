#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace grim {

class Sprite;

// The logical canvas every frame is drawn on; the window scales it with letterboxing.
inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

// One frame's drawing as plain data, in canvas pixels (1280 x 720, origin top-left, y
// down), in the order it is to be drawn. The models fill it; a backend draws it. Buffers
// are reused from frame to frame, so a steady scene allocates nothing.
class DrawList {
public:
    struct Vertex {
        Vec2 pos;
        Color color;
        Vec2 uv;
    };
    struct Command {
        enum class Kind : uint8_t { Sprite, Rect, Text, Mesh, PushClip, PopClip };
        Kind kind = Kind::Sprite;
        bool flipX = false, flipY = false;
        bool bold = false, wrap = false;
        bool roundPoints = false;  // Mesh: each quad shows a soft round dot
        TextAlign align = TextAlign::Center;
        TextVAlign valign = TextVAlign::Middle;
        Vec2 center, size;      // Sprite, Rect, Text box (size 0: anchored at center), clip
        float angle = 0;        // degrees, clockwise on screen, about the center
        Color color;
        Vec2 uvMin{0, 0}, uvMax{1, 1};  // part of the sprite, (0, 0) its top-left corner
        const Sprite* sprite = nullptr;
        float fontPx = 0;
        uint32_t text = 0;  // index into texts()
        uint32_t firstVertex = 0, vertexCount = 0;
    };

    void Clear();
    Command& Add(Command::Kind kind);
    uint32_t AddText(const std::string& s);
    void AddVertex(Vec2 pos, Color c, Vec2 uv = {}) { vertices_.push_back({pos, c, uv}); }
    uint32_t vertexCount() const { return static_cast<uint32_t>(vertices_.size()); }

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::string& text(uint32_t i) const { return texts_[i]; }
    size_t size() const { return commands_.size(); }

private:
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::string> texts_;
    size_t textCount_ = 0;
};

}  // namespace grim
