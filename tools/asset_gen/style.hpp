// Fill and stroke of one SVG shape. The artwork is flat: a fill, a dark outline, rounded joins.
#pragma once

#include "paint.hpp"

namespace grim::art {

struct Style {
    Paint fill;
    Paint stroke;
    double strokeWidth = 0;
    double opacity = 1.0;
    bool roundJoins = true;
    bool evenOdd = false;  // holes in compound paths (glasses, rings)

    static Style Fill(Paint p) {
        Style s;
        s.fill = p;
        return s;
    }
    static Style Outlined(Paint fill, Paint stroke, double width) {
        Style s;
        s.fill = fill;
        s.stroke = stroke;
        s.strokeWidth = width;
        return s;
    }
    static Style Stroke(Paint stroke, double width) {
        Style s;
        s.stroke = stroke;
        s.strokeWidth = width;
        return s;
    }
    Style WithOpacity(double o) const {
        Style s = *this;
        s.opacity = o;
        return s;
    }
    Style EvenOdd() const {
        Style s = *this;
        s.evenOdd = true;
        return s;
    }
};

}  // namespace grim::art
