#include "race_art.hpp"

#include <cmath>

#include "painter.hpp"
#include "palette.hpp"

namespace grim::art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// A bullseye on a wooden post: 100 x 160 px, the disc's centre 100 px above the foot.
SvgDocument Target() {
    SvgDocument doc(100, 160);
    Painter p(doc);
    p.Shape(Polygon::Rect(44, 60, 12, 98), palette::kWood, ShadeSide::Right);
    p.Shape(Polygon::Ellipse(50, 154, 26, 5), palette::kWood.Darker(0.3), ShadeSide::Bottom);
    const Color rings[4] = {H("#e8e2d4"), H("#c8342a"), H("#e8e2d4"), H("#c8342a")};
    for (int i = 0; i < 4; ++i) {
        const double r = 44.0 - 11.0 * i;
        p.Shape(Polygon::Circle(50, 60, r, 32), rings[i], ShadeSide::Bottom, i == 0 ? 0.25 : 0.0);
    }
    p.Dot({50, 60}, 5, H("#f2d04a"), true);
    p.Shine(Polygon::Circle(50, 60, 44, 32), 0.2);
    return doc;
}

// A four-bladed sign that spins on its hub when something brushes it: 120 x 120 px.
SvgDocument Spinner() {
    SvgDocument doc(120, 120);
    Painter p(doc);
    const Color blades[4] = {H("#f2b632"), H("#3aa0d8"), H("#e8553a"), H("#5aba4a")};
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        auto at = [&](double r, double da) {
            return Vec2{60 + r * std::cos(a + da), 60 + r * std::sin(a + da)};
        };
        p.Shape(Polygon({at(6, -0.6), at(54, -0.18), at(54, 0.32), at(10, 0.7)}), blades[i],
                ShadeSide::Bottom, 0.25);
    }
    p.Dot({60, 60}, 9, H("#5a4a3a"), true);
    return doc;
}

// The post a spinner turns on: 30 x 170 px, the hub 160 px above the foot.
SvgDocument Post() {
    SvgDocument doc(30, 170);
    Painter p(doc);
    p.Shape(Polygon::Rect(10, 8, 10, 158), H("#7a6a5a"), ShadeSide::Right);
    p.Dot({15, 10}, 6, H("#b8a890"), true);
    return doc;
}

// The timer's stopwatch: 96 x 96 px.
SvgDocument Clock() {
    SvgDocument doc(96, 96);
    Painter p(doc);
    p.Shape(Polygon::Rect(40, 4, 16, 12), H("#c8c0b0"), ShadeSide::Right);
    p.Shape(Polygon::Circle(48, 54, 38, 32), H("#f2d04a"), ShadeSide::Bottom, 0.3);
    p.Shape(Polygon::Circle(48, 54, 29, 32), H("#f8f4ea"), ShadeSide::None);
    p.Line({{48, 54}, {48, 32}}, palette::kOutline, 5);
    p.Line({{48, 54}, {62, 62}}, palette::kOutline, 4);
    p.Dot({48, 54}, 4, H("#c8342a"));
    return doc;
}
}  // namespace

void RaceArt::Generate(AssetCatalogue& catalogue) const {
    catalogue.AddSprite("Props/Race", Target(), {"target", {50, 160}, {{"centre", {50, 60}}}, ""});
    catalogue.AddCentred("Props/Race", Spinner(), "spinner");
    catalogue.AddSprite("Props/Race", Post(), {"post", {15, 170}, {{"hub", {15, 10}}}, ""});
    catalogue.AddCentred("UI/Race", Clock(), "clock");
}

}  // namespace grim::art
