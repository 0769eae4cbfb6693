#include "platform/sdl/soft_blit.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif
namespace grim::soft_blit {

namespace {

#define GRIM_INLINE inline __attribute__((always_inline))

// x / 255 rounded down, exact for 0 <= x < 65535 (products of two bytes).
GRIM_INLINE uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One source pixel over one target pixel, tinted: each channel (the alpha taken as 255) is
// tinted, c' = c * t / 255, then mixed, (c' * a + d * (255 - a)) / 255, with a = the tinted
// alpha. The SSE2 rows below compute the very same numbers four pixels at a time.
GRIM_INLINE uint32_t Over(uint32_t s, uint32_t d, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta) {
    const uint32_t a = Div255((s >> 24) * ta);
    const uint32_t na = 255 - a;
    const uint32_t r = Div255(Div255(((s >> 16) & 255) * tr) * a + ((d >> 16) & 255) * na);
    const uint32_t g = Div255(Div255(((s >> 8) & 255) * tg) * a + ((d >> 8) & 255) * na);
    const uint32_t b = Div255(Div255((s & 255) * tb) * a + (d & 255) * na);
    const uint32_t da = Div255(255 * a + (d >> 24) * na);
    return (da << 24) | (r << 16) | (g << 8) | b;
}

#ifdef __SSE2__
GRIM_INLINE __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define GRIM_AVX2 1
bool wideLanesAllowed = true;
bool HasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && wideLanesAllowed;
}

// Div255x8 for sixteen numbers.
__attribute__((target("avx2"), always_inline)) inline __m256i Div255x16(__m256i x) {
    const __m256i one = _mm256_set1_epi16(1);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)), 8);
}

// Over below for eight pixels, with the tint's channels in memory order (b, g, r, a) in each
// 64 bits: the same numbers.
__attribute__((target("avx2"), always_inline)) inline __m256i OverEight(__m256i sp, __m256i dp, __m256i tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha255 = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i k255 = _mm256_set1_epi16(255);
    __m256i out[2];
    for (int half = 0; half < 2; ++half) {
        const __m256i sc = half ? _mm256_unpackhi_epi8(sp, zero) : _mm256_unpacklo_epi8(sp, zero);
        const __m256i dc = half ? _mm256_unpackhi_epi8(dp, zero) : _mm256_unpacklo_epi8(dp, zero);
        const __m256i tinted = Div255x16(_mm256_mullo_epi16(sc, tint));
        const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(tinted, 0xFF), 0xFF);
        const __m256i c = _mm256_or_si256(tinted, alpha255);
        out[half] = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(c, a), _mm256_mullo_epi16(dc, _mm256_sub_epi16(k255, a))));
    }
    return _mm256_packus_epi16(out[0], out[1]);
}

__attribute__((target("avx2"), always_inline)) inline __m256i TintEight(Tint t) {
    return _mm256_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
}

// The lanes of a group of eight at i that are below n.
__attribute__((target("avx2"), always_inline)) inline __m256i LanesBelow(int i, int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Eight pixels at a time where the processor has AVX2: the same numbers as below. The last
// n % 8 are done as a group too, loaded and stored under a mask (the source's left-out lanes
// read as transparent). Returns n.
__attribute__((target("avx2"))) int BlendRowAvx2(uint32_t* __restrict d, const uint32_t* __restrict s, int n,
                                                 Tint t) {
    const __m256i tint = TintEight(t);
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int i = 0; i < n; i += 8) {
        const bool whole = i + 8 <= n;
        const __m256i mask = LanesBelow(i, n);
        const __m256i sp = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i))
                                 : _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
        if (_mm256_testz_si256(sp, alphas)) continue;  // all eight transparent
        const __m256i dp = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i))
                                 : _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
        const __m256i px = OverEight(sp, dp, tint);
        if (whole)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), px);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, px);
    }
    return n;
}
#endif

