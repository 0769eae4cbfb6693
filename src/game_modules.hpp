#pragma once

namespace grim {

// Registers every scene, template and map behaviour of the game. Called once by the
// executable and by test suites before the first scene loads; calling it again is harmless.
void RegisterGameModules();

}  // namespace grim
