#pragma once

#include <cstdint>
#include <vector>

namespace grim {

// Drawing of 32-bit ARGB pixels (straight, not premultiplied alpha) onto a 32-bit ARGB target
// with the usual "over" blending and a colour and alpha tint: with the source's colour
// multiplied by the tint (c * t / 255) and a = its alpha * the tint's alpha / 255,
//   dst.rgb = src.rgb * a + dst.rgb * (1 - a),   dst.a = a + dst.a * (1 - a).
// The off-screen renderer draws its sprites with these instead of SDL's software renderer,
// which rotates by building a turned copy in every draw.
namespace soft_blit {

// A block of pixels: `pitch` is in pixels, not bytes.
struct Pixels {
    uint32_t* data = nullptr;
    int w = 0, h = 0, pitch = 0;
};

// What one row of a source holds: pixels not fully transparent in [lead, trail) (empty rows
// have lead == trail), fully opaque ones in [core0, core1) (the longest such run). Drawing
// leaves out what a row's transparent ends would not change and copies its opaque run
// straight when untinted; the picture is the same as without.
struct Row {
    int lead = 0, trail = 0, core0 = 0, core1 = 0;
};

// A read-only block (a sprite, or a part of one); `rows`, when given, has one Row for each
// of its rows.
struct Source {
    const uint32_t* data = nullptr;
    int w = 0, h = 0, pitch = 0;
    const Row* rows = nullptr;
};

// The Row of each row of `src`.
std::vector<Row> Rows(const Source& src);

// Integer clip rectangle in target pixels, [x0, x1) x [y0, y1).
struct Clip {
    int x0, y0, x1, y1;
};

struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// `src` at its own size with its top-left corner at (x, y), mirrored left to right and/or
// top to bottom when asked.
void Copy(Pixels dst, Clip clip, const Source& src, int x, int y, bool flipX, bool flipY, Tint tint);

// A rectangle of one colour (the tint).
void Fill(Pixels dst, Clip clip, int x, int y, int w, int h, Tint tint);

// `src` stretched over a w x h rectangle centred at (cx, cy), mirrored (within the rectangle)
// when asked, then turned by `angleDeg` clockwise on screen about its centre. Each target
// pixel whose centre falls inside the turned rectangle takes the source bilinearly sampled
// at the point that maps onto that centre (edge pixels repeat outwards by half a pixel).
void Quad(Pixels dst, Clip clip, const Source& src, float cx, float cy, float w, float h,
          float angleDeg, bool flipX, bool flipY, Tint tint);

// Off: the eight-lane code is left unused even where the processor has it (tests compare
// the two ways). On by default.
void AllowWideLanes(bool on);

}  // namespace soft_blit
}  // namespace grim
