#include "platform/sdl/soft_blit.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/sdl/sdl_context.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "support/headless.hpp"

namespace grim {
namespace {

using soft_blit::Tint;

// A 3 x 2 picture of six different opaque colours: no turn, mirror or swap of it looks like
// another.
constexpr int kW = 3, kH = 2;
const uint32_t kPicture[kW * kH] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                    0xFF00FFFFu, 0xFFFF00FFu, 0xFFFFFF00u};
constexpr uint32_t kBackground = 0xFF202020u;
constexpr int kBlock = 24;  // target pixels per picture pixel
// Bilinear sampling mixes in a little of the neighbours near a block's middle when that
// middle is not a pixel's centre (a slant, a stretch); a wrong place, mirror or tint is far
// further off than this.
constexpr int kTolerance = 12;

struct Canvas {
    std::vector<uint32_t> px = std::vector<uint32_t>(160 * 120, kBackground);
    soft_blit::Pixels pixels() { return {px.data(), 160, 120, 160}; }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * 160 + x]; }
};

// Where the middle of picture pixel (i, j) lands: mirrored within the rectangle, then turned
// clockwise on screen about its centre.
void Expected(int i, int j, float cx, float cy, float angle, bool flipX, bool flipY, int& x, int& y) {
    const float lx = ((flipX ? kW - 1 - i : i) + 0.5f - kW / 2.0f) * kBlock;
    const float ly = ((flipY ? kH - 1 - j : j) + 0.5f - kH / 2.0f) * kBlock;
    const float a = angle * static_cast<float>(M_PI) / 180;
    x = static_cast<int>(std::floor(cx + lx * std::cos(a) - ly * std::sin(a)));
    y = static_cast<int>(std::floor(cy + lx * std::sin(a) + ly * std::cos(a)));
}

// (c * t / 255) * a + background * (1 - a), per channel, a = the tint's alpha (the picture
// is opaque).
uint32_t Blended(uint32_t c, Tint t) {
    auto ch = [&](int shift, int tc) {
        const double s = ((c >> shift) & 255) * tc / 255.0, d = (kBackground >> shift) & 255;
        return static_cast<uint32_t>(std::lround((s * t.a + d * (255 - t.a)) / 255));
    };
    return 0xFF000000u | ch(16, t.r) << 16 | ch(8, t.g) << 8 | ch(0, t.b);
}

void ExpectNear(uint32_t got, uint32_t want, const std::string& where, int tolerance = kTolerance) {
    for (int shift : {0, 8, 16, 24})
        EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((want >> shift) & 255), tolerance)
            << where << std::hex << " got " << got << " want " << want;
}

struct Turn {
    const char* what;
    float angle;
    bool flipX, flipY;
    Tint tint;
};
const Turn kTurns[] = {
    {"as it is", 0, false, false, {}},
    {"a quarter turn", 90, false, false, {}},
    {"a quarter turn back", -90, false, false, {}},
    {"half a turn", 180, false, false, {}},
    {"mirrored", 0, true, false, {}},
    {"upside down", 0, false, true, {}},
    {"mirrored, a quarter turn", 90, true, false, {}},
    {"a slant, both mirrors", 30, true, true, {}},
    {"a quarter turn, see-through and tinted", 90, false, false, {255, 128, 64, 128}},
    {"mirrored, faint", 0, true, false, {255, 255, 255, 60}},
};

// The turned quad puts each picture pixel where the turn and mirrors send it, tinted and
// blended, and leaves the target alone outside the turned rectangle.
TEST(SoftBlitTest, TurnedQuadsPutEachPixelWhereTheTurnSendsIt) {
    const soft_blit::Source src{kPicture, kW, kH, kW};
    const std::vector<soft_blit::Row> rows = soft_blit::Rows(src);
    for (const Turn& t : kTurns)
        for (bool withRows : {false, true}) {
            SCOPED_TRACE(std::string(t.what) + (withRows ? ", rows known" : ""));
            Canvas canvas;
            soft_blit::Source s = src;
            if (withRows) s.rows = rows.data();
            const float cx = 80.5f, cy = 60.5f;
            soft_blit::Quad(canvas.pixels(), {0, 0, 160, 120}, s, cx, cy, kW * kBlock, kH * kBlock, t.angle, t.flipX,
                            t.flipY, t.tint);
            for (int j = 0; j < kH; ++j)
                for (int i = 0; i < kW; ++i) {
                    int x, y;
                    Expected(i, j, cx, cy, t.angle, t.flipX, t.flipY, x, y);
                    ExpectNear(canvas.at(x, y), Blended(kPicture[j * kW + i], t.tint),
                               "pixel " + std::to_string(i) + "," + std::to_string(j));
                }
            // Just outside the turned rectangle, along its sides' middles: untouched.
            const float a = t.angle * static_cast<float>(M_PI) / 180;
            const float hw = kW * kBlock / 2.0f + 2, hh = kH * kBlock / 2.0f + 2;
            for (float side : {-1.0f, 1.0f}) {
                const int x1 = static_cast<int>(std::floor(cx + side * hw * std::cos(a)));
                const int y1 = static_cast<int>(std::floor(cy + side * hw * std::sin(a)));
                const int x2 = static_cast<int>(std::floor(cx - side * hh * std::sin(a)));
                const int y2 = static_cast<int>(std::floor(cy + side * hh * std::cos(a)));
                EXPECT_EQ(canvas.at(x1, y1), kBackground);
                EXPECT_EQ(canvas.at(x2, y2), kBackground);
            }
        }
}

