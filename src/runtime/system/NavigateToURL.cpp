/*
 * Controls browser launches. navigate records each request in a bounded log, refuses with a stderr
 * message anything isAllowed rejects, and hands allowed addresses to the installed opener.
 * isAllowed checks the scheme case-insensitively, requires a non-empty host, and rejects any byte
 * outside visible ASCII. Addresses echoed to stderr are cut short and percent-encoded first.
 */
#include "NavigateToURL.h"

#include <cstdio>
#include <deque>

#include "PercentEncoding.h"

namespace rt {

namespace {

// The cut is made before encoding, so a reported address can grow to three times this length.
constexpr std::size_t kReportedUrlLength = 200;

struct State {
    NavigateToURL::Opener opener;
    std::deque<NavigateToURL::Call> calls;
};

State& state() {
    static State current;
    return current;
}

// Excludes space, control bytes, DEL and every byte from 0x80 up.
bool isVisibleAscii(unsigned char c) { return c > 0x20 && c < 0x7F; }

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        // Only the text is lowered, so the prefix must be given in lower case.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The host of what follows "scheme://": the authority ends at the path, query
// or fragment, and holds an optional "user@" before the host and an optional
// ":port" after it; an IPv6 host is bracketed. Empty when there is none.
std::string_view hostOf(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // rfind takes the last '@'. For "user@[::1]:8080/x" the authority becomes "[::1]:8080" and the
    // host becomes "[::1]".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Without a ']', find gives npos, and npos + 1 wraps to 0, so the host is empty and hasHost
    // refuses it.
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

bool hasHost(std::string_view rest) {
    const std::string_view host = hostOf(rest);
    return !host.empty() && host != "[]";
}

void record(NavigateToURL::Call call) {
    auto& calls = state().calls;
    // The oldest entry is dropped once the log is full, so at most kCallLogCapacity calls are
    // kept.
    if (calls.size() == NavigateToURL::kCallLogCapacity) calls.pop_front();
    calls.push_back(std::move(call));
}

// The address as it can be shown safely: control bytes escaped, length capped.
std::string reportable(std::string_view url) {
    // '%' itself is encoded too, so every '%' in the output starts an escape.
    return percentEncode(url.substr(0, kReportedUrlLength), [](unsigned char c) { return isVisibleAscii(c) && c != '%'; });
}

}  // namespace

void NavigateToURL::navigate(const URLRequest& request, std::string_view window) {
    const std::string& url = request.url();
    bool allowed = isAllowed(url);
    // The call is recorded before the verdict acts, so refused calls appear in the log as well.
    record(Call{url, std::string(window), allowed});
    if (!allowed) {
        std::fprintf(stderr, "velkandrost: refused to open \"%s\": only http and https addresses are opened\n",
                     reportable(url).c_str());
        return;
    }
    // Copied, so the call runs on its own function object even if setOpener replaces the stored
    // one meanwhile.
    Opener opener = state().opener;
    // With no opener installed nothing opens and nothing is reported.
    if (opener && !opener(url))
        std::fprintf(stderr, "velkandrost: the browser could not be started for \"%s\"\n", reportable(url).c_str());
}

bool NavigateToURL::isAllowed(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else return false;
    if (!hasHost(rest)) return false;
    // The whole address is checked, scheme included, not just the part after "://".
    for (char c : url)
        if (!isVisibleAscii(static_cast<unsigned char>(c))) return false;
    return true;
}

void NavigateToURL::setOpener(Opener opener) { state().opener = std::move(opener); }

std::vector<NavigateToURL::Call> NavigateToURL::calls() {
    return std::vector<Call>(state().calls.begin(), state().calls.end());
}

void NavigateToURL::clearCalls() { state().calls.clear(); }

}  // namespace rt
