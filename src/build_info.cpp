/*
 * Returns the GRIM_VERSION macro, which the build has to define for this code to compile.
 */
#include "build_info.hpp"

namespace grim {

const char* BuildVersion() { return GRIM_VERSION; }

}  // namespace grim