// A pixel's sample does not depend on where its span starts: a turned quad cut by a clip (its
// spans then start elsewhere, partly near the picture's edges) gives the very pixels the whole
// draw gives inside the clip, and none outside it.
TEST(SoftBlitTest, ClippedQuadsDrawTheSamePixelsInsideTheClip) {
    const soft_blit::Source src{kPicture, kW, kH, kW};
    for (const Turn& t : kTurns) {
        SCOPED_TRACE(t.what);
        Canvas whole, cut;
        soft_blit::Quad(whole.pixels(), {0, 0, 160, 120}, src, 80.5f, 60.5f, kW * kBlock * 0.7f, kH * kBlock * 1.3f,
                        t.angle + 7, t.flipX, t.flipY, t.tint);
        const soft_blit::Clip clip{71, 45, 93, 77};
        soft_blit::Quad(cut.pixels(), clip, src, 80.5f, 60.5f, kW * kBlock * 0.7f, kH * kBlock * 1.3f, t.angle + 7,
                        t.flipX, t.flipY, t.tint);
        int drawn = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
                ASSERT_EQ(cut.at(x, y), inside ? whole.at(x, y) : kBackground) << x << "," << y;
                drawn += inside && whole.at(x, y) != kBackground;
            }
        EXPECT_GT(drawn, 300);
    }
}

// A picture of random colours and alphas, with a fully transparent block in it: every pixel
// differs from its neighbours, so a sample taken from the wrong place (or put in the wrong
// place) is far off.
struct Noise {
    static constexpr int kW = 37, kH = 29;
    std::vector<uint32_t> px = std::vector<uint32_t>(kW * kH);
    Noise() {
        uint32_t state = 12345;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                state = state * 1664525u + 1013904223u;
                const uint32_t alpha = x >= 5 && x < 19 && y >= 6 && y < 14 ? 0 : std::max(state >> 24, 40u);
                px[static_cast<size_t>(y) * kW + x] = (alpha << 24) | ((state >> 4) & 0xFFFFFFu);
            }
    }
    // Channel `shift` bilinearly sampled at (u, v) (pixel centres at whole numbers + 0.5), the
    // edge pixels repeated outwards.
    double Sample(double u, double v, int shift) const {
        const double x = u - 0.5, y = v - 0.5;
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        auto at = [&](int i, int j) {
            i = std::clamp(i, 0, kW - 1);
            j = std::clamp(j, 0, kH - 1);
            return static_cast<double>((px[static_cast<size_t>(j) * kW + i] >> shift) & 255);
        };
        const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
        const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    }
};

