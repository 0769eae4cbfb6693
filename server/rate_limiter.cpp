/*
 * Each request finds or creates its key's bucket, moves it to the front of a recency list, refills
 * it for the elapsed time and charges it, under one mutex. The map's iterators stay valid as list
 * nodes move.
 */
#include "rate_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace grim::lb {

RateLimiter::RateLimiter(Settings settings, size_t maxKeys)
    : settings_(settings), maxKeys_(std::max<size_t>(1, maxKeys)) {
    // A bucket capped below one token could never pay for a request.
    settings_.burst = std::max(1.0, settings_.burst);
}

int RateLimiter::Take(const std::string& key, double now) {
    if (settings_.perSecond <= 0) return 0;
    std::lock_guard lock(mutex_);
    auto found = byKey_.find(key);
    if (found == byKey_.end()) {
        if (byKey_.size() >= maxKeys_) {
            // Erased before the pop, which destroys the node holding this key.
            byKey_.erase(recent_.back().key);
            recent_.pop_back();
        }
        recent_.push_front(Bucket{key, settings_.burst, now});
        found = byKey_.emplace(key, recent_.begin()).first;
    } else {
        recent_.splice(recent_.begin(), recent_, found->second);
    }
    Bucket& b = *found->second;
    // Threads may take the lock out of clock order; an older `now` refills nothing.
    b.tokens = std::min(settings_.burst, b.tokens + std::max(0.0, now - b.updated) * settings_.perSecond);
    b.updated = std::max(b.updated, now);
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return 0;
    }
    // With 0.25 tokens at 0.5 per second, 0.75 / 0.5 = 1.5 rounds up to 2; the one-day cap keeps
    // tiny rates within int range.
    const double wait = std::min(86400.0, std::ceil((1 - b.tokens) / settings_.perSecond));
    return std::max(1, static_cast<int>(wait));
}

size_t RateLimiter::Keys() const {
    std::lock_guard lock(mutex_);
    return byKey_.size();
}

}  // namespace grim::lb
