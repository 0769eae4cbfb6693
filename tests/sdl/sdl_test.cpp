#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/core/application.hpp"
#include "platform/audio/audio_clip.hpp"
#include "support/showcase_scene.hpp"
#include "platform/render/front_end.hpp"
#include "platform/ui/input.hpp"
#include "platform/system/resources.hpp"
#include "platform/render/sprite.hpp"
#include "platform/sdl/pitch_resampler.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_sprite_decoder.hpp"
#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "frontend/wav_file.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// Pixels in a box much brighter than the demo's dark background.
int BrightPixels(SDL_Surface* s, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb c = PixelAt(s, x, y);
            n += c.r + c.g + c.b > 500;
        }
    return n;
}

class SdlFront : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        Application::Reset();
        sdl = std::make_unique<SdlContext>(false);
    }
    void TearDown() override {
        Headless::TearDown();
        sdl.reset();
        Application::Reset();
    }
    std::unique_ptr<SdlContext> sdl;
};

TEST_F(SdlFront, DemoScreenshotShowsTheSpriteAndTheTextWhereTheyBelong) {
    auto off = SdlRenderer::OffScreen();
    ASSERT_NE(off, nullptr);
    SdlRenderer* renderer = off.get();
    FrontEnd front(engine(), std::move(off));
    front.renderEveryFrame = false;
    ShowcaseScene::Build(scene());
    Frames(5);
    front.Render();
    SDL_Surface* s = renderer->surface();
    ASSERT_NE(s, nullptr);
    // The crate: world (-3, 0), 2 x 2 units, at 72 px per unit -> centred at (424, 360).
    const Rgb middle = PixelAt(s, 424, 360);  // the light square in its middle
    EXPECT_NEAR(middle.r, 0xf4, 12);
    EXPECT_NEAR(middle.g, 0xb8, 12);
    EXPECT_NEAR(middle.b, 0x60, 12);
    const Rgb rim = PixelAt(s, 424 - 68, 360);  // the dark frame near its left edge
    EXPECT_NEAR(rim.r, 0x7a, 16);
    EXPECT_NEAR(rim.g, 0x4a, 16);
    const Rgb outside = PixelAt(s, 424 - 90, 360);
    EXPECT_NEAR(outside.r, 33, 6);  // the camera's background
    EXPECT_NEAR(outside.b, 54, 6);
    // The world text at (3, 0) -> centred at (856, 360): light letters there, none above.
    EXPECT_GT(BrightPixels(s, 640, 335, 1080, 385), 2000);
    EXPECT_EQ(BrightPixels(s, 640, 230, 1080, 280), 0);
    // The button label on its blue box at the bottom right.
    const Rgb button = PixelAt(s, 1030, 600);
    EXPECT_GT(button.b, 180);
    EXPECT_LT(button.r, 80);

    test::TempDir dir;
    const auto file = (dir.path() / "shot.png").string();
    ASSERT_TRUE(front.SaveScreenshot(file));
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 1280);
    EXPECT_EQ(back->h, 720);
    SDL_FreeSurface(back);
    EXPECT_GE(renderer->textureCount(), 3u);  // crate, stick base and knob
}

TEST_F(SdlFront, TextsRenderUtf8AndWrapInTheirBox) {
    auto off = SdlRenderer::OffScreen();
    ASSERT_NE(off, nullptr);
    ASSERT_FALSE(SdlTextCache::FontFile(false).empty());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(off->surface());
    {
        SdlTextCache cache(r);
        const auto* accented = cache.Get("Púas", 40, false, TextAlign::Left, 0);
        const auto* plain = cache.Get("Pas", 40, false, TextAlign::Left, 0);
        ASSERT_NE(accented, nullptr);
        ASSERT_NE(plain, nullptr);
        EXPECT_GT(accented->w, plain->w);  // the "ú" is drawn, not dropped
        ASSERT_NE(cache.Get("Cofre Épico", 40, true, TextAlign::Center, 0), nullptr);
        const auto* one = cache.Get("Unlock at level 3", 30, false, TextAlign::Center, 0);
        const auto* wrapped = cache.Get("Unlock at level 3", 30, false, TextAlign::Center, 120);
        const auto* broken = cache.Get("Lets buy one,\nand upgrade it", 30, false, TextAlign::Center, 0);
        ASSERT_TRUE(one && wrapped && broken);
        EXPECT_GE(wrapped->h, one->h * 2);
        EXPECT_LE(wrapped->w, 120);
        EXPECT_GE(broken->h, one->h * 2);
        // A second ask is the cached texture.
        EXPECT_EQ(cache.Get("Pas", 40, false, TextAlign::Left, 0), plain);
        EXPECT_EQ(cache.size(), 6u);
    }
    SDL_DestroyRenderer(r);
}

