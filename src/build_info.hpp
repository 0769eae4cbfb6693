#pragma once

namespace grim {

// Version of the game as configured by the build.
const char* BuildVersion();

}  // namespace grim
