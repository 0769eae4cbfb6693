#pragma once

#include <string>

namespace grim::test {

// A fresh database of its own in the PostgreSQL cluster that ctest starts for the server's
// suites (scripts/pg_test_cluster.sh; GRIM_TEST_PG_DIR names its state folder), dropped again
// afterwards. Without that cluster, Available() is false and the tests that need it skip.
class PostgresTestDatabase {
public:
    static bool Available();

    PostgresTestDatabase();
    ~PostgresTestDatabase();
    PostgresTestDatabase(const PostgresTestDatabase&) = delete;
    PostgresTestDatabase& operator=(const PostgresTestDatabase&) = delete;

    // The address of this database for a store: libpq's keyword form, and the URL form the
    // server's --store takes.
    const std::string& conninfo() const { return conninfo_; }
    const std::string& url() const { return url_; }
    // Closes every connection to this database from the server's side, as a database restart
    // or a network cut would.
    void CutConnections() const;

private:
    std::string name_;
    std::string conninfo_;
    std::string url_;
};

}  // namespace grim::test
