// What an SVG shape is filled or stroked with: nothing, a colour, or a gradient defined in the
// document (see SvgDocument::LinearGradient).
#pragma once

#include <string>

#include "color.hpp"

namespace grim::art {

class Paint {
  public:
    Paint() = default;                                // none
    Paint(Color c) : css_(c.Css()), alpha_(c.A()) {}  // NOLINT: colours convert on purpose
    static Paint Reference(const std::string& id) {
        Paint p;
        p.css_ = "url(#" + id + ")";
        return p;
    }

    bool None() const { return css_.empty(); }
    std::string Css() const { return None() ? "none" : css_; }
    double Alpha() const { return alpha_; }

  private:
    std::string css_;
    double alpha_ = 1.0;
};

}  // namespace grim::art
