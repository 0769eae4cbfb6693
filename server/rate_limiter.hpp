#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace grim::lb {

// Token buckets, one per key (an address or a token's digest): each holds up to `burst`
// requests and refills at `perSecond`. Memory is bounded: past `maxKeys` the bucket used
// longest ago is dropped (a dropped key starts again with a full bucket, as an idle one
// would have). A rate of 0 lets everything through.
class RateLimiter {
public:
    struct Settings {
        double perSecond = 0;
        double burst = 0;
    };

    RateLimiter(Settings settings, size_t maxKeys);

    // Takes one request from the key's bucket. 0 when it may go ahead, otherwise the whole
    // seconds (at least 1) until the bucket holds a request again. `now` is in seconds on a
    // clock that never goes back.
    int Take(const std::string& key, double now);

    size_t Keys() const;

private:
    struct Bucket {
        std::string key;
        double tokens = 0;
        double updated = 0;
    };

    Settings settings_;
    size_t maxKeys_;
    mutable std::mutex mutex_;
    std::list<Bucket> recent_;  // most recently used first
    std::unordered_map<std::string, std::list<Bucket>::iterator> byKey_;
};

}  // namespace grim::lb