// Each target pixel of a turned, stretched, mirrored or tinted quad of the noise holds the
// noise sampled bilinearly at the point that maps onto its centre, blended over the target;
// known rows change nothing. Pixels close to the quad's sides, where rounding may or may not
// take them in, are left out.
TEST(SoftBlitTest, TurnedQuadsSampleEachPixelBilinearly) {
    const Noise noise;
    const soft_blit::Source src{noise.px.data(), Noise::kW, Noise::kH, Noise::kW};
    const std::vector<soft_blit::Row> rows = soft_blit::Rows(src);
    struct Case {
        const char* what;
        float angle, sx, sy;
        bool flipX, flipY;
        Tint tint;
    };
    const Case cases[] = {
        {"a slant at its own size", 23, 1, 1, false, false, {}},
        {"a steep slant, stretched one way and squeezed the other", -61, 1.6f, 0.8f, false, false, {}},
        {"nearly half a turn, enlarged, mirrored", 178, 2.5f, 2.5f, true, false, {}},
        {"a quarter turn, shrunk, upside down and tinted", 90, 0.6f, 0.7f, false, true, {200, 90, 255, 180}},
        {"a slight slant, both mirrors, faint", 4, 1.2f, 1, true, true, {255, 255, 255, 70}},
    };
    const double cx = 80.3, cy = 60.6;
    for (const Case& k : cases)
        for (bool withRows : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (withRows ? ", rows known" : ""));
            Canvas canvas;
            soft_blit::Source s = src;
            if (withRows) s.rows = rows.data();
            const double w = Noise::kW * k.sx, h = Noise::kH * k.sy;
            soft_blit::Quad(canvas.pixels(), {0, 0, 160, 120}, s, static_cast<float>(cx), static_cast<float>(cy),
                            static_cast<float>(w), static_cast<float>(h), k.angle, k.flipX, k.flipY, k.tint);
            const double a = k.angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
            int checked = 0, worst = 0;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 160; ++x) {
                    // The pixel's centre in the rectangle before the turn, then in the noise.
                    const double ox = x + 0.5 - cx, oy = y + 0.5 - cy;
                    const double lx = ox * cs + oy * sn, ly = -ox * sn + oy * cs;
                    const double mx = w / 2 - std::abs(lx), my = h / 2 - std::abs(ly);
                    if (std::abs(mx) < 0.05 || std::abs(my) < 0.05) continue;
                    const uint32_t got = canvas.at(x, y);
                    if (mx < 0 || my < 0) {
                        ASSERT_EQ(got, kBackground) << x << "," << y;
                        continue;
                    }
                    const double u = (k.flipX ? -lx : lx) * Noise::kW / w + Noise::kW / 2.0;
                    const double v = (k.flipY ? -ly : ly) * Noise::kH / h + Noise::kH / 2.0;
                    const double alpha = noise.Sample(u, v, 24) * k.tint.a / 255 / 255;
                    const int tints[3] = {k.tint.b, k.tint.g, k.tint.r};
                    for (int c = 0; c < 3; ++c) {
                        const double want = noise.Sample(u, v, 8 * c) * tints[c] / 255 * alpha +
                                            ((kBackground >> (8 * c)) & 255) * (1 - alpha);
                        const int off = std::abs(static_cast<int>((got >> (8 * c)) & 255) - static_cast<int>(std::lround(want)));
                        worst = std::max(worst, off);
                    }
                    ++checked;
                }
            EXPECT_LE(worst, 6);
            EXPECT_GT(checked, 150);
        }
}

// The eight-lane code and the narrow code it stands in for draw the same pixels: turned,
// stretched, mirrored, tinted and clipped quads of the noise, and copies and fills with a
// tint, over a background that is not plain either.
TEST(SoftBlitTest, WideAndNarrowLanesDrawTheSamePixels) {
    const Noise noise;
    soft_blit::Source src{noise.px.data(), Noise::kW, Noise::kH, Noise::kW};
    const std::vector<soft_blit::Row> rows = soft_blit::Rows(src);
    src.rows = rows.data();
    auto draw = [&](bool wide) {
        soft_blit::AllowWideLanes(wide);
        Canvas canvas;
        for (size_t i = 0; i < canvas.px.size(); ++i) canvas.px[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
        const soft_blit::Clip all{0, 0, 160, 120}, part{13, 7, 141, 101};
        soft_blit::Quad(canvas.pixels(), all, src, 80.3f, 60.6f, 37, 29, 23, false, false, {});
        soft_blit::Quad(canvas.pixels(), part, src, 30.2f, 90.9f, 92, 21, -61, true, false, {200, 90, 255, 180});
        soft_blit::Quad(canvas.pixels(), all, src, 140, 20, 55, 70, 178, true, true, {255, 255, 255, 70});
        soft_blit::Copy(canvas.pixels(), part, src, 3, 50, true, false, {120, 255, 60, 200});
        soft_blit::Copy(canvas.pixels(), all, src, 100, 85, false, true, {});
        soft_blit::Fill(canvas.pixels(), part, 60, 2, 33, 17, {10, 200, 90, 130});
        soft_blit::AllowWideLanes(true);
        return canvas.px;
    };
    const std::vector<uint32_t> wide = draw(true), narrow = draw(false);
    int differing = 0;
    for (size_t i = 0; i < wide.size(); ++i) differing += wide[i] != narrow[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// Unturned copies at the picture's own size: exact pixels, mirrored as asked, cut by the clip,
// the tint applied; known rows change nothing in the result.
TEST(SoftBlitTest, CopiesMirrorClipAndTintExactly) {
    const soft_blit::Source src{kPicture, kW, kH, kW};
    const std::vector<soft_blit::Row> rows = soft_blit::Rows(src);
    for (const Turn& t : kTurns) {
        if (t.angle != 0) continue;
        SCOPED_TRACE(t.what);
        Canvas plain, known;
        const soft_blit::Clip clip{0, 0, 11, 120};  // cuts the picture's last column away
        soft_blit::Copy(plain.pixels(), clip, src, 9, 5, t.flipX, t.flipY, t.tint);
        soft_blit::Source s = src;
        s.rows = rows.data();
        soft_blit::Copy(known.pixels(), clip, s, 9, 5, t.flipX, t.flipY, t.tint);
        EXPECT_EQ(plain.px, known.px);
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < kW; ++i) {
                const int x = 9 + (t.flipX ? kW - 1 - i : i), y = 5 + (t.flipY ? kH - 1 - j : j);
                const uint32_t want = x < 11 ? Blended(kPicture[j * kW + i], t.tint) : kBackground;
                ExpectNear(plain.at(x, y), want, "pixel " + std::to_string(i) + "," + std::to_string(j), 1);
            }
        EXPECT_EQ(plain.at(8, 5), kBackground);
        EXPECT_EQ(plain.at(9, 4), kBackground);
    }
}

// Rows: transparent ends left out, the longest opaque run found.
TEST(SoftBlitTest, RowsFindTheTransparentEndsAndTheOpaqueRun) {
    const uint32_t px[8 * 3] = {
        0, 0x80FFFFFFu, 0xFF000000u, 0xFF000000u, 0x10000000u, 0xFF000000u, 0, 0,  // a run of two
        0, 0, 0, 0, 0, 0, 0, 0,                                                     // empty
        0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0x01000000u,
    };
    const std::vector<soft_blit::Row> rows = soft_blit::Rows({px, 8, 3, 8});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].lead, 1);
    EXPECT_EQ(rows[0].trail, 6);
    EXPECT_EQ(rows[0].core0, 2);
    EXPECT_EQ(rows[0].core1, 4);
    EXPECT_EQ(rows[1].lead, rows[1].trail);
    EXPECT_EQ(rows[2].lead, 0);
    EXPECT_EQ(rows[2].trail, 8);
    EXPECT_EQ(rows[2].core0, 0);
    EXPECT_EQ(rows[2].core1, 7);
}

