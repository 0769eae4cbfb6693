/*
 * Keeps the game record in one file: SaveData encodes it and hands the bytes to WriteFileAtomic,
 * and LoadData takes them back through ReadFile and the decoder. The file helpers return false
 * with a reason in `error`, and their callers turn that reason into a log line. What stays in
 * memory between calls is the cached path, the flush switch and the count of saves. LoadData may
 * rename the file it was asked to read, because it passes an unusable one to MoveAside before
 * returning nothing.
 */
#include "progress/save_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system/log.hpp"
#include "platform/system/system.hpp"
#include "progress/data_controller.hpp"
#include "progress/save_codec.hpp"

namespace grim {

namespace fs = std::filesystem;

namespace {
// Handed out by reference so that SetFlushToDisk can assign to it. WriteFileAtomic asks it for the
// file and again for the folder, so turning it off skips both flushes.
bool& FlushToDisk() {
    static bool on = true;
    return on;
}

// Reads errno when called, so it has to come before any other system call that could overwrite the
// failure.
std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Closes a descriptor on every path out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Gives up ownership, so the caller can check the result of close itself. Otherwise the
    // destructor would close the same number again, which might by then belong to another file.
    int Release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};
}  // namespace

const fs::path& SaveSystem::DATA_PATH() {
    static fs::path folder;
    static fs::path path;
    const fs::path& now = DataFolder::Path();
    // The folder is compared on each call and the join is redone only after a change. The returned
    // reference is to a static, so its contents follow such a change.
    if (path.empty() || folder != now) {
        folder = now;
        path = now / kFileName;
    }
    return path;
}

void SaveSystem::SetFlushToDisk(bool on) {
    FlushToDisk() = on;
}

namespace {
int64_t savesWritten_ = 0;
}  // namespace

bool SaveSystem::SaveData(const DataController& game) {
    // The live record is its own snapshot's fields; encoding them directly spares a copy.
    return SaveData(static_cast<const GameData&>(game));
}

bool SaveSystem::SaveData(const GameData& data) {
    const fs::path& path = DATA_PATH();
    std::string error;
    if (!WriteFileAtomic(path, SaveCodec::Encode(data), error)) {
        Log::Write("Save failed, " + path.string() + " keeps the previous record: " + error);
        return false;
    }
    // Counted only after the rename has succeeded; a failed save returns earlier.
    ++savesWritten_;
    return true;
}

int64_t SaveSystem::SavesWritten() { return savesWritten_; }

// For data.dat, process 4211 and attempt 0 the name ends in "data.dat.tmp-4211-0". It stays in the
// target's folder because a rename cannot cross file systems.
std::string SaveSystem::TemporaryName(const fs::path& path, int attempt) {
    return path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

bool SaveSystem::WriteFileAtomic(const fs::path& path, const std::vector<uint8_t>& bytes,
                                 std::string& error, unsigned mode) {
    // One game saves one record at a time, so the process id alone keeps its name apart from
    // every other running game's; a name already taken is passed over, never opened.
    std::string tmp;
    Fd f;
    // Only EEXIST leads to the next name; another error, such as a missing folder, would be the
    // same for each name and ends the loop. In both cases errno and `tmp` still describe the last
    // attempt for the message below.
    for (int attempt = 0; attempt < kTemporaryNames && f.fd < 0; ++attempt) {
        tmp = TemporaryName(path, attempt);
        f.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      static_cast<mode_t>(mode));
        if (f.fd < 0 && errno != EEXIST) break;
    }
    if (f.fd < 0) return error = Errno(("create " + tmp).c_str()), false;
    bool ok = true;
    // A write may take only part of the bytes: if 2000 of 3500 go through, the next call starts at
    // offset 2000 with 1500 left. An interrupted call is repeated, and a result of zero counts as
    // failure so the loop cannot spin.
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = (error = Errno(("write " + tmp).c_str()), false);
        else
            done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename; otherwise a power loss could leave the new name
    // pointing at incomplete contents.
    if (ok && FlushToDisk() && ::fdatasync(f.fd) != 0)
        ok = (error = Errno(("flush " + tmp).c_str()), false);
    // Runs after an earlier failure too, but then keeps the first error. A close can itself report
    // a failed write, so it is checked before the old record is replaced.
    if (::close(f.Release()) != 0 && ok) ok = (error = Errno(("close " + tmp).c_str()), false);
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0)
        ok = (error = Errno(("rename to " + path.string()).c_str()), false);
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (FlushToDisk()) SyncFolder(path.parent_path());
    return true;
}

