#pragma once

#include <memory>

#include "platform/core/application.hpp"
#include "platform/audio/audio.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/render/front_end.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/ui_rect.hpp"
#include "support/headless.hpp"

namespace grim::test {

// A headless engine with the front end attached (UI routing, no drawing backend) and a
// 1280 x 720 canvas whose reference pixels are canvas pixels.
class FrontFixture : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        Application::Reset();
        if (AudioRecorder* r = Audio::recorder()) r->Clear();
        front_ = std::make_unique<FrontEnd>(engine());
        canvas_ = scene().CreateObject("Canvas");
        canvas_->AddComponent<Canvas>();
    }
    void TearDown() override {
        front_.reset();
        Application::Reset();
        Headless::TearDown();
    }

    // An element anchored at the canvas's bottom-left corner, `pos` being its centre.
    GameObject* Element(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = scene().CreateObject(name, parent ? parent : canvas_);
        auto* r = o->AddComponent<UiRect>();
        r->anchorMin = r->anchorMax = parent ? Vec2{0.5f, 0.5f} : Vec2{0, 0};
        r->size = size;
        o->transform.localPosition = {pos, 0};
        return o;
    }
    // Screen pixels (y down) of a canvas point (y up).
    static Vec2 Screen(Vec2 canvasPoint) { return {canvasPoint.x, 720 - canvasPoint.y}; }

    void TouchDown(int id, Vec2 canvasPoint) {
        Input::touches.push_back({id, Screen(canvasPoint), Touch::Phase::Began});
    }
    void TouchMove(int id, Vec2 canvasPoint) { Set(id, canvasPoint, Touch::Phase::Moved); }
    void TouchUp(int id, Vec2 canvasPoint) { Set(id, canvasPoint, Touch::Phase::Ended); }
    // A tap: down in one frame, up in the next.
    void Tap(Vec2 canvasPoint, int id = 1) {
        TouchDown(id, canvasPoint);
        Frames(1);
        TouchUp(id, canvasPoint);
        Frames(1);
    }

    // A key pressed in one frame and let go in the next.
    void PressKey(Key k) {
        Input::Press(k);
        Frames(1);
        Input::Release(k);
        Frames(1);
    }

    FrontEnd& front() { return *front_; }
    GameObject* canvas() { return canvas_; }

private:
    void Set(int id, Vec2 p, Touch::Phase phase) {
        for (Touch& t : Input::touches)
            if (t.id == id) {
                t.screen = Screen(p);
                t.phase = phase;
            }
    }
    std::unique_ptr<FrontEnd> front_;
    GameObject* canvas_ = nullptr;
};

}  // namespace grim::test
