#include "platform/sdl/sdl_window.hpp"

#include <SDL.h>

#if GRIM_SANITIZE
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/application.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/ui/input.hpp"
#include "platform/system/log.hpp"
#include "platform/sdl/sdl_gamepads.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace grim {

namespace {
constexpr int kMouseTouch = 0;
enum Phase { kDown, kMove, kUp };

std::optional<Key> KeyOf(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_J: return Key::J;
        case SDL_SCANCODE_K: return Key::K;
        case SDL_SCANCODE_L: return Key::L;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_Q: return Key::Q;
        case SDL_SCANCODE_F: return Key::F;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_P: return Key::P;
        case SDL_SCANCODE_M: return Key::M;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_F11: return Key::F11;
        case SDL_SCANCODE_B: return Key::B;
        case SDL_SCANCODE_C: return Key::C;
        case SDL_SCANCODE_G: return Key::G;
        case SDL_SCANCODE_H: return Key::H;
        case SDL_SCANCODE_I: return Key::I;
        case SDL_SCANCODE_N: return Key::N;
        case SDL_SCANCODE_O: return Key::O;
        case SDL_SCANCODE_T: return Key::T;
        case SDL_SCANCODE_U: return Key::U;
        case SDL_SCANCODE_V: return Key::V;
        case SDL_SCANCODE_X: return Key::X;
        case SDL_SCANCODE_Y: return Key::Y;
        case SDL_SCANCODE_Z: return Key::Z;
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_1: return Key::Num1;
        case SDL_SCANCODE_2: return Key::Num2;
        case SDL_SCANCODE_3: return Key::Num3;
        case SDL_SCANCODE_4: return Key::Num4;
        case SDL_SCANCODE_5: return Key::Num5;
        case SDL_SCANCODE_6: return Key::Num6;
        case SDL_SCANCODE_7: return Key::Num7;
        case SDL_SCANCODE_8: return Key::Num8;
        case SDL_SCANCODE_9: return Key::Num9;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        default: return std::nullopt;
    }
}

#if GRIM_SANITIZE
// The GL driver is loaded with the renderer and unloaded by SDL_Quit, before the leak checker
// runs at exit: its frames would then have no library to be named by (nor matched against
// the list of its known leaks). Every library loaded by now stays to the end of the run.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#endif
// Whether an accelerated renderer has a GPU behind it: SDL calls OpenGL on Mesa's
// processor drivers (llvmpipe, softpipe) accelerated too. GRIM_SOFTWARE_WINDOW=1 asks for
// the software window anyway, =0 never.
bool HasHardware(SDL_Renderer* r) {
    if (const char* force = SDL_getenv("GRIM_SOFTWARE_WINDOW"); force && *force) return force[0] == '0';
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0) return true;
    if (info.flags & SDL_RENDERER_SOFTWARE) return false;
    const std::string name = info.name ? info.name : "";
    if (name.rfind("opengl", 0) != 0) return true;  // Direct3D, Metal, Vulkan: a device
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return true;
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
    const unsigned char* gl = getString(kGlRenderer);
    if (!gl) return true;
    std::string what(reinterpret_cast<const char*>(gl));
    std::transform(what.begin(), what.end(), what.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* soft : {"llvmpipe", "softpipe", "software", "swrast", "lavapipe"})
        if (what.find(soft) != std::string::npos) return false;
    return true;
}

// Linux: a machine with no DRM device node has no GPU to draw with (Mesa would fall back to
// its processor driver). Elsewhere the renderer is asked.
bool NoGpuDevice() {
    if (const char* force = SDL_getenv("GRIM_SOFTWARE_WINDOW"); force && *force) return force[0] != '0';
#ifdef __linux__
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec) || std::filesystem::is_empty("/dev/dri", ec);
#else
    return false;
#endif
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(bool fullscreen) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Mouse and touch arrive separately; no synthetic copies of either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow("Grimstake", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight), flags);
    if (!w->window_) {
        Log::Write(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    w->fullscreen_ = fullscreen;
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    // Without a GPU device there is no point loading a GPU driver that draws on the processor.
    SDL_Renderer* r = NoGpuDevice() ? nullptr
                                    : SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r && NoGpuDevice()) {
        Log::Write("No GPU: drawing in software");
    } else if (r && !HasHardware(r)) {
        // A GPU driver that draws on the processor does worse than our own drawing.
        Log::Write("The renderer has no hardware behind it: drawing in software");
        SDL_DestroyRenderer(r);
        r = nullptr;
    } else if (!r) {
        Log::Write(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
    }
    if (!r) {
        // Our own drawing into one streaming texture of SDL's window-surface renderer, whose
        // surface is the window system's own (not a texture of a GPU driver).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* soft = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE)) {
            w->renderer_ = SdlRenderer::SoftWindow(w->window_, soft);
            if (!w->renderer_) SDL_DestroyRenderer(soft);
        }
        if (!w->renderer_) {
            Log::Write(std::string("No renderer: ") + SDL_GetError());
            return nullptr;
        }
    } else {
        w->renderer_ = std::make_unique<SdlRenderer>(w->window_, r);
    }
    w->pads_ = std::make_unique<SdlGamepads>();
    // Only an accelerated renderer with a GPU on a real display waits for it; our drawing in
    // software and the invisible drivers return at once.
    SDL_RendererInfo info{};
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    w->vsync_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                driver != "dummy" && driver != "offscreen";
    w->vsyncCapable_ = w->vsync_;
#if GRIM_SANITIZE
    KeepLoadedLibraries();
#endif
    SDL_StartTextInput();
    return w;
}

