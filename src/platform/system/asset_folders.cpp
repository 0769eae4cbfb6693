#include "platform/system/asset_folders.hpp"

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

bool AssetFolders::LocateFrom(const fs::path& executable) {
    Reset();
    if (!executable.empty()) {
        F().installed = InstalledFor(executable);
        if (HasIndex(F().installed)) {
            F().handWritten = F().generated = F().installed;
            return true;
        }
    }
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
