// An sRGB colour with alpha, and the few operations the artwork needs to derive shades.
#pragma once

#include <cstdint>
#include <string>

namespace grim::art {

class Color {
  public:
    constexpr Color() = default;
    constexpr Color(int r, int g, int b, double a = 1.0) : r_(r), g_(g), b_(b), a_(a) {}

    // "#rrggbb" or "#rgb"; anything unreadable gives magenta so mistakes are visible.
    static Color Hex(const char* text);
    // Hue in degrees, saturation and value 0..1.
    static Color Hsv(double h, double s, double v);

    int R() const { return r_; }
    int G() const { return g_; }
    int B() const { return b_; }
    double A() const { return a_; }

    Color Mix(Color other, double t) const;
    Color Darker(double amount) const { return Mix(Color(0, 0, 0, a_), amount); }
    Color Lighter(double amount) const { return Mix(Color(255, 255, 255, a_), amount); }
    Color WithAlpha(double a) const { return Color(r_, g_, b_, a); }
    // Rotates the hue, keeping saturation and value.
    Color HueShift(double degrees) const;

    // "#rrggbb"; alpha is written separately as an opacity attribute.
    std::string Css() const;

  private:
    int r_ = 0;
    int g_ = 0;
    int b_ = 0;
    double a_ = 1.0;
};

// Short form of Color::Hex for the colour tables of the pictures.
inline Color H(const char* hex) {
    return Color::Hex(hex);
}

}  // namespace grim::art
