// grimstake-leaderboard: the game's leaderboard server.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "server_options.hpp"
#include "store_factory.hpp"

using namespace grim::lb;

int main(int argc, char** argv) {
    const ServerOptions::Parsed parsed = ServerOptions::Parse(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "grimstake-leaderboard: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    const ServerOptions& o = parsed.options;
    if (o.help) {
        std::fputs(ServerOptions::Usage().c_str(), stdout);
        return 0;
    }
    const std::string where = StoreFactory::Describe(o.store);
    StoreFactory::Opened opened = StoreFactory::Open(o.store);
    if (!opened.store) {
        std::fprintf(stderr, "grimstake-leaderboard: %s\n", opened.error.c_str());
        return 1;
    }
    if (!opened.store->Migrate()) {
        std::fprintf(stderr, "grimstake-leaderboard: the store %s could not be opened or migrated\n", where.c_str());
        return 1;
    }

    // SIGINT and SIGTERM go to one waiting thread only, which stops the server; every other
    // thread (the workers start after this) has them blocked.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    LeaderboardServer server(*opened.store, o.config);
    const int port = server.Bind(o.listen, o.port);
    if (port < 0) {
        std::fprintf(stderr, "grimstake-leaderboard: cannot listen on %s port %d\n", o.listen.c_str(), o.port);
        return 1;
    }
    std::atomic<bool> served{false};
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        // A signal that comes while the server is still starting would find nothing to stop
        // yet: ask again until it has stopped.
        while (!served) {
            server.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::printf("grimstake-leaderboard: listening on http://%s:%d, store %s, %d threads\n", o.listen.c_str(), port,
                where.c_str(), o.config.threads);
    std::fflush(stdout);
    const bool ok = server.Run();
    served = true;
    // Run also ends when serving fails; the waiter then gets its signal from here.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    std::printf("grimstake-leaderboard: stopped\n");
    return ok ? 0 : 1;
}
