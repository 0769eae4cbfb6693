#include "platform/system/web_address.hpp"

#include <gtest/gtest.h>

namespace grim {
namespace {

TEST(WebAddressTest, HttpAndHttpsAddressesWithAHost) {
    const struct {
        const char* text;
        bool https;
        const char* host;
        int port;
        const char* basePath;
        const char* written;
    } cases[] = {
        {"http://127.0.0.1:8080", false, "127.0.0.1", 8080, "", "http://127.0.0.1:8080"},
        {"https://boards.example.org", true, "boards.example.org", 443, "", "https://boards.example.org"},
        {"HTTPS://Boards.Example.ORG/", true, "boards.example.org", 443, "", "https://boards.example.org"},
        {"http://localhost/grimstake/", false, "localhost", 80, "/grimstake", "http://localhost/grimstake"},
        {"http://host:80/a/b", false, "host", 80, "/a/b", "http://host/a/b"},
        {"https://host:8443", true, "host", 8443, "", "https://host:8443"},
        {"http://[::1]:9000", false, "::1", 9000, "", "http://[::1]:9000"},
        {"http://[fe80::1]", false, "fe80::1", 80, "", "http://[fe80::1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto a = WebAddress::Parse(c.text);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->https, c.https);
        EXPECT_EQ(a->host, c.host);
        EXPECT_EQ(a->port, c.port);
        EXPECT_EQ(a->basePath, c.basePath);
        EXPECT_EQ(a->Text(), c.written);
        EXPECT_EQ(WebAddress::Parse(a->Text()), a);  // written back, read the same
    }
    EXPECT_EQ(WebAddress::Parse("http://[::1]:9000")->Origin(), "http://[::1]:9000");
    EXPECT_EQ(WebAddress::Parse("https://host/x")->Origin(), "https://host:443");
}

TEST(WebAddressTest, EverythingElseIsRefused) {
    for (const char* text :
         {"", "localhost:8080", "ftp://host", "file:///etc/passwd", "mailto:a@b", "http://", "https:///v1",
          "http://:8080", "http://host:", "http://host:0", "http://host:65536", "http://host:80x",
          "http://host:+80", "http://user:secret@host", "http://@host", "http://host?x=1",
          "http://host/a?b", "http://host/#top", "http://ho st", "http://host/a b", "http://host\n",
          "http://host/\r\nX: y", "http://ho\tst", "http://[::1", "http://[host]", "http://[::1]x",
          "http://.host", "http://-host", "http://h\xc3\xa9st", "http://host/\"", "javascript:alert(1)"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(WebAddress::Parse(text));
    }
}

}  // namespace
}  // namespace grim
