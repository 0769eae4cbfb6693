// The race's props ("Props/Race"): 0 the target on its post (pivot at the foot of the post,
// the disc's centre one unit above it), 1 the spinning sign (pivot at its hub), 2 the post the
// sign turns on (pivot at its foot, the hub 1.6 units above). And the race timer's stopwatch
// ("UI/Race", pivot in the middle).
#pragma once

#include "asset_catalogue.hpp"

namespace grim::art {

class RaceArt {
  public:
    static constexpr int kProps = 3;
    void Generate(AssetCatalogue& catalogue) const;
};

}  // namespace grim::art