void SaveSystem::SyncFolder(const fs::path& folder) {
    // The new record is in place either way; only its surviving a power loss is in doubt.
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd < 0 || ::fsync(d.fd) != 0)
        Log::Write(Errno(("Saved, but the folder " + dir.string() + " was not flushed").c_str()));
}

bool SaveSystem::ReadFile(const fs::path& path, std::vector<uint8_t>& out, std::string& error,
                          bool* missing) {
    // `out` holds the file only when the result is true; a failed read leaves the oversized buffer
    // behind.
    out.clear();
    if (missing) *missing = false;
    // Without O_NONBLOCK the open itself would wait for a writer on a FIFO; the type is
    // checked on the open descriptor, so nothing can be swapped in between.
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (f.fd < 0) {
        // LoadData uses this to tell a first start, where there is nothing to move aside, from a
        // file that is there but unreadable.
        if (missing) *missing = errno == ENOENT;
        return error = std::strerror(errno), false;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return error = std::strerror(errno), false;
    if (!S_ISREG(st.st_mode)) return error = "not a regular file", false;
    // Non-blocking mode was needed only for the open, so it is cleared before reading.
    const int flags = ::fcntl(f.fd, F_GETFL);
    if (flags >= 0) ::fcntl(f.fd, F_SETFL, flags & ~O_NONBLOCK);
    // With the limit at 16384, a file of exactly that size passes and one of 16385 bytes is
    // refused.
    if (static_cast<uint64_t>(st.st_size) > kMaxFileBytes)
        return error = std::to_string(st.st_size) + " bytes, more than a save file can hold (" +
                       std::to_string(kMaxFileBytes) + ")",
               false;
    // One byte more than allowed tells a file that grew while we read.
    out.resize(kMaxFileBytes + 1);
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(f.fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return error = std::strerror(errno), false;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > kMaxFileBytes)
        return error = "more than " + std::to_string(kMaxFileBytes) +
                       " bytes, more than a save file can hold",
               false;
    // Cut to what was really read, so a file that shrank after fstat leaves no zero bytes at the
    // end.
    out.resize(done);
    return true;
}

std::optional<GameData> SaveSystem::LoadData() {
    const fs::path& path = DATA_PATH();
    std::vector<uint8_t> bytes;
    std::string error;
    bool missing = false;
    if (!ReadFile(path, bytes, error, &missing)) {
        if (missing) {
            Log::Write("Data dont found");
            return std::nullopt;
        }
        MoveAside(path, error);
        return std::nullopt;
    }
    SaveCodec::Result r = SaveCodec::Decode(bytes);
    switch (r.status) {
        case SaveCodec::Status::Ok:
            // The record is a member of a local, which a plain return would copy.
            return std::move(r.data);
        case SaveCodec::Status::OtherClass:
            MoveAside(path, "it holds " + r.detail + ", not a GameData");
            return std::nullopt;
        case SaveCodec::Status::Damaged:
            MoveAside(path, r.detail);
            return std::nullopt;
    }
    return std::nullopt;
}

void SaveSystem::MoveAside(const fs::path& path, const std::string& reason) {
    const std::string base = path.string() + ".damaged-" + std::to_string(LocalClock::NowTicks());
    std::string target = base;
    // With this argument the checks below report errors instead of throwing, and an error ends the
    // search. Links are tested separately because exists follows them and calls a dangling one
    // absent. For ticks 100 the suffixes tried are "100", "100-2", "100-3".
    std::error_code ec;
    // Never over an earlier damaged copy (a pinned clock gives the same ticks twice).
    for (int n = 2; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n)
        target = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        Log::Write("File " + path.string() + " cannot be read (" + reason +
                   ") and cannot be moved aside: " + std::strerror(errno));
        return;
    }
    Log::Write("File " + path.string() + " cannot be read (" + reason + "); moved to " +
               target);
}

}  // namespace grim