// n source pixels over n target pixels.
void BlendRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n, Tint t) {
    const uint32_t tr = t.r, tg = t.g, tb = t.b, ta = t.a;
    int i = 0;
#ifdef GRIM_AVX2
    if (HasAvx2()) i = BlendRowAvx2(d, s, n, t);
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // Channels in memory order: b, g, r, a.
    const __m128i tint = _mm_set_epi16(static_cast<short>(ta), static_cast<short>(tr), static_cast<short>(tg),
                                       static_cast<short>(tb), static_cast<short>(ta), static_cast<short>(tr),
                                       static_cast<short>(tg), static_cast<short>(tb));
    const __m128i alpha255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i k255 = _mm_set1_epi16(255);
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphas), zero)) == 0xFFFF) continue;
        const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i out[2];
        for (int half = 0; half < 2; ++half) {
            const __m128i sc = half ? _mm_unpackhi_epi8(sp, zero) : _mm_unpacklo_epi8(sp, zero);
            const __m128i dc = half ? _mm_unpackhi_epi8(dp, zero) : _mm_unpacklo_epi8(dp, zero);
            const __m128i tinted = Div255x8(_mm_mullo_epi16(sc, tint));
            const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
            const __m128i c = _mm_or_si128(tinted, alpha255);
            const __m128i mixed = _mm_add_epi16(_mm_mullo_epi16(c, a), _mm_mullo_epi16(dc, _mm_sub_epi16(k255, a)));
            out[half] = Div255x8(mixed);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(out[0], out[1]));
    }
#endif
    for (; i < n; ++i) d[i] = Over(s[i], d[i], tr, tg, tb, ta);
}

// Rows are drawn in chunks through a buffer of this many pixels.
constexpr int kChunk = 256;

// Two pixels mixed, `f` (0..256) of the way from a to b, two channels at a time.
GRIM_INLINE uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t nf = 256 - f;
    const uint32_t rb = (((a & 0x00FF00FFu) * nf + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * nf + ((b >> 8) & 0x00FF00FFu) * f)) & 0xFF00FF00u;
    return rb | ag;
}

#ifdef __SSE2__
// The four pixels at p, p + 1, p + pitch, p + pitch + 1 mixed, fu / 256 of the way to the
// right and fv / 256 of the way down: down first, then across, each rounded down.
GRIM_INLINE uint32_t Bilinear(const uint32_t* p, int pitch, int fu, int fv) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch));
    // Per channel a (top, bottom) pair of 16-bit numbers: the left pixels', then the right's.
    const __m128i pairs = _mm_unpacklo_epi8(top, bottom);
    const __m128i wv = _mm_shuffle_epi32(_mm_cvtsi32_si128((fv << 16) | (256 - fv)), 0);
    const __m128i left = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(pairs, zero), wv), 8);
    const __m128i right = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi8(pairs, zero), wv), 8);
    const __m128i both = _mm_packs_epi32(left, right);
    const __m128i across = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));  // (left, right) pairs
    const __m128i wu = _mm_shuffle_epi32(_mm_cvtsi32_si128((fu << 16) | (256 - fu)), 0);
    const __m128i px = _mm_srli_epi32(_mm_madd_epi16(across, wu), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(px, zero), zero)));
}
#endif

#ifdef GRIM_AVX2
// The two pixels at from + at[k], for k = 0 .. 3 in that order.
__attribute__((target("avx2"), always_inline)) inline __m256i Pairs(const uint32_t* from, const int* at) {
    auto two = [from](int k) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + k)); };
    const __m128i lo = _mm_unpacklo_epi64(two(at[0]), two(at[1]));
    const __m128i hi = _mm_unpacklo_epi64(two(at[2]), two(at[3]));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

// a + (b - a) * w / 256 per 16-bit channel, rounded down (w in 0 .. 256, the channels bytes).
__attribute__((target("avx2"), always_inline)) inline __m256i Lerp(__m256i a, __m256i b, __m256i w) {
    const __m256i k256 = _mm256_set1_epi16(256);
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, _mm256_sub_epi16(k256, w)), _mm256_mullo_epi16(b, w));
    return _mm256_srli_epi16(sum, 8);
}

