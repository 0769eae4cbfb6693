#pragma once

namespace grim {

// Dresses the map objects that MapLayout builds: the sky and the two backdrops of the
// map's art (Maps/MapN), tiled ground along every ground piece and platforms on the raised
// or sloped ones.
void RegisterMapLook();

}  // namespace grim