// The off-screen renderer keeps stretched copies of sprites drawn at another size; the
// picture must be the one drawn by stretching again in every draw, pixel for pixel, whatever
// the draw.
TEST_F(SdlFront, KeptStretchedCopiesDrawTheSamePixelsAsStretchingEachDraw) {
    const Sprite* crate = Resources::LoadSprite("demo/crate");
    const Sprite* knob = Resources::LoadSprite("demo/stick_knob");
    ASSERT_TRUE(crate && knob);
    struct Case {
        const char* what;
        const Sprite* sprite;
        Vec2 center, size;
        float angle;
        bool flipX;
        Color color;
        Vec2 uvMin, uvMax;
        bool clipped;  // inside a clip rectangle that cuts the left half of the frame away
    };
    const Color white{1, 1, 1, 1};
    const Case cases[] = {
        {"smaller", crate, {100, 100}, {161.7f, 145.2f}, 0, false, white, {0, 0}, {1, 1}, false},
        {"larger", knob, {300, 120}, {233.4f, 180.9f}, 0, false, white, {0, 0}, {1, 1}, false},
        {"tinted, see-through", crate, {500, 100}, {180.5f, 180.5f}, 0, false, {0.4f, 0.9f, 0.6f, 0.55f}, {0, 0}, {1, 1}, false},
        {"turned", crate, {700, 150}, {130.3f, 110.8f}, 17.5f, false, white, {0, 0}, {1, 1}, false},
        {"mirrored", knob, {900, 150}, {70.2f, 66.6f}, 0, true, white, {0, 0}, {1, 1}, false},
        {"turned and mirrored, tinted", crate, {1100, 150}, {50.9f, 120.1f}, -33, true, {1, 0.5f, 0.5f, 0.8f}, {0, 0}, {1, 1}, false},
        {"a part of it", crate, {150, 350}, {120.3f, 40.7f}, 0, false, white, {0.25f, 0.1f}, {0.9f, 0.6f}, false},
        {"a part of it, turned", knob, {350, 350}, {90.5f, 90.5f}, 40, false, white, {0.1f, 0.2f}, {0.7f, 0.9f}, false},
        {"half off the left edge", crate, {10, 550}, {140.6f, 100.2f}, 0, false, white, {0, 0}, {1, 1}, false},
        {"turned, off the bottom", crate, {300, 700}, {110.4f, 90.1f}, 12, false, white, {0, 0}, {1, 1}, false},
        {"its own size", crate, {500, 550}, {static_cast<float>(crate->pixelSize.x), static_cast<float>(crate->pixelSize.y)}, 0, false, white, {0, 0}, {1, 1}, false},
        {"inside a clip", knob, {900, 450}, {77.7f, 88.8f}, 0, false, white, {0, 0}, {1, 1}, true},
        {"cut by a clip", crate, {640, 450}, {150.5f, 100.5f}, 0, false, white, {0, 0}, {1, 1}, true},
        {"turned, cut by a clip", crate, {640, 600}, {150.5f, 100.5f}, 25, false, white, {0, 0}, {1, 1}, true},
    };
    auto add = [](DrawList& list, const Case& k) {
        if (k.clipped) {
            DrawList::Command& clip = list.Add(DrawList::Command::Kind::PushClip);
            clip.center = {960, 360};
            clip.size = {640, 720};
        }
        DrawList::Command& c = list.Add(DrawList::Command::Kind::Sprite);
        c.sprite = k.sprite;
        c.center = k.center;
        c.size = k.size;
        c.angle = k.angle;
        c.flipX = k.flipX;
        c.color = k.color;
        c.uvMin = k.uvMin;
        c.uvMax = k.uvMax;
        if (k.clipped) list.Add(DrawList::Command::Kind::PopClip);
    };
    DrawList list;
    for (const Case& k : cases) add(list, k);
    auto kept = SdlRenderer::OffScreen();
    auto plain = SdlRenderer::OffScreen();
    ASSERT_TRUE(kept && plain);
    plain->keepStretched = false;
    const Color clear{0.2f, 0.3f, 0.4f, 1};
    // The copies are made in the second frame and drawn from then on.
    for (int frame = 0; frame < 3; ++frame) kept->Draw(list, clear);
    plain->Draw(list, clear);
    EXPECT_GE(kept->stretchedCount(), 10u);
    EXPECT_EQ(plain->stretchedCount(), 0u);
    const SDL_Surface* a = kept->surface();
    const SDL_Surface* b = plain->surface();
    ASSERT_EQ(a->pitch, b->pitch);
    ASSERT_EQ(a->h, b->h);
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
        differing += std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                                 static_cast<const uint8_t*>(b->pixels) + y * b->pitch,
                                 static_cast<size_t>(a->w) * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows that differ";

    // Each case on its own, so that a difference names the draw that makes it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DrawList one;
        add(one, k);
        for (int frame = 0; frame < 2; ++frame) kept->Draw(one, clear);
        plain->Draw(one, clear);
        EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * a->h), 0);
    }
}

