#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace grim {

// An online games service's leaderboards as the game sees them: sign in, report a score with a
// success answer, and read a board or the player's own standing for the game's own screens.
// Boards are named by their identifiers (build settings). Providers may answer from another
// thread: they Post their answers, which run only from DispatchAnswers on the game's main loop,
// so a callback never runs inside a provider's own call or off the main loop.
class LeaderboardService {
public:
    enum class Period { AllTime, Week };
    struct Entry {
        int64_t rank = 0;
        std::string player;
        int64_t score = 0;
    };
    struct Board {
        std::string id;
        Period period = Period::AllTime;
        int64_t total = 0;          // players on the board
        std::vector<Entry> top;     // best first
        std::optional<Entry> me;    // this player's entry, when on the board
    };
    struct Standing {
        std::string id;
        int64_t rank = 0;
        int64_t score = 0;
        int64_t total = 0;
    };
    using Done = std::function<void(bool ok)>;
    using BoardDone = std::function<void(std::optional<Board>)>;  // nullopt: it failed
    using StandingsDone = std::function<void(std::optional<std::vector<Standing>>)>;

    virtual ~LeaderboardService() = default;

    // Prepares the client with its default configuration, once, before the first request.
    virtual void Initialize() {}
    // Diagnostic lines for every request and answer.
    void SetDebugLogging(bool on) { debugLogging_ = on; }
    bool debugLogging() const { return debugLogging_; }

    virtual void Authenticate(Done done) = 0;
    virtual void ReportScore(int64_t score, const std::string& boardId, Done done) = 0;
    // The first `limit` entries of one board, and this player's.
    virtual void LoadBoard(const std::string& boardId, Period period, int limit,
                           BoardDone done) = 0;
    // This player's rank and score on every board where it has one.
    virtual void LoadStandings(Period period, StandingsDone done) = 0;

    // Runs the answers posted so far, in order; answers posted meanwhile wait for the next call.
    void DispatchAnswers();
    size_t pendingAnswers() const;

    // The service shared by the whole run: the local boards in the data folder unless the
    // start-up (a configured server) or a test installs another.
    static LeaderboardService& Shared();
    static void SetShared(std::unique_ptr<LeaderboardService> service);
    // The shared service if one exists, without making the default one.
    static LeaderboardService* SharedIfAny();
    // Counts the shared services installed so far: a user of the shared service tells a
    // new one from the one it set up, even at the same address.
    static uint64_t SharedGeneration();

protected:
    // Safe from any thread.
    void Post(std::function<void()> answer);
    // One diagnostic line, with debug logging on (from the main loop: the log is not shared).
    void Debug(const std::string& line) const;

private:
    bool debugLogging_ = false;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace grim
