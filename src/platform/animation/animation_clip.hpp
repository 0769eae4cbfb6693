#pragma once

#include <string>
#include <utility>
#include <vector>

namespace grim {

class Sprite;

// A small code-defined animation. Tracks address objects by path below the animated
// object ("" is the object itself, "Arm/Hand" a grandchild):
//   curves   keyed numbers, interpolated linearly (local position, rotation, scale, colour,
//            a UiImage's fill amount);
//   sprites  sprite swaps on a SpriteRenderer or UiImage;
//   switches an object's active flag, or its colliders' enabled flag;
//   events   an operation called by name on the animated object's components when the
//            play head passes its time.
// Discrete tracks hold the value of their last key at or before the play head.
class AnimationClip {
public:
    enum class Property { PositionX, PositionY, Rotation, ScaleX, ScaleY, ColorR, ColorG, ColorB, ColorA, Fill };
    enum class Switch { Active, Collider };

    struct Curve {
        std::string path;
        Property property;
        std::vector<std::pair<float, float>> keys;  // time, value; sorted
        float Sample(float t) const;
    };
    struct SpriteTrack {
        std::string path;
        std::vector<std::pair<float, const Sprite*>> keys;
    };
    struct SwitchTrack {
        std::string path;
        Switch what;
        std::vector<std::pair<float, bool>> keys;
    };
    struct Event {
        float time;
        std::string operation;
    };

    AnimationClip() = default;
    AnimationClip(std::string n, float len, bool loops = false)
        : name(std::move(n)), length(len), loop(loops) {}

    std::string name;
    float length = 1;  // seconds
    bool loop = false;

    AnimationClip& Key(const std::string& path, Property p, float time, float value);
    AnimationClip& SpriteAt(const std::string& path, float time, const Sprite* s);
    AnimationClip& ActiveAt(const std::string& path, float time, bool on);
    AnimationClip& ColliderAt(const std::string& path, float time, bool on);
    AnimationClip& EventAt(float time, const std::string& operation);

    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<SpriteTrack>& sprites() const { return sprites_; }
    const std::vector<SwitchTrack>& switches() const { return switches_; }
    const std::vector<Event>& events() const { return events_; }

private:
    AnimationClip& AddSwitch(const std::string& path, Switch what, float time, bool on);
    std::vector<Curve> curves_;
    std::vector<SpriteTrack> sprites_;
    std::vector<SwitchTrack> switches_;
    std::vector<Event> events_;
};

}  // namespace grim