// The off-screen renderer draws sprites with its own code; SDL's software renderer, drawing
// the same sprites the same way, must give nearly the same picture: the same place, turn,
// mirror and tint, with differences only where edges fall a pixel apart or sampling rounds.
TEST_F(SdlFront, OffScreenSpritesLookAsSdlDrawsThem) {
    const Sprite* crate = Resources::LoadSprite("demo/crate");
    const Sprite* gun = Resources::LoadSprite("Guns/Sniper/00_standard");  // no turn or mirror looks the same
    const Sprite* torso = Resources::LoadSprite("Players/Joe/03_torso");
    ASSERT_TRUE(crate && gun && torso);
    struct Case {
        const char* what;
        const Sprite* sprite;
        Vec2 size;
        float angle;
        bool flipX, flipY;
        Color color;
        double meanDifference;  // at most, over the box the sprite may cover
    };
    const Color white{1, 1, 1, 1};
    // SDL puts a turned picture at whole pixels in its own way; the crate's sharp frame lines
    // show that the most (half a pixel off anywhere is over 1.5 there).
    const Case cases[] = {
        {"stretched", crate, {180.3f, 120.6f}, 0, false, false, white, 0.5},
        {"turned", crate, {150.5f, 110.2f}, 17.5f, false, false, white, 4},
        {"a quarter turn", gun, {240.0f, 100.0f}, 90, false, false, white, 1.5},
        {"mirrored", gun, {220.2f, 90.6f}, 0, true, false, white, 1.5},
        {"turned back, upside down", torso, {160.7f, 190.3f}, -33, false, true, white, 1.5},
        {"turned, mirrored, tinted and see-through", gun, {230.9f, 110.1f}, 60, true, false, {1, 0.5f, 0.3f, 0.6f}, 1.5},
        {"mirrored both ways, tinted", torso, {150.2f, 170.8f}, 0, true, true, {0.3f, 1, 0.6f, 1}, 1.5},
    };
    const Color clear{0.2f, 0.3f, 0.4f, 1};
    auto ours = SdlRenderer::OffScreen();
    ASSERT_NE(ours, nullptr);
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(theirs, nullptr);
    SDL_Renderer* sdlr = SDL_CreateSoftwareRenderer(theirs);
    ASSERT_NE(sdlr, nullptr);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Vec2 center{640, 360};
        DrawList list;
        DrawList::Command& c = list.Add(DrawList::Command::Kind::Sprite);
        c.sprite = k.sprite;
        c.center = center;
        c.size = k.size;
        c.angle = k.angle;
        c.flipX = k.flipX;
        c.flipY = k.flipY;
        c.color = k.color;
        for (int frame = 0; frame < 2; ++frame) ours->Draw(list, clear);

        std::string error;
        SDL_Surface* img = SdlSpriteDecoder::Decode(*k.sprite, 1, error);
        ASSERT_NE(img, nullptr) << error;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(sdlr, img);
        SDL_FreeSurface(img);
        ASSERT_NE(tex, nullptr);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
        SDL_SetTextureColorMod(tex, byte(k.color.r), byte(k.color.g), byte(k.color.b));
        SDL_SetTextureAlphaMod(tex, byte(k.color.a));
        SDL_SetRenderDrawColor(sdlr, byte(clear.r), byte(clear.g), byte(clear.b), 255);
        SDL_RenderClear(sdlr);
        const SDL_FRect dst{center.x - k.size.x / 2, center.y - k.size.y / 2, k.size.x, k.size.y};
        const int flip = (k.flipX ? SDL_FLIP_HORIZONTAL : 0) | (k.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(sdlr, tex, nullptr, &dst, k.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_RenderFlush(sdlr);
        SDL_DestroyTexture(tex);

        // Over the box the turned sprite may cover: how much differs, and by how much.
        const SDL_Surface* a = ours->surface();
        const int r = static_cast<int>(std::ceil(std::hypot(k.size.x, k.size.y) / 2)) + 2;
        long long sum = 0, drawn = 0, far = 0, count = 0;
        for (int y = 360 - r; y < 360 + r; ++y)
            for (int x = 640 - r; x < 640 + r; ++x) {
                const Rgb p = PixelAt(const_cast<SDL_Surface*>(a), x, y), q = PixelAt(theirs, x, y);
                const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                sum += d;
                far += d > 96;
                ++count;
                const Rgb bg{51, 77, 102};
                drawn += std::abs(q.r - bg.r) + std::abs(q.g - bg.g) + std::abs(q.b - bg.b) > 30;
            }
        EXPECT_GT(drawn, count / 10);  // the sprite is there to compare with
        EXPECT_LT(static_cast<double>(sum) / count, k.meanDifference) << "mean difference";
        EXPECT_LT(far, drawn / 200) << "pixels far off";
    }
    SDL_DestroyRenderer(sdlr);
    SDL_FreeSurface(theirs);
}

// Copies are made only for sizes drawn again in a later frame, and let go when no longer drawn.
TEST_F(SdlFront, StretchedCopiesFollowWhatIsDrawnFrameByFrame) {
    const Sprite* crate = Resources::LoadSprite("demo/crate");
    ASSERT_NE(crate, nullptr);
    auto r = SdlRenderer::OffScreen();
    ASSERT_NE(r, nullptr);
    auto drawAt = [&](float side) {
        DrawList list;
        DrawList::Command& c = list.Add(DrawList::Command::Kind::Sprite);
        c.sprite = crate;
        c.center = {640, 360};
        c.size = {side, side};
        c.color = {1, 1, 1, 1};
        r->Draw(list, Color::Black());
    };
    // A zoom: a new size every frame, no copy.
    for (int f = 0; f < 10; ++f) drawAt(110.0f + static_cast<float>(f) * 3);
    EXPECT_EQ(r->stretchedCount(), 0u);
    // A size that stays gets its copy in its second frame.
    drawAt(150);
    EXPECT_EQ(r->stretchedCount(), 0u);
    drawAt(150);
    EXPECT_EQ(r->stretchedCount(), 1u);
    // Not drawn any more: gone after a while.
    DrawList empty;
    for (int f = 0; f < 40; ++f) r->Draw(empty, Color::Black());
    EXPECT_EQ(r->stretchedCount(), 0u);
}

// A picture drawn at half its size or less is decoded at the size it is drawn, never whole:
// it looks as the whole picture shrunk does, up to the finer edges of drawing it small.
TEST_F(SdlFront, ThumbnailsAreDecodedAtTheSizeTheyAreDrawn) {
    const Sprite* crate = Resources::LoadSprite("demo/crate");
    ASSERT_NE(crate, nullptr);
    ASSERT_GE(crate->pixelSize.x, 160);
    ASSERT_GE(crate->pixelSize.y, 120);
    auto r = SdlRenderer::OffScreen();
    ASSERT_NE(r, nullptr);
    const Color clear{0.2f, 0.3f, 0.4f, 1};
    auto draw = [&](Vec2 size) {
        DrawList list;
        DrawList::Command& c = list.Add(DrawList::Command::Kind::Sprite);
        c.sprite = crate;
        c.center = {640, 360};
        c.size = size;
        c.color = {1, 1, 1, 1};
        r->Draw(list, clear);
    };
    draw({80, 60});
    EXPECT_EQ(r->textureCount(), 0u) << "the whole picture was decoded";
    // The whole picture averaged over each drawn pixel's share of it.
    std::string error;
    SDL_Surface* decoded = SdlSpriteDecoder::Decode(*crate, 1, error);
    ASSERT_NE(decoded, nullptr) << error;
    SDL_Surface* whole = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(whole, nullptr);
    long long sum = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            int n = 0, ar = 0, ag = 0, ab = 0;
            for (int sy = y * whole->h / 60; sy < (y + 1) * whole->h / 60; ++sy)
                for (int sx = x * whole->w / 80; sx < (x + 1) * whole->w / 80; ++sx, ++n) {
                    // Over the background, as drawn.
                    const Rgb p = PixelAt(whole, sx, sy);
                    const int alpha = static_cast<int>(
                        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(whole->pixels) + sy * whole->pitch)[sx] >> 24);
                    ar += (p.r * alpha + 51 * (255 - alpha)) / 255;
                    ag += (p.g * alpha + 77 * (255 - alpha)) / 255;
                    ab += (p.b * alpha + 102 * (255 - alpha)) / 255;
                }
            const Rgb a = PixelAt(r->surface(), 600 + x, 330 + y);
            sum += std::max({std::abs(a.r - ar / n), std::abs(a.g - ag / n), std::abs(a.b - ab / n)});
        }
    EXPECT_LT(static_cast<double>(sum) / (80 * 60), 14) << "mean difference";  // edges fall apart by a pixel
    EXPECT_GT(PixelAt(r->surface(), 640, 360).r, 200);  // the light square in the middle
    SDL_FreeSurface(whole);
    // Drawn larger, the picture is decoded whole as before.
    draw({150, 150});
    EXPECT_EQ(r->textureCount(), 1u);
}

