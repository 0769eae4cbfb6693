/*
 * Decides which folders the game's files come from and keeps that choice in one shared record.
 * LocateFrom takes an executable's path, such as RunningExecutable gives, and fills the record;
 * HandWritten, Generated, Roots and Report read it. Reset puts the build's folders back.
 */
#include "platform/system/asset_folders.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "grim/settings.hpp"

namespace grim {

namespace fs = std::filesystem;

namespace {
struct Folders {
    fs::path handWritten{settings::kAssetDir};
    fs::path generated{settings::kGeneratedAssetDir};
    fs::path installed;  // looked at by the last LocateFrom, if any
    bool found = true;
};
// Built on first use, so it is ready whichever method runs first. HandWritten and Generated return
// references into this object, so a reference that a caller keeps shows the new folder after a
// later LocateFrom.
Folders& F() {
    static Folders folders;
    return folders;
}

bool HasIndex(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "catalogue.json", ec);
}
}  // namespace

fs::path AssetFolders::InstalledFor(const fs::path& executable) {
    return (executable.parent_path() / settings::kInstalledAssetDir).lexically_normal();
}

fs::path AssetFolders::RunningExecutable(const fs::path& fallback) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self;
    const char* path = std::getenv("PATH");
    return FromArgument(fallback, path ? path : "");
}

fs::path AssetFolders::FromArgument(const fs::path& argument, std::string_view pathList) {
    std::error_code ec;
    if (argument.empty()) return {};
    if (argument.has_parent_path()) return fs::absolute(argument, ec);
    // No folder in the name: the first match in PATH, as the shell found it.
    while (!pathList.empty()) {
        const size_t colon = pathList.find(':');
        const fs::path dir(pathList.substr(0, colon));
        // At the last entry colon is npos, and colon + 1 would wrap to 0 and leave the list as it
        // was; emptying it instead ends the loop.
        pathList = colon == std::string_view::npos ? std::string_view() : pathList.substr(colon + 1);
        if (dir.empty()) continue;
        const fs::path candidate = dir / argument;
        // The file test is needed because access also grants X_OK for a folder that may be
        // entered.
        if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return fs::absolute(candidate, ec);
    }
    return {};
}

bool AssetFolders::LocateFrom(const fs::path& executable) {
    // Starts from the defaults, so that an earlier success does not show through when this
    // executable has no installed folder.
    Reset();
    if (!executable.empty()) {
        F().installed = InstalledFor(executable);
        if (HasIndex(F().installed)) {
            F().handWritten = F().generated = F().installed;
            return true;
        }
    }
    // The build's folders stay chosen even when this is false; only Report and the return value
    // tell the difference.
    F().found = HasIndex(F().generated);
    return F().found;
}

std::string AssetFolders::Report() {
    if (!F().found) {
        const std::string installed =
            F().installed.empty() ? std::string() : F().installed.string() + " nor in ";
        return "Game art not found: no catalogue.json in " + installed + F().generated.string();
    }
    std::string line = "Game files from " + F().handWritten.string();
    if (F().generated != F().handWritten) line += " and " + F().generated.string();
    return line;
}

void AssetFolders::Reset() { F() = Folders{}; }

const fs::path& AssetFolders::HandWritten() { return F().handWritten; }

const fs::path& AssetFolders::Generated() { return F().generated; }

std::vector<fs::path> AssetFolders::Roots() {
    if (F().handWritten == F().generated) return {F().handWritten};
    return {F().handWritten, F().generated};
}

}  // namespace grim
