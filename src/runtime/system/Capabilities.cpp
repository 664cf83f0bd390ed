/*
 * Holds the device profile in one static that is built on first use from the locale variables and
 * uname; the setters overwrite its fields until reset builds it again from the system.
 * languageFromLocale turns a POSIX locale name into a language tag, and splits Chinese into
 * simplified or traditional by region or script.
 */
#include "Capabilities.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <stdexcept>

namespace rt {

namespace {

struct Profile {
    std::string language;
    std::string os;
    // Screen size and player type are not read from the system: they stay 800 by 480 and Desktop
    // until a setter changes them.
    double screenX = 800;
    double screenY = 480;
    std::string playerType = "Desktop";
};

// The first of LC_ALL, LC_MESSAGES and LANG that is set, as the C library does.
std::string localeFromEnvironment() {
    // An empty value counts as unset, so LC_ALL="" falls through to LC_MESSAGES and then LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

std::string systemOs() {
    utsname names{};
    // When uname fails, the kernel release is left out.
    if (::uname(&names) != 0) return "Linux";
    return std::string("Linux ") + names.release;
}

Profile systemProfile() {
    return Profile{Capabilities::languageFromLocale(localeFromEnvironment()), systemOs()};
}

Profile& profile() {
    static Profile current = systemProfile();
    return current;
}

bool isLetters(std::string_view text) {
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Traditional script for Taiwan, Hong Kong, Macau and an explicit Hant.
bool isTraditionalChinese(std::string_view rest) {
    // A mark is found anywhere after the language code, so "zh_Hant_TW" and "zh-HK" both count as
    // traditional.
    for (std::string_view mark : {"TW", "HK", "MO", "Hant", "hant"})
        if (rest.find(mark) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::string Capabilities::language() { return profile().language; }
std::string Capabilities::os() { return profile().os; }
double Capabilities::screenResolutionX() { return profile().screenX; }
double Capabilities::screenResolutionY() { return profile().screenY; }
std::string Capabilities::playerType() { return profile().playerType; }

void Capabilities::setLanguage(std::string language) { profile().language = std::move(language); }

void Capabilities::setLanguageOption(std::string_view option) {
    if (option.empty()) return;
    if (option == "zh") return setLanguage("zh-CN");
    if (option == "en") return setLanguage("en");
    throw std::invalid_argument("the language option takes zh or en");
}

void Capabilities::setOs(std::string os) { profile().os = std::move(os); }

void Capabilities::setScreenResolution(double x, double y) {
    profile().screenX = x;
    profile().screenY = y;
}

void Capabilities::setPlayerType(std::string playerType) { profile().playerType = std::move(playerType); }

void Capabilities::reset() { profile() = systemProfile(); }

std::string Capabilities::languageFromLocale(std::string_view locale) {
    // For "zh_HK.UTF-8@euro": name is "zh_HK", split is 2, code is "zh" and rest is "HK", which
    // gives "zh-TW".
    std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    std::size_t split = name.find_first_of("_-");
    std::string_view code = name.substr(0, split);
    // Without a '_' or '-' the rest is empty, so a bare "zh" gives "zh-CN".
    std::string_view rest = split == std::string_view::npos ? std::string_view() : name.substr(split + 1);
    // "C" is too short and "POSIX" too long, and "" has size 0, so all three give "en"; a code
    // with a digit also gives "en".
    if (code.size() < 2 || code.size() > 3 || !isLetters(code)) return "en";
    std::string lang = lowerCase(code);
    if (lang != "zh") return lang;
    return isTraditionalChinese(rest) ? "zh-TW" : "zh-CN";
}

}  // namespace rt
