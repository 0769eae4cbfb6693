#include "postgres_test_database.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <pqxx/pqxx>
#include <stdexcept>

namespace grim::test {

namespace {

// One line of a file the cluster script wrote into its state folder.
std::string ClusterFile(const char* name) {
    const char* dir = std::getenv("GRIM_TEST_PG_DIR");
    if (!dir || !*dir) return {};
    std::ifstream in(std::string(dir) + "/" + name);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string ClusterConninfo() { return ClusterFile("conninfo"); }

}  // namespace

bool PostgresTestDatabase::Available() { return !ClusterConninfo().empty(); }

PostgresTestDatabase::PostgresTestDatabase() {
    const std::string cluster = ClusterConninfo();
    if (cluster.empty()) throw std::runtime_error("no PostgreSQL test cluster");
    // Test processes run side by side: the process id keeps their databases apart.
    static std::atomic<int> serial{0};
    name_ = "t_" + std::to_string(getpid()) + "_" + std::to_string(serial++);
    pqxx::connection admin(cluster);
    pqxx::nontransaction tx(admin);
    tx.exec("DROP DATABASE IF EXISTS " + name_);
    tx.exec("CREATE DATABASE " + name_);
    conninfo_ = cluster + " dbname=" + name_;  // a later keyword wins
    url_ = "postgresql://grim_test@127.0.0.1:" + ClusterFile("port") + "/" + name_;
}

PostgresTestDatabase::~PostgresTestDatabase() {
    try {
        pqxx::connection admin(ClusterConninfo());
        pqxx::nontransaction tx(admin);
        tx.exec("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // The cluster goes away with everything in it when the suite ends.
    }
}

void PostgresTestDatabase::CutConnections() const {
    pqxx::connection own(conninfo_);
    pqxx::nontransaction tx(own);
    // pg_terminate_backend only signals: wait until the backends have gone (five seconds at most).
    tx.exec("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
            "WHERE datname = current_database() AND pid <> pg_backend_pid()");
}

}  // namespace grim::test
