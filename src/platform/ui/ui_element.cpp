/*
 * Supplies the channel-by-channel colour product with which UiEvents combines tints.
 */
#include "platform/ui/ui_element.hpp"

namespace grim {

Color Multiply(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

}  // namespace grim