// Four pixels bilinearly mixed from their top pairs (left, right) and bottom pairs (two pixels
// to each 128-bit half), with fractions fu, fv (each in both 16-bit halves of its pixel's 32
// bits) picked for them by the permutations: down, per channel (each sum at most 255 * 256,
// exact in unsigned 16 bits), pixels 0 and 2 by down0, 1 and 3 by down1, then across, 0 and 1
// (2 and 3) by across. Sixteen-bit channels, pixels 0 1 | 2 3.
__attribute__((target("avx2"), always_inline)) inline __m256i MixFour(__m256i top, __m256i bottom, __m256i fu,
                                                                      __m256i fv, __m256i down0, __m256i down1,
                                                                      __m256i across) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i even = Lerp(_mm256_unpacklo_epi8(top, zero), _mm256_unpacklo_epi8(bottom, zero),
                             _mm256_permutevar8x32_epi32(fv, down0));
    const __m256i odd = Lerp(_mm256_unpackhi_epi8(top, zero), _mm256_unpackhi_epi8(bottom, zero),
                            _mm256_permutevar8x32_epi32(fv, down1));
    return Lerp(_mm256_unpacklo_epi64(even, odd), _mm256_unpackhi_epi64(even, odd),
               _mm256_permutevar8x32_epi32(fu, across));
}

// SampleRow below and then BlendRow onto the n target pixels at d, eight pixels at a time
// where the processor has AVX2, for a source at least 2 x 2: the same numbers, each pixel's
// place kept inside as near the edges there. Groups whose pixels all come from fully
// transparent ones are left out, and untinted groups from fully opaque ones are stored as
// sampled (blending would not change them); the last n % 8 are stored under a mask.
__attribute__((target("avx2"))) void QuadRowAvx2(uint32_t* __restrict d, int n, int32_t u, int32_t v, int32_t dU,
                                                 int32_t dV, const Source& src, Tint t) {
    const __m256i tint = TintEight(t);
    const bool straight = t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255;
    // Stepped with wrapping adds; the pixels past n are kept inside like the others.
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i U = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dU)));
    __m256i V = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dV)));
    const __m256i stepU = _mm256_slli_epi32(_mm256_set1_epi32(dU), 3);
    const __m256i stepV = _mm256_slli_epi32(_mm256_set1_epi32(dV), 3);
    const __m256i uMax = _mm256_set1_epi32((src.w - 1) << 16), vMax = _mm256_set1_epi32((src.h - 1) << 16);
    const __m256i iuMax = _mm256_set1_epi32(src.w - 2), ivMax = _mm256_set1_epi32(src.h - 2);
    const __m256i rowStep = _mm256_set1_epi32(src.pitch);
    const __m256i both = _mm256_set1_epi32(0x10001);
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i zero = _mm256_setzero_si256();
    // Which pixel's fractions go where: the vertical mix takes one pixel from each 128-bit
    // half (0 and 2, 1 and 3, ...), the horizontal one two (0, 1 and 2, 3, ...).
    const __m256i down[4] = {_mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2), _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3),
                             _mm256_setr_epi32(4, 4, 4, 4, 6, 6, 6, 6), _mm256_setr_epi32(5, 5, 5, 5, 7, 7, 7, 7)};
    const __m256i across[2] = {_mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3), _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7)};
    const uint32_t* data = src.data;
    const uint32_t* below = data + src.pitch;
    for (int i = 0; i < n; i += 8, U = _mm256_add_epi32(U, stepU), V = _mm256_add_epi32(V, stepV)) {
        // The top-left of the four pixels kept inside, so that all four are there, and the
        // fractions (0..256) towards the right and bottom ones.
        const __m256i cu = _mm256_min_epi32(_mm256_max_epi32(U, zero), uMax);
        const __m256i cv = _mm256_min_epi32(_mm256_max_epi32(V, zero), vMax);
        const __m256i iu = _mm256_min_epi32(_mm256_srai_epi32(cu, 16), iuMax);
        const __m256i iv = _mm256_min_epi32(_mm256_srai_epi32(cv, 16), ivMax);
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_add_epi32(_mm256_mullo_epi32(iv, rowStep), iu));
        // Each pixel's top pair (left, right) and bottom pair, four pixels to a register.
        const __m256i top0 = Pairs(data, at), top1 = Pairs(data, at + 4);
        const __m256i bottom0 = Pairs(below, at), bottom1 = Pairs(below, at + 4);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(top0, top1), _mm256_or_si256(bottom0, bottom1));
        if (_mm256_testz_si256(any, alphas)) continue;
        const __m256i all = _mm256_and_si256(_mm256_and_si256(top0, top1), _mm256_and_si256(bottom0, bottom1));
        const bool opaque = straight && _mm256_testc_si256(all, alphas);
        // Each pixel's fractions in both 16-bit halves of its 32 bits.
        const __m256i ru = _mm256_sub_epi32(cu, _mm256_slli_epi32(iu, 16));
        const __m256i rv = _mm256_sub_epi32(cv, _mm256_slli_epi32(iv, 16));
        const __m256i fu = _mm256_mullo_epi32(_mm256_srli_epi32(ru, 8), both);
        const __m256i fv = _mm256_mullo_epi32(_mm256_srli_epi32(rv, 8), both);
        const __m256i first = MixFour(top0, bottom0, fu, fv, down[0], down[1], across[0]);
        const __m256i second = MixFour(top1, bottom1, fu, fv, down[2], down[3], across[1]);
        // Packed as 0 1 4 5 | 2 3 6 7, put back in order.
        const __m256i sp = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0xD8);
        if (i + 8 <= n) {
            auto* at8 = reinterpret_cast<__m256i*>(d + i);
            _mm256_storeu_si256(at8, opaque ? sp : OverEight(sp, _mm256_loadu_si256(at8), tint));
        } else {
            const __m256i mask = LanesBelow(i, n);
            auto* at8 = reinterpret_cast<int*>(d + i);
            _mm256_maskstore_epi32(at8, mask, opaque ? sp : OverEight(sp, _mm256_maskload_epi32(at8, mask), tint));
        }
    }
}
#endif

