#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace grim {

// Where the game's files lie: the hand-written ones (maps, layouts) and the generated art.
// An installed game keeps both in one data folder at a fixed place beside its executable
// (<prefix>/share/grimstake next to <prefix>/bin); a game run from its build tree uses the
// folders the build names (GRIM_ASSET_DIR, GRIM_GENERATED_ASSET_DIR). Until LocateFrom is
// called, the build's folders hold.
class AssetFolders {
public:
    // Picks the installed data folder when it holds the art's index (catalogue.json), else
    // the build's folders. Returns whether the chosen folders hold the index.
    static bool LocateFrom(const std::filesystem::path& executable);
    // One log line on the last LocateFrom: where the game's files come from, or where the
    // art was looked for in vain.
    static std::string Report();
    static void Reset();  // back to the build's folders

    static const std::filesystem::path& HandWritten();
    static const std::filesystem::path& Generated();
    // The resource roots in lookup order: hand-written first, so it can stand in for art.
    static std::vector<std::filesystem::path> Roots();

    // The installed data folder for an executable at `executable`.
    static std::filesystem::path InstalledFor(const std::filesystem::path& executable);
    // The running program's file (/proc/self/exe), else FromArgument(fallback, $PATH).
    static std::filesystem::path RunningExecutable(const std::filesystem::path& fallback);
    // The file a program's argv[0] names: a path as it stands, a bare name looked up in the
    // folders of `pathList` (colon-separated); empty when nothing is found.
    static std::filesystem::path FromArgument(const std::filesystem::path& argument,
                                              std::string_view pathList);
};

}  // namespace grim
