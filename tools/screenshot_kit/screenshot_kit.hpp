#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace grim {

class DataController;
class Engine;
class FrontEnd;

// What the review tools (battle, menu, customisation and chest pictures) share: their
// command line and how a picture is written.
namespace screenshot_kit {

// Reads the one argument (OUTDIR), makes it with its data folder OUTDIR/data, points the
// game's data folder there, silences the log's echo and registers the game's scenes.
// Returns false after printing the usage line when the command line is wrong.
bool Begin(int argc, char** argv, const char* tool, std::filesystem::path& out,
           std::filesystem::path& data);

// Draws the frame and writes it as PNG, saying "wrote FILE" or "FAILED FILE".
bool Save(FrontEnd& front, const std::filesystem::path& file);

// One picture of a scene started from a fresh record: empties the data folder, seeds the
// generator with 7, lets `edit` shape the record and saves it, loads `scene`, runs `act`,
// lets `settle` frames pass and writes `file`. False when nothing could be drawn or written.
bool Shoot(const std::filesystem::path& data, const std::filesystem::path& file,
           const std::string& scene, const std::function<void(DataController&)>& edit,
           const std::function<void(Engine&)>& act, int settle);

}  // namespace screenshot_kit
}  // namespace grim
