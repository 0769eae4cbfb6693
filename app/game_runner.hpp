#pragma once

#include "app/options.hpp"

namespace grim {

// Runs the game with the parsed options: picks the backends (window, off-screen for
// screenshots, or none), loads the first scene and runs the main loop. Returns the exit
// code.
class GameRunner {
public:
    static int Run(const Options& opt);
};

}  // namespace grim
