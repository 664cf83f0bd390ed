/*
 * Checks rt::navigateToURL: only well-formed http and https addresses reach the opener, and every
 * call is recorded with its window and whether it was allowed. Refused addresses and opener
 * failures are reported on standard error, and the call log keeps only the latest kCallLogCapacity
 * entries. The fixture installs an opener that records each address and reports success, and it
 * clears both the opener and the log around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/system/NavigateToURL.h"

namespace {

using rt::NavigateToURL;
using rt::URLRequest;

class NavigateToURLTest : public testing::Test {
protected:
    void SetUp() override {
        NavigateToURL::clearCalls();
        // The opener returns true to report that the browser started; the third test swaps in one
        // that returns false.
        NavigateToURL::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        NavigateToURL::setOpener(nullptr);
        NavigateToURL::clearCalls();
    }

    std::vector<std::string> opened;
};

TEST_F(NavigateToURLTest, OnlyHttpAndHttpsAddressesReachTheOpener) {
    // Scheme case is ignored, and user info, a port and a bracketed IPv6 host are all accepted.
    const std::vector<std::string> allowed = {"http://example.com/", "https://example.com/games?lang=zh&x=%20",
                                              "HTTPS://Example.com", "http://user@example.com:8080/x?y#z",
                                              "http://[::1]:8080/"};
    // Refused: other schemes, no scheme, an empty or missing host, spaces, control characters and
    // non-ASCII bytes.
    const std::vector<std::string> refused = {"",
                                              "file:///etc/passwd",
                                              "javascript:alert(1)",
                                              "ftp://example.com/",
                                              "--help",
                                              "example.com",
                                              "http://",
                                              "https:///path",
                                              "http://?q=1",
                                              "http://#top",
                                              "http://:8080/",
                                              "http://user@/x",
                                              "https://[]/",
                                              "http://example.com/a b",
                                              "http://example.com/\n--new-window",
                                              "http://example.com/\x1b[2J",
                                              "http://ex\xc3\xa4mple.com/"};
    testing::internal::CaptureStderr();
    for (const auto& url : allowed) rt::navigateToURL(URLRequest(url), "_blank");
    for (const auto& url : refused) rt::navigateToURL(URLRequest(url));
    std::string reported = testing::internal::GetCapturedStderr();

    EXPECT_EQ(opened, allowed);
    auto calls = NavigateToURL::calls();
    ASSERT_EQ(calls.size(), allowed.size() + refused.size());
    EXPECT_EQ(calls[0].window, "_blank");
    // The first allowed.size() calls came from the allowed list, so exactly those are marked
    // allowed.
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].allowed, i < allowed.size()) << calls[i].url;
    EXPECT_NE(reported.find("refused to open \"file:///etc/passwd\""), std::string::npos) << reported;
    // A refused address is shown with its control bytes escaped.
    EXPECT_EQ(reported.find('\x1b'), std::string::npos);
    // The newline in the refused address appears percent-encoded in the report, which keeps the
    // report on one line.
    EXPECT_NE(reported.find("%0A--new-window"), std::string::npos) << reported;
}

TEST_F(NavigateToURLTest, WithoutAnOpenerCallsAreRecordedAndNothingOpens) {
    NavigateToURL::setOpener(nullptr);
    for (int i = 0; i < 70; ++i) rt::navigateToURL(URLRequest("https://example.com/" + std::to_string(i)));
    auto calls = NavigateToURL::calls();
    ASSERT_EQ(calls.size(), NavigateToURL::kCallLogCapacity);
    // With 70 calls made and index 6 kept first, the oldest 6 were dropped, so the capacity is 64.
    EXPECT_EQ(calls.front().url, "https://example.com/6");
    EXPECT_EQ(calls.back().url, "https://example.com/69");
    // Without an opener, an allowed address is still recorded as allowed, though nothing opens.
    EXPECT_TRUE(calls.back().allowed);
    EXPECT_TRUE(opened.empty());
}

TEST_F(NavigateToURLTest, ABrowserThatCannotStartIsReported) {
    NavigateToURL::setOpener([](const std::string&) { return false; });
    testing::internal::CaptureStderr();
    rt::navigateToURL(URLRequest("https://example.com/"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the browser could not be started"), std::string::npos);
}

}  // namespace
