/*
 * Holds the run's shared leaderboard service and carries answers from providers to the game. Post
 * appends to a queue under the mutex, and DispatchAnswers empties that queue on its caller's
 * thread.
 */
#include "services/leaderboard_service.hpp"

#include <utility>

#include "platform/system/log.hpp"
#include "services/local_leaderboard.hpp"

namespace grim {

namespace {
std::unique_ptr<LeaderboardService>& Slot() {
    static std::unique_ptr<LeaderboardService> s;
    return s;
}
uint64_t generation = 0;
}  // namespace

LeaderboardService& LeaderboardService::Shared() {
    auto& s = Slot();
    // Also reached after SetShared(nullptr): the next call builds the local boards and counts as a
    // new generation.
    if (!s) {
        s = std::make_unique<LocalLeaderboard>();
        ++generation;
    }
    return *s;
}

void LeaderboardService::SetShared(std::unique_ptr<LeaderboardService> service) {
    Slot() = std::move(service);
    ++generation;
}

uint64_t LeaderboardService::SharedGeneration() { return generation; }

LeaderboardService* LeaderboardService::SharedIfAny() { return Slot().get(); }

void LeaderboardService::Debug(const std::string& line) const {
    if (debugLogging_) Log::Write("Leaderboards: " + line);
}

void LeaderboardService::Post(std::function<void()> answer) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(answer));
}

size_t LeaderboardService::pendingAnswers() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void LeaderboardService::DispatchAnswers() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return;
        // Answers run from the local batch with the mutex free, so one that calls Post again
        // neither deadlocks nor extends this round.
        batch.swap(queue_);
    }
    for (auto& answer : batch)
        if (answer) answer();
}

}  // namespace grim
