#pragma once

#include <memory>
#include <string>

#include "score_store.hpp"

namespace grim::lb {

// Picks the store from the `--store` address: "sqlite:PATH" for one file on this machine, or
// "postgresql://..." (also "postgres://...") for a database several server processes share.
struct StoreFactory {
    struct Opened {
        std::unique_ptr<ScoreStore> store;  // null when the address is refused
        std::string error;                  // why, for the operator
    };

    static constexpr const char* kDefaultAddress = "sqlite:leaderboard.sqlite";

    // Builds the store; it opens its database on first use (the server's Migrate comes first).
    static Opened Open(const std::string& address);
    // The address fit for a log line: a password in a URL (user:password@, password=) is
    // replaced by "***".
    static std::string Describe(const std::string& address);
    static bool IsPostgres(const std::string& address);
};

}  // namespace grim::lb
