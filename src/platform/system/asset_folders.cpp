#include "platform/system/asset_folders.hpp"

#include "grim/settings.hpp"
#include "platform/system/log.hpp"

namespace grim {

namespace fs = std::filesystem;

namespace {
struct Folders {
    fs::path handWritten{settings::kAssetDir};
    fs::path generated{settings::kGeneratedAssetDir};
};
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
    // A program started through PATH has no folder in argv[0]; nothing to look beside then.
    if (!fallback.has_parent_path()) return {};
    return fs::absolute(fallback, ec);
}

void AssetFolders::LocateFrom(const fs::path& executable) {
    Reset();
    if (!executable.empty()) {
        const fs::path installed = InstalledFor(executable);
        if (HasIndex(installed)) {
            F().handWritten = F().generated = installed;
            return;
        }
    }
    if (!HasIndex(F().generated))
        Log::Write("Game art not found: no catalogue.json in " +
                   (executable.empty() ? std::string() : InstalledFor(executable).string() + " or ") +
                   F().generated.string());
}

void AssetFolders::Reset() { F() = Folders{}; }

const fs::path& AssetFolders::HandWritten() { return F().handWritten; }

const fs::path& AssetFolders::Generated() { return F().generated; }

std::vector<fs::path> AssetFolders::Roots() {
    if (F().handWritten == F().generated) return {F().handWritten};
    return {F().handWritten, F().generated};
}

}  // namespace grim
