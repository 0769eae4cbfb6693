#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/leaderboard_service.hpp"

namespace grim::test {

// A leaderboard service under the test's control: it records what the game asks and answers
// as told, at once or only when the test releases the held answers.
class FakeLeaderboard : public LeaderboardService {
public:
    struct Report {
        int64_t score;
        std::string id;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;
    bool signIn = true;
    bool accept = true;   // the answer to each submission
    bool hold = false;    // answers wait for Release()
    int initialized = 0;

    void Initialize() override { ++initialized; }
    void Authenticate(Done done) override {
        Post([done, ok = signIn] { done(ok); });
    }
    void ReportScore(int64_t score, const std::string& id, Done done) override {
        reports.push_back({score, id});
        const bool ok = accept;
        if (hold)
            held_.push_back([done, ok] { done(ok); });
        else
            Post([done, ok] { done(ok); });
    }
    void LoadBoard(const std::string&, Period, int, BoardDone done) override {
        Post([done] { done(std::nullopt); });
    }
    void LoadStandings(Period, StandingsDone done) override {
        Post([done] { done(std::nullopt); });
    }
    // The held answers go out, to reach the game at its next frame.
    void Release() {
        for (auto& a : held_) Post(std::move(a));
        held_.clear();
    }

private:
    std::vector<std::function<void()>> held_;
};

}  // namespace grim::test