// Narrows [first, last) to the i with lo <= start + i * step <= hi: estimated in floating
// point, then made exact.
// `inv` is 1 / step.
GRIM_INLINE void Inside(int64_t start, int64_t step, double inv, int64_t lo, int64_t hi, int& first, int& last) {
    if (step == 0) {
        if (start < lo || start > hi) last = first;
        return;
    }
    auto in = [&](int64_t i) {
        const int64_t x = start + i * step;
        return x >= lo && x <= hi;
    };
    const double ta = static_cast<double>(lo - start) * inv, tb = static_cast<double>(hi - start) * inv;
    const double from = std::max(static_cast<double>(first), std::min(ta, tb));
    const double to = std::min(static_cast<double>(last), std::max(ta, tb) + 1);
    if (!(from < to)) {
        last = first;
        return;
    }
    int64_t a = static_cast<int64_t>(from), b = static_cast<int64_t>(to);
    // The estimate is off by a step at most, either way.
    while (a > first && in(a - 1)) --a;
    while (a < b && !in(a)) ++a;
    while (b < last && in(b)) ++b;
    while (b > a && !in(b - 1)) --b;
    first = static_cast<int>(a);
    last = static_cast<int>(b);
}

// n pixels sampled bilinearly along a line of the source, from (U, V) in steps of (dU, dV)
// (16.16 fixed point, pixel centres at whole numbers); advances U and V. Outside the source's
// pixel centres its edge pixels repeat.
struct Step {
    int32_t dU, dV;
    double invU, invV;  // 1 / dU, 1 / dV (0 for 0)
};

