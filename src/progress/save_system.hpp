#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "progress/game_data.hpp"

namespace grim {

class DataController;

// Reads and writes the save file "data.dat" in the data folder. No state besides the path.
//
// A save never loses the record on disk: the new bytes go to a temporary file in the same
// folder, are flushed to disk, and the temporary file is renamed over data.dat (and the folder
// flushed too, so the rename itself survives a power loss); a crash at any moment leaves
// either the old or the new record. The temporary file is the game's own: a name no other
// running game uses (it carries the process id), created afresh, never through a link or over
// anything already there. A file that exists but cannot be used
// (damaged, truncated, another class) is moved aside to data.dat.damaged-<ticks> with one log
// line before the game goes on as without a file, so the next save cannot destroy it.
class SaveSystem {
public:
    static constexpr const char* kFileName = "data.dat";
    // A save is 3.5 KB (a little more with a long library name). A larger file is no save of
    // ours and is refused before its bytes are read, so no file costs more than this.
    static constexpr size_t kMaxFileBytes = size_t{16} << 10;

    // The save file: the data folder followed by "/data.dat", computed the first time it is
    // needed and again only when the data folder changes (--data-dir, tests).
    static const std::filesystem::path& DATA_PATH();

    // Writes the record of `game`. False (with one log line) when the file could not be
    // written; the previous file is then untouched.
    static bool SaveData(const DataController& game);
    static bool SaveData(const GameData& data);
    // Saves written since the program started (the career bot's summary).
    static int64_t SavesWritten();
    // The record in the file, or nothing: no file ("Data dont found"), or a file that cannot
    // be used (moved aside first).
    static std::optional<GameData> LoadData();

    // Reads a whole regular file of at most kMaxFileBytes. False with a reason when it cannot
    // (also for a folder, a FIFO or a device, which are never opened for reading and so never
    // block); `missing` tells whether that is because there is no such file.
    static bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out,
                         std::string& error, bool* missing = nullptr);
    // Writes `bytes` to `path` through a flushed temporary file and a rename. The file gets
    // the permission bits `mode` (less the umask's): 0600 for what only its owner may read.
    static bool WriteFileAtomic(const std::filesystem::path& path,
                                const std::vector<uint8_t>& bytes, std::string& error,
                                unsigned mode = 0644);
    // The temporary names a save of `path` tries, in turn, while the earlier ones are taken
    // (a leftover of a crash, or anything planted there): attempt 0 .. kTemporaryNames - 1.
    static constexpr int kTemporaryNames = 16;
    static std::string TemporaryName(const std::filesystem::path& path, int attempt);

    // Whether a save waits until the bytes are on the disk (default). Benchmarks turn it off
    // to show what the flush costs; the game never does.
    static void SetFlushToDisk(bool on);

    // Renames a file that cannot be used to <path>.damaged-<ticks>, never over an earlier
    // copy, with one log line (the settings file is kept aside the same way).
    static void MoveAside(const std::filesystem::path& path, const std::string& reason);

private:
    static void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace grim