TEST(PitchResamplerTest, PitchChangesLengthAndInterpolates) {
    const int16_t ramp[] = {0, 0, 100, -100, 200, -200, 300, -300};  // 4 stereo frames
    auto up = PitchResampler::Resample(ramp, 4, 2, 2);
    ASSERT_EQ(up.size(), 4u);  // half as long
    EXPECT_EQ(up[2], 200);
    EXPECT_EQ(up[3], -200);
    auto down = PitchResampler::Resample(ramp, 4, 2, 0.5f);
    ASSERT_EQ(down.size(), 16u);  // twice as long
    EXPECT_EQ(down[2], 50);      // half-way between frames 0 and 1
    EXPECT_EQ(down[3], -50);
    EXPECT_TRUE(PitchResampler::Resample(ramp, 4, 2, 0).empty());
}

TEST(SdlAudioTest, WithoutARealDeviceItStaysQuietAndSafeAndCachesPitches) {
    test::TempDir dir;
    const auto file = dir.path() / "blip.wav";
    test::WriteWav(file, 0.1, 44100, '\x10');
    AudioClip clip;
    clip.id = 0;
    clip.name = "blip";
    clip.file = file.string();
    clip.length = 0.1;
    SdlAudio audio;  // the dummy driver (SDL_AUDIODRIVER=dummy) or no device at all
    AudioOutput::Voice v{1, &clip, 1, 1.5f, false, "test"};
    audio.Play(v);
    v.id = 2;
    audio.Play(v);  // same pitch: no second copy
    v.id = 3;
    v.pitch = 1.504f;  // rounds to the same 1/100
    audio.Play(v);
    audio.SetVolume(1, 0.2f);
    audio.Pause(2);
    audio.Resume(2);
    audio.Stop(1);
    audio.Stop(99);
    if (audio.ready()) EXPECT_EQ(audio.cachedChunks(), 2u);  // the clip and its pitched copy
    else EXPECT_EQ(audio.cachedChunks(), 0u);
}

