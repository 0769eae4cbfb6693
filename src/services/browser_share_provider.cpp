/*
 * Turns a share request into a page address for an in-game window. FeedShare checks the share page
 * and the link, ShareAddress joins the page and the encoded link, and ShareWindow::Open gets both
 * with the callback. A refusal here reaches that same callback as an error result.
 */
#include "services/browser_share_provider.hpp"

#include <cstdio>

#include "grim/settings.hpp"
#include "services/share_window.hpp"

namespace grim {

BrowserShareProvider::BrowserShareProvider() : sharePage_(settings::kSharePageUrl) {}
BrowserShareProvider::BrowserShareProvider(std::string sharePage)
    : sharePage_(std::move(sharePage)) {}

bool BrowserShareProvider::Https(const std::string& url) {
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

bool BrowserShareProvider::Configured() const {
    return Https(sharePage_);
}

void BrowserShareProvider::LogInWithReadPermissions(std::function<void()> done) {
    if (done) done();
}

// Works byte by byte, so "a/b" becomes "a%2Fb" and a two-byte UTF-8 letter becomes two escapes.
std::string BrowserShareProvider::Encode(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string BrowserShareProvider::ShareAddress(const std::string& link) const {
    return sharePage_ + Encode(link);
}

void BrowserShareProvider::FeedShare(const Post& post, ShareDone done) {
    if (!Configured() || !Https(post.link)) {
        if (done) done({false, "Sharing is not configured", ""});
        return;
    }
    // done is passed without a move, since the failure branch still calls it.
    if (!ShareWindow::Open(post, ShareAddress(post.link), done) && done)
        done({false, "No screen to ask on", ""});
}

}  // namespace grim
