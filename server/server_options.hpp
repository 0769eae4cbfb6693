#pragma once

#include <string>

#include "leaderboard_server.hpp"

namespace grim::lb {

// grimstake-leaderboard's command line.
struct ServerOptions {
    std::string listen = "127.0.0.1";
    int port = 8080;
    std::string store;  // the store address; StoreFactory::kDefaultAddress unless given
    ServerConfig config;
    bool help = false;

    struct Parsed;
    // The options, or the first thing wrong with the command line.
    static Parsed Parse(int argc, const char* const* argv);
    static std::string Usage();
};

struct ServerOptions::Parsed {
    ServerOptions options;
    std::string error;  // empty when the command line is sound
};

}  // namespace grim::lb