double SdlWindow::refreshHz() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

SdlWindow::~SdlWindow() {
    pads_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<SdlRenderer> SdlWindow::TakeRenderer() { return std::move(renderer_); }

void SdlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

void SdlWindow::SetDisplay(Display d) {
    Uint32 flag = 0;
    if (d == Display::Fullscreen) flag = SDL_WINDOW_FULLSCREEN;
    if (d == Display::Borderless) flag = SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (d == Display::Fullscreen) {
        // Full screen at the desktop's own resolution: no mode switch the monitor must sync to.
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0)
            SDL_SetWindowDisplayMode(window_, &mode);
    }
    if (SDL_SetWindowFullscreen(window_, flag) != 0) {
        Log::Write(std::string("Display mode not changed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = flag != 0;
}

void SdlWindow::SetVsync(bool on) {
    // Only a renderer that waits for the display can stop waiting; drawing in software and
    // the invisible drivers never wait, and the loop paces itself then.
    if (!vsyncCapable_) return;
    SDL_Renderer* r = SDL_GetRenderer(window_);
    if (!r || SDL_RenderSetVSync(r, on ? 1 : 0) != 0) {
        Log::Write(std::string("Vertical sync not changed: ") + SDL_GetError());
        return;
    }
    vsync_ = on;
}

void SdlWindow::Size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

int SdlWindow::FingerId(int64_t sdlFinger) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    return fingers_[sdlFinger] = nextFinger_++;
}

void SdlWindow::TouchEvent(int id, float x, float y, int phase) {
    auto& list = Input::touches;
    auto it = std::find_if(list.begin(), list.end(), [&](const Touch& t) { return t.id == id; });
    const Vec2 p{x, y};
    if (phase == kDown) {
        if (it != list.end()) {
            it->screen = p;
            it->phase = Touch::Phase::Began;
        } else {
            list.push_back({id, p, Touch::Phase::Began});
        }
        return;
    }
    if (it == list.end()) return;
    it->screen = p;
    if (phase == kMove) {
        if (it->phase != Touch::Phase::Began) it->phase = Touch::Phase::Moved;
    } else if (it->phase == Touch::Phase::Began) {
        // Down and up between two frames: the game sees the press first, the release next.
        pendingEnds_.push_back(id);
    } else {
        it->phase = Touch::Phase::Ended;
    }
}

void SdlWindow::ReleaseAll() {
    // Keys held while the window lost focus would otherwise stay down.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) Input::Release(static_cast<Key>(k));
    Input::padAxis = 0;
    for (Touch& t : Input::touches) t.phase = Touch::Phase::Ended;
    mouseDown_ = false;
    fingers_.clear();
}

void SdlWindow::Handle(const SDL_Event& e) {
    if (pads_ && pads_->Handle(e)) return;
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ReleaseAll();
                Application::NotifyFocus(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Application::NotifyFocus(true);
            }
            break;
        case SDL_KEYDOWN: {
            if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) Input::textTyped += '\b';
            if (e.key.repeat) break;
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
                SetFullscreen(!fullscreen_);
                break;
            }
            if (auto k = KeyOf(e.key.keysym.scancode)) Input::Press(*k);
            break;
        }
        case SDL_KEYUP:
            if (auto k = KeyOf(e.key.keysym.scancode)) Input::Release(*k);
            break;
        case SDL_TEXTINPUT: Input::textTyped += e.text.text; break;
        // With a logical size set, SDL hands mouse positions in canvas pixels already.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = true;
                TouchEvent(kMouseTouch, static_cast<float>(e.button.x), static_cast<float>(e.button.y), kDown);
            }
            break;
        case SDL_MOUSEMOTION:
            Input::pointer = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                TouchEvent(kMouseTouch, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), kMove);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                TouchEvent(kMouseTouch, static_cast<float>(e.button.x), static_cast<float>(e.button.y), kUp);
            }
            break;
        case SDL_MOUSEWHEEL: Input::wheel += e.wheel.preciseY; break;
        // Finger positions come normalised to the canvas (the renderer maps them).
        case SDL_FINGERDOWN:
            TouchEvent(FingerId(e.tfinger.fingerId), e.tfinger.x * kCanvasWidth, e.tfinger.y * kCanvasHeight, kDown);
            break;
        case SDL_FINGERMOTION:
            TouchEvent(FingerId(e.tfinger.fingerId), e.tfinger.x * kCanvasWidth, e.tfinger.y * kCanvasHeight, kMove);
            break;
        case SDL_FINGERUP: {
            const int id = FingerId(e.tfinger.fingerId);
            TouchEvent(id, e.tfinger.x * kCanvasWidth, e.tfinger.y * kCanvasHeight, kUp);
            fingers_.erase(e.tfinger.fingerId);
            break;
        }
        default: break;
    }
}

void SdlWindow::PollEvents() {
    // Releases held back from the frame before.
    for (int id : pendingEnds_)
        for (Touch& t : Input::touches)
            if (t.id == id) t.phase = Touch::Phase::Ended;
    pendingEnds_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

}  // namespace grim