class SoftBlitRenderer : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        sdl = std::make_unique<SdlContext>(false);
    }
    void TearDown() override {
        Headless::TearDown();
        sdl.reset();
    }
    std::unique_ptr<SdlContext> sdl;
};

// Through the off-screen renderer: the picture as a PNG sprite, drawn stretched, turned a
// quarter, mirrored and tinted as a draw list asks; each of its pixels lands where it belongs.
// Each draw twice over, so that the kept stretched copy is drawn as well as the first stretch.
TEST_F(SoftBlitRenderer, SpritesAreTurnedMirroredAndTintedAboutTheirCentre) {
    test::TempDir dir;
    const std::string file = (dir.path() / "picture.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(kPicture), kW, kH, 32, kW * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    Sprite sprite;
    sprite.id = 4000;
    sprite.name = "test/picture";
    sprite.file = file;
    sprite.pixelSize = {kW, kH};
    auto r = SdlRenderer::OffScreen();
    ASSERT_NE(r, nullptr);
    const Color background{32 / 255.0f, 32 / 255.0f, 32 / 255.0f, 1};
    for (const Turn& t : kTurns) {
        SCOPED_TRACE(t.what);
        DrawList list;
        DrawList::Command& c = list.Add(DrawList::Command::Kind::Sprite);
        c.sprite = &sprite;
        c.center = {400.5f, 300.5f};
        c.size = {kW * kBlock, kH * kBlock};
        c.angle = t.angle;
        c.flipX = t.flipX;
        c.flipY = t.flipY;
        c.color = {t.tint.r / 255.0f, t.tint.g / 255.0f, t.tint.b / 255.0f, t.tint.a / 255.0f};
        for (int frame = 0; frame < 3; ++frame) {
            r->Draw(list, background);
            const SDL_Surface* out = r->surface();
            for (int j = 0; j < kH; ++j)
                for (int i = 0; i < kW; ++i) {
                    int x, y;
                    Expected(i, j, c.center.x, c.center.y, t.angle, t.flipX, t.flipY, x, y);
                    const uint32_t got =
                        static_cast<const uint32_t*>(out->pixels)[static_cast<size_t>(y) * (out->pitch / 4) + x];
                    // A stretch blurs the blocks' edges, not their middles.
                    ExpectNear(got, Blended(kPicture[j * kW + i], t.tint),
                               "frame " + std::to_string(frame) + " pixel " + std::to_string(i) + "," +
                                   std::to_string(j));
                }
        }
    }
    EXPECT_GE(r->stretchedCount(), 1u);
}

}  // namespace
}  // namespace grim