TEST_F(SdlFront, WindowEventsBecomeTheInputSnapshot) {
    // A window needs no display on SDL's dummy driver, once it is asked for by name.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlContext video(true);
    if (!video.videoReady()) GTEST_SKIP() << "no video driver";
    auto window = SdlWindow::Open(false);
    ASSERT_NE(window, nullptr);
    // Drawn in software, where presenting does not wait: the frame loop paces itself.
    EXPECT_FALSE(window->vsync());
    bool lost = false;
    Application::OnFocusChanged(nullptr, [&](bool focused) { lost = !focused; });

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    window->Handle(e);
    e.type = SDL_MOUSEBUTTONUP;
    window->Handle(e);  // a click within one frame
    ASSERT_EQ(Input::touches.size(), 1u);
    EXPECT_EQ(Input::touches[0].phase, Touch::Phase::Began);
    EXPECT_EQ(Input::touches[0].screen, (Vec2{100, 200}));
    Frames(1);
    window->PollEvents();  // the release shows in the next frame
    ASSERT_EQ(Input::touches.size(), 1u);
    EXPECT_EQ(Input::touches[0].phase, Touch::Phase::Ended);
    Frames(1);
    EXPECT_TRUE(Input::touches.empty());

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    window->Handle(f);
    f.tfinger.fingerId = 8;
    window->Handle(f);
    ASSERT_EQ(Input::touches.size(), 2u);  // two fingers, two touches
    EXPECT_NE(Input::touches[0].id, Input::touches[1].id);
    EXPECT_EQ(Input::touches[1].screen, (Vec2{640, 180}));

    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_UP;
    window->Handle(k);
    EXPECT_TRUE(Input::GetKeyDown(Key::Up));
    k.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    window->Handle(k);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "ñ", sizeof(t.text.text));
    window->Handle(t);
    EXPECT_EQ(Input::textTyped, "\bñ");

    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window->Handle(w);
    EXPECT_TRUE(lost);
    EXPECT_FALSE(Input::GetKey(Key::Up));  // nothing stays held while away
    Frames(1);
    EXPECT_TRUE(Input::touches.empty());
}

}  // namespace
}  // namespace grim
