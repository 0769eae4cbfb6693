/*
 * Turns hex text and HSV values into colours, blends them, rotates their hue and writes them back
 * as hex text. Hsv and Mix both finish in Clamp255, so their channels are rounded whole numbers in
 * 0..255. HueShift goes through Hsv and then restores alpha, which Css leaves out.
 */
#include "color.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace grim::art {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Clamp255(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

}  // namespace

Color Color::Hex(const char* text) {
    if (text == nullptr || text[0] != '#') return Color(255, 0, 255);
    const size_t n = std::strlen(text + 1);
    int d[6];
    // Reading stops at six digits so d cannot overflow; longer text still fails both length tests
    // below and gives magenta.
    for (size_t i = 0; i < n && i < 6; ++i) {
        d[i] = HexDigit(text[1 + i]);
        if (d[i] < 0) return Color(255, 0, 255);
    }
    // Multiplying by 17 doubles the digit: f is 15 and gives 255, the same as ff.
    if (n == 3) return Color(d[0] * 17, d[1] * 17, d[2] * 17);
    if (n == 6) return Color(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
    return Color(255, 0, 255);
}

Color Color::Hsv(double h, double s, double v) {
    // The second fmod brings negative hues into range, so -30 becomes 330.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0);
    const double c = v * s;
    const double x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1));
    const double m = v - c;
    double r = 0, g = 0, b = 0;
    if (h < 60) {
        r = c;
        g = x;
    } else if (h < 120) {
        r = x;
        g = c;
    } else if (h < 180) {
        g = c;
        b = x;
    } else if (h < 240) {
        g = x;
        b = c;
    } else if (h < 300) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    return Color(Clamp255((r + m) * 255), Clamp255((g + m) * 255), Clamp255((b + m) * 255));
}

Color Color::Mix(Color o, double t) const {
    t = std::clamp(t, 0.0, 1.0);
    return Color(Clamp255(r_ + (o.r_ - r_) * t), Clamp255(g_ + (o.g_ - g_) * t),
                 Clamp255(b_ + (o.b_ - b_) * t), a_ + (o.a_ - a_) * t);
}

Color Color::HueShift(double degrees) const {
    const double r = r_ / 255.0, g = g_ / 255.0, b = b_ / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double d = mx - mn;
    double h = 0;
    // A grey has no hue: h stays 0 and the division by d is skipped.
    if (d > 1e-9) {
        if (mx == r)
            h = 60 * std::fmod((g - b) / d, 6.0);
        else if (mx == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    const double s = mx <= 0 ? 0 : d / mx;
    Color out = Hsv(h + degrees, s, mx);
    out.a_ = a_;
    return out;
}

std::string Color::Css() const {
    // Holds '#', six digits and the terminator exactly, as long as the channels are within 0..255.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r_, g_, b_);
    return buf;
}

}  // namespace grim::art
