#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/render/sprite.hpp"

namespace grim {

// Loading sprites and sounds by resource path. A path is looked up under each root in
// turn (the hand-written assets first, so that they can stand in for generated art, then
// the generated ones), with or without its file extension. A sprite's pivot comes from the
// catalogue index (catalogue.json) of its root when it lists the file, else the centre;
// SpriteRenderer draws the pivot on its object's position. Loaded entries are cached and
// live for the whole run. A missing resource logs one line and reads as null.
class Resources {
public:
    static const Sprite* LoadSprite(std::string_view path, float pixelsPerUnit = 100);
    // Every sprite directly under a folder, in file-name order with numbers compared by
    // value ("2" before "10"); an unknown folder gives an empty list and one log line.
    static std::vector<const Sprite*> LoadAllSprites(std::string_view folder,
                                                     float pixelsPerUnit = 100);
    static const AudioClip* LoadClip(std::string_view path);

    static int spriteCount();

    // Roots searched in order; the default is the game's asset folders (AssetFolders).
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static void ResetRoots();  // back to the game's asset folders
    static const std::vector<std::filesystem::path>& Roots();
    // The file a resource path names, or empty.
    static std::filesystem::path Resolve(std::string_view path,
                                         std::initializer_list<const char*> extensions);

    // Header readers, exposed for tests: pixel size of an SVG or PNG, length of a WAV or
    // Ogg Vorbis file. They return false when the file is not understood.
    static bool ReadImageSize(const std::filesystem::path& file, Vec2& size);
    static bool ReadSoundLength(const std::filesystem::path& file, double& seconds);

    // Orders two file names with runs of digits compared as numbers.
    static bool NaturalLess(std::string_view a, std::string_view b);
};

}  // namespace grim