void SampleRow(uint32_t* __restrict out, int n, int32_t& U, int32_t& V, const Step& step, const Source& src) {
    const int32_t dU = step.dU, dV = step.dV;
    const int sw = src.w, sh = src.h, pitch = src.pitch;
    const uint32_t* __restrict data = src.data;
    int32_t u = U, v = V;
#ifdef __SSE2__
    if (sw >= 2 && sh >= 2) {
        // Near the edges the left and top of the four pixels are kept inside, so that all four
        // are there, and the fractions (0..256) say how far to go towards the right and bottom
        // ones; in between (most of a span) nothing needs keeping inside.
        const int32_t uMax = (sw - 1) << 16, vMax = (sh - 1) << 16;
        auto edge = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                const auto cu = static_cast<int32_t>(std::clamp<int64_t>(u + int64_t{dU} * i, 0, uMax));
                const auto cv = static_cast<int32_t>(std::clamp<int64_t>(v + int64_t{dV} * i, 0, vMax));
                const int iu = std::min(cu >> 16, sw - 2), iv = std::min(cv >> 16, sh - 2);
                out[i] = Bilinear(data + iv * pitch + iu, pitch, (cu - (iu << 16)) >> 8, (cv - (iv << 16)) >> 8);
            }
        };
        int first = 0, last = n;
        Inside(u, dU, step.invU, 0, uMax - 1, first, last);
        Inside(v, dV, step.invV, 0, vMax - 1, first, last);
        first = std::clamp(first, 0, n);
        last = std::clamp(last, first, n);
        edge(0, first);
        int32_t iu = u + dU * first, iv = v + dV * first;
        for (int i = first; i < last; ++i, iu += dU, iv += dV)
            out[i] = Bilinear(data + (iv >> 16) * pitch + (iu >> 16), pitch, (iu >> 8) & 255, (iv >> 8) & 255);
        edge(last, n);
        U = u + dU * n;
        V = v + dV * n;
        return;
    }
#endif
    for (int i = 0; i < n; ++i, u += dU, v += dV) {
        const int iu = u >> 16, iv = v >> 16;
        const uint32_t fu = (static_cast<uint32_t>(u) >> 8) & 255, fv = (static_cast<uint32_t>(v) >> 8) & 255;
        const int u0 = std::clamp(iu, 0, sw - 1), u1 = std::clamp(iu + 1, 0, sw - 1);
        const int v0 = std::clamp(iv, 0, sh - 1), v1 = std::clamp(iv + 1, 0, sh - 1);
        const uint32_t* r0 = data + v0 * pitch;
        const uint32_t* r1 = data + v1 * pitch;
        out[i] = Mix(Mix(r0[u0], r0[u1], fu), Mix(r1[u0], r1[u1], fu), fv);
    }
    U = u;
    V = v;
}

Clip Within(Pixels dst, Clip c) {
    return {std::max(c.x0, 0), std::max(c.y0, 0), std::min(c.x1, dst.w), std::min(c.y1, dst.h)};
}

}  // namespace

std::vector<Row> Rows(const Source& src) {
    std::vector<Row> rows(static_cast<size_t>(std::max(0, src.h)));
    for (int y = 0; y < src.h; ++y) {
        const uint32_t* p = src.data + static_cast<std::ptrdiff_t>(y) * src.pitch;
        Row& r = rows[static_cast<size_t>(y)];
        int lead = 0, trail = src.w;
        while (lead < trail && (p[lead] >> 24) == 0) ++lead;
        while (trail > lead && (p[trail - 1] >> 24) == 0) --trail;
        r.lead = lead;
        r.trail = trail;
        r.core0 = r.core1 = lead;
        for (int x = lead; x < trail;) {
            if ((p[x] >> 24) != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < trail && (p[x] >> 24) == 255) ++x;
            if (x - start > r.core1 - r.core0) {
                r.core0 = start;
                r.core1 = x;
            }
        }
    }
    return rows;
}

