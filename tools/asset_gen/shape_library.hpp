// Symbol shapes shared by pickups, emblems, icons and the interface, each centred on `c` and
// sized by `s` (1 = about 60 px across).
#pragma once

#include "path.hpp"
#include "polygon.hpp"

namespace grim::art {

class ShapeLibrary {
  public:
    static Path Heart(Vec2 c, double s);
    static Path Flame(Vec2 c, double s);
    static Path Drop(Vec2 c, double s);
    static Polygon Lightning(Vec2 c, double s);
    static Polygon Snowflake(Vec2 c, double s, double arm);  // one arm; rotate for the others
    // A straight arrow from `from` to `to`: shaft of `width`, head twice as wide.
    static Polygon Arrow(Vec2 from, Vec2 to, double width);
    static Polygon Gear(Vec2 c, double r, int teeth);
    static Path Shield(Vec2 c, double s);
    static Polygon Plus(Vec2 c, double size, double thickness);
    static Polygon Cross(Vec2 c, double size, double thickness);
    static Polygon Chevron(Vec2 c, double w, double h, double thickness);
    static Polygon BulletShape(Vec2 c, double s);          // pointing up
    static Path Ring(Vec2 c, double outer, double inner);  // fill with even-odd
    static Polygon Hourglass(Vec2 c, double s);
    static Polygon Wrench(Vec2 c, double s);
    static Polygon Tag(Vec2 c, double s);
    static Polygon Knife(Vec2 c, double s);
};

}  // namespace grim::art
