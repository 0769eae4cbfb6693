#include "services/leaderboard_service.hpp"

#include <utility>

namespace grim {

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
        batch.swap(queue_);
    }
    for (auto& answer : batch)
        if (answer) answer();
}

}  // namespace grim