void Copy(Pixels dst, Clip clip, const Source& src, int x, int y, bool flipX, bool flipY, Tint tint) {
    if (tint.a == 0) return;
    const Clip c = Within(dst, clip);
    const int x0 = std::max(x, c.x0), x1 = std::min(x + src.w, c.x1);
    const int y0 = std::max(y, c.y0), y1 = std::min(y + src.h, c.y1);
    if (x0 >= x1 || y0 >= y1) return;
    for (int ty = y0; ty < y1; ++ty) {
        const int sy = flipY ? src.h - 1 - (ty - y) : ty - y;
        const uint32_t* srow = src.data + static_cast<std::ptrdiff_t>(sy) * src.pitch;
        uint32_t* drow = dst.data + static_cast<std::ptrdiff_t>(ty) * dst.pitch + x0;
        if (!flipX && src.rows) {
            // In source columns: what is drawn, its part that changes anything, its opaque run.
            const Row& r = src.rows[sy];
            const int a = std::max(x0 - x, r.lead), b = std::min(x1 - x, r.trail);
            if (a >= b) continue;
            uint32_t* d = drow - x0 + x;
            const bool straight = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
            const int c0 = straight ? std::clamp(r.core0, a, b) : b, c1 = straight ? std::clamp(r.core1, c0, b) : b;
            BlendRow(d + a, srow + a, c0 - a, tint);
            std::copy(srow + c0, srow + c1, d + c0);
            BlendRow(d + c1, srow + c1, b - c1, tint);
            continue;
        }
        if (!flipX) {
            BlendRow(drow, srow + (x0 - x), x1 - x0, tint);
            continue;
        }
        const uint32_t* from = srow + (src.w - 1 - (x0 - x));
        uint32_t buf[kChunk];
        for (int done = 0; done < x1 - x0; done += kChunk) {
            const int n = std::min(kChunk, x1 - x0 - done);
            for (int i = 0; i < n; ++i) buf[i] = from[-done - i];
            BlendRow(drow + done, buf, n, tint);
        }
    }
}

void Fill(Pixels dst, Clip clip, int x, int y, int w, int h, Tint tint) {
    if (tint.a == 0) return;
    const Clip c = Within(dst, clip);
    const int x0 = std::max(x, c.x0), x1 = std::min(x + w, c.x1);
    const int y0 = std::max(y, c.y0), y1 = std::min(y + h, c.y1);
    if (x0 >= x1 || y0 >= y1) return;
    uint32_t white[kChunk];
    std::fill_n(white, kChunk, 0xFFFFFFFFu);
    for (int ty = y0; ty < y1; ++ty) {
        uint32_t* d = dst.data + static_cast<std::ptrdiff_t>(ty) * dst.pitch;
        for (int tx = x0; tx < x1; tx += kChunk) BlendRow(d + tx, white, std::min(kChunk, x1 - tx), tint);
    }
}

