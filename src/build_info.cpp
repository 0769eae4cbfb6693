#include "build_info.hpp"

namespace grim {

const char* BuildVersion() { return "1.0.0"; }

}  // namespace grim
