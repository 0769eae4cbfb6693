#include "store_factory.hpp"

#include "postgres_score_store.hpp"
#include "sqlite_score_store.hpp"

namespace grim::lb {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

bool StoreFactory::IsPostgres(const std::string& address) {
    return StartsWith(address, "postgresql://") || StartsWith(address, "postgres://");
}

StoreFactory::Opened StoreFactory::Open(const std::string& address) {
    Opened out;
    if (StartsWith(address, "sqlite:")) {
        const std::string path = address.substr(7);
        if (path.empty()) {
            out.error = "the store address \"sqlite:\" names no file";
            return out;
        }
        out.store = std::make_unique<SqliteScoreStore>(path);
        return out;
    }
    if (IsPostgres(address)) {
        // libpq reads the URL form of a connection string as it stands.
        out.store = std::make_unique<PostgresScoreStore>(address);
        return out;
    }
    out.error = "unknown store address \"" + Describe(address) +
                "\" (expected sqlite:PATH or postgresql://...)";
    return out;
}

std::string StoreFactory::Describe(const std::string& address) {
    const size_t scheme = address.find("://");
    if (scheme == std::string::npos) return address;
    std::string out = address;
    // postgresql://user:secret@host/db -> postgresql://user:***@host/db
    const size_t start = scheme + 3;
    const size_t at = out.find('@', start);
    const size_t slash = out.find('/', start);
    if (at != std::string::npos && (slash == std::string::npos || at < slash)) {
        const size_t colon = out.find(':', start);
        if (colon != std::string::npos && colon < at) out.replace(colon + 1, at - colon - 1, "***");
    }
    // ...?password=secret&... -> ...?password=***&...
    for (size_t p = out.find('?'); p != std::string::npos; p = out.find('&', p + 1)) {
        const size_t key = p + 1;
        if (out.compare(key, 9, "password=") != 0) continue;
        const size_t end = out.find('&', key);
        out.replace(key + 9, (end == std::string::npos ? out.size() : end) - key - 9, "***");
    }
    return out;
}

}  // namespace grim::lb