void Quad(Pixels dst, Clip clip, const Source& src, float cx, float cy, float w, float h,
          float angleDeg, bool flipX, bool flipY, Tint tint) {
    if (tint.a == 0 || src.w <= 0 || src.h <= 0 || !(w > 0) || !(h > 0)) return;
    const Clip c = Within(dst, clip);
    if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
    // Target point -> source point: u = u00 + dudx * x + dudy * y (likewise v), for the
    // centre of target pixel (x, y), with the source's pixel (i, j) covering [i, i + 1).
    const double rad = static_cast<double>(angleDeg) * (M_PI / 180.0);
    const double cs = std::cos(rad), sn = std::sin(rad);
    const double ku = (flipX ? -1.0 : 1.0) * src.w / w, kv = (flipY ? -1.0 : 1.0) * src.h / h;
    const double dudx = ku * cs, dudy = ku * sn, dvdx = -kv * sn, dvdy = kv * cs;
    const double ox = 0.5 - cx, oy = 0.5 - cy;
    const double u00 = ku * (ox * cs + oy * sn) + src.w / 2.0;
    const double v00 = kv * (-ox * sn + oy * cs) + src.h / 2.0;
    // The rows the turned rectangle covers.
    const double ey = (std::abs(sn) * w + std::abs(cs) * h) / 2;
    const int y0 = std::max(c.y0, static_cast<int>(std::floor(cy - ey)));
    const int y1 = std::min(c.y1, static_cast<int>(std::ceil(cy + ey)) + 1);
    const double kXMin = c.x0, kXMax = c.x1;
    const int sw = src.w, sh = src.h;
    // Only where the source is not transparent (and a pixel around it) can a draw change
    // anything; the span is cut to that box.
    double uLo = 0, uHi = sw, vLo = 0, vHi = sh;
    if (src.rows) {
        int l = sw, t = 0, top = sh, bottom = 0;
        for (int j = 0; j < sh; ++j) {
            const Row& r = src.rows[j];
            if (r.lead >= r.trail) continue;
            l = std::min(l, r.lead);
            t = std::max(t, r.trail);
            top = std::min(top, j);
            bottom = j + 1;
        }
        if (l >= t) return;
        uLo = std::max(0, l - 1);
        uHi = std::min(sw, t + 1);
        vLo = std::max(0, top - 1);
        vHi = std::min(sh, bottom + 1);
    }
    const int32_t dU = static_cast<int32_t>(std::lround(dudx * 65536)),
                  dV = static_cast<int32_t>(std::lround(dvdx * 65536));
    const Step step{dU, dV, dU ? 1.0 / dU : 0, dV ? 1.0 / dV : 0};
    const bool uFlat = std::abs(dudx) < 1e-12, vFlat = std::abs(dvdx) < 1e-12;
    const double uInv = uFlat ? 0 : 1 / dudx, vInv = vFlat ? 0 : 1 / dvdx;
    // Rounded to the nearest whole number (halves up); no library calls in the row loop.
    auto round = [](double x) {
        const double f = x + 0.5;
        const auto i = static_cast<int64_t>(f);
        return i - (f < static_cast<double>(i));
    };
#ifdef GRIM_AVX2
    const bool avx2 = sw >= 2 && sh >= 2 && HasAvx2();
#endif
    for (int y = y0; y < y1; ++y) {
        const double ur = u00 + dudy * y, vr = v00 + dvdy * y;
        // The span of x with uLo <= u < uHi and vLo <= v < vHi.
        double lo = kXMin, hi = kXMax;
        auto within = [&](double start, bool flat, double inv, double from, double to) {
            if (flat) {
                if (start < from || start >= to) hi = lo;
                return;
            }
            const double t1 = (from - start) * inv, t2 = (to - start) * inv;
            lo = std::max(lo, std::min(t1, t2));
            hi = std::min(hi, std::max(t1, t2));
        };
        within(ur, uFlat, uInv, uLo, uHi);
        within(vr, vFlat, vInv, vLo, vHi);
        if (!(hi > lo)) continue;
        // Both at least kXMin >= 0 here: rounded up by truncating.
        const int loI = static_cast<int>(lo), hiI = static_cast<int>(hi);
        const int xs = std::max(c.x0, loI + (loI < lo));
        const int xe = std::min(c.x1, hiI + (hiI < hi));
        if (xs >= xe) continue;
        // Bilinear sampling looks at the four pixel centres around u - 0.5, v - 0.5. Stepped
        // from the row's start at x = 0, so that a pixel's sample does not depend on the span.
        int32_t U = static_cast<int32_t>(round((ur - 0.5) * 65536) + int64_t{dU} * xs);
        int32_t V = static_cast<int32_t>(round((vr - 0.5) * 65536) + int64_t{dV} * xs);
        uint32_t* d = dst.data + static_cast<std::ptrdiff_t>(y) * dst.pitch;
#ifdef GRIM_AVX2
        if (avx2) {
            QuadRowAvx2(d + xs, xe - xs, U, V, dU, dV, src, tint);
            continue;
        }
#endif
        uint32_t buf[kChunk];
        for (int x = xs; x < xe; x += kChunk) {
            const int n = std::min(kChunk, xe - x);
            SampleRow(buf, n, U, V, step, src);
            BlendRow(d + x, buf, n, tint);
        }
    }
}

void AllowWideLanes(bool on) {
#ifdef GRIM_AVX2
    wideLanesAllowed = on;
#else
    (void)on;
#endif
}

}  // namespace grim::soft_blit
