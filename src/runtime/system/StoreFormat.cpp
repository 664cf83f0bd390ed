/*
 * Turns a store's data into text lines and back. encode writes the header, one line per entry in
 * the map's key order, and a footer with the entry count and the checksum of every byte before it.
 * decode checks the same parts in that order and stops at the first problem, with a message naming
 * it. Both sides share plainByte for percent coding and checksumText, so a file reads back only
 * while they agree.
 */
#include "StoreFormat.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "PercentEncoding.h"
#include "runtime/core/Crc32.h"
#include "runtime/core/ShownWord.h"

namespace rt {

namespace {

constexpr std::string_view kHeader = "velkandrost-store 1";
constexpr std::string_view kFooterWord = "end ";
constexpr std::size_t kChecksumDigits = 8;

// Keys and strings keep every byte but white space, control bytes and '%'.
bool plainByte(unsigned char c) { return c > ' ' && c != '%' && c != 0x7F; }

// to_chars gives lowercase hex with no padding, so zeros are added on the left up to eight digits:
// digits 3ff5 are written 00003ff5. decode compares these texts, not numbers, so both sides must
// come through here.
std::string checksumText(std::string_view bytes) {
    char buffer[9];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, crc32(bytes), 16);
    std::string text(buffer, result.ptr);
    return std::string(kChecksumDigits - text.size(), '0') + text;
}

// to_chars with no format or precision writes the shortest text that reads back as the same
// double, which keeps stored numbers exact.
std::string numberText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// StoreData::set never keeps undefined, so any value that is not bool, int or double is a string.
char typeLetter(const StoreValue& value) {
    if (value.isBool()) return 'b';
    if (value.isInt()) return 'i';
    return value.isDouble() ? 'd' : 's';
}

std::string valueText(const StoreValue& value) {
    if (value.isBool()) return value.asBool() ? "true" : "false";
    if (value.isInt()) return std::to_string(value.asInt());
    if (value.isDouble()) return numberText(value.asDouble());
    return percentEncode(value.asString(), plainByte);
}

std::optional<StoreValue> decodeValue(char type, std::string_view text) {
    switch (type) {
        case 'b':
            if (text == "true") return StoreValue(true);
            if (text == "false") return StoreValue(false);
            return std::nullopt;
        case 'i':
            if (auto n = parseWhole<std::int32_t>(text)) return StoreValue(*n);
            return std::nullopt;
        case 'd':
            if (auto n = parseWhole<double>(text)) return StoreValue(*n);
            return std::nullopt;
        case 's':
            if (auto s = percentDecode(text, plainByte)) return StoreValue(std::move(*s));
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Bytes after the last newline are dropped; decode calls this only on text that ends in a newline,
// so every line, the footer included, comes back.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // edited on another system
        lines.push_back(line);
    }
    return lines;
}

// "<type> <key> <value>", where the key holds no space and the value may be
// empty: what is wrong with the line, else nothing. The game never writes a
// key twice, so a second one is damage (a flipped bit in another key) and not
// a value to take.
std::optional<std::string> decodeEntry(std::string_view line, StoreData& data) {
    // There must be the type letter, its space and at least one more byte. The key runs from byte
    // 2 to the next space, and the value is all that follows.
    if (line.size() < 3 || line[1] != ' ') return "unreadable entry";
    std::size_t keyEnd = line.find(' ', 2);
    if (keyEnd == std::string_view::npos) return "unreadable entry";
    auto key = percentDecode(line.substr(2, keyEnd - 2), plainByte);
    auto value = decodeValue(line[0], line.substr(keyEnd + 1));
    if (!key || !value) return "unreadable entry";
    // Checked before set, which would otherwise replace the first value without a word.
    if (data.has(*key)) return "the key " + shownWord(*key) + " is there twice";
    data.set(*key, std::move(*value));
    return std::nullopt;
}

struct Footer {
    std::size_t count = 0;
    std::optional<std::string_view> checksum;  // absent in stores written before it was kept
};

// "<count>" or "<count> <checksum>".
std::optional<Footer> decodeFooter(std::string_view text) {
    std::size_t space = text.find(' ');
    auto count = parseWhole<std::size_t>(text.substr(0, space));
    if (!count) return std::nullopt;
    if (space == std::string_view::npos) return Footer{*count, std::nullopt};
    std::string_view checksum = text.substr(space + 1);
    // Only the length is checked here; the digits are compared as text later, so uppercase hex
    // fails as a mismatch.
    if (checksum.size() != kChecksumDigits) return std::nullopt;
    return Footer{*count, checksum};
}

}  // namespace

std::string StoreFormat::encode(const StoreData& data) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : data)
        out += std::string{typeLetter(value), ' '} + percentEncode(key, plainByte) + ' ' + valueText(value) + '\n';
    // checksumText(out) is evaluated before the footer is appended, so it covers the header and
    // every entry line: the bytes decode measures up to the footer.
    out += std::string(kFooterWord) + std::to_string(data.size()) + ' ' + checksumText(out) + '\n';
    return out;
}

std::optional<StoreData> StoreFormat::decode(std::string_view text, std::string& error, bool& checksummed) {
    // Needed first, since text.back() below is undefined on an empty view.
    if (text.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (text.back() != '\n') {
        error = "the file is cut off";
        return std::nullopt;
    }
    std::vector<std::string_view> lines = splitLines(text);
    if (lines.front() != kHeader) {
        error = "line 1: not a store of this game";
        return std::nullopt;
    }
    StoreData data;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (std::optional<std::string> problem = decodeEntry(lines[i], data)) {
            error = "line " + std::to_string(i + 1) + ": " + *problem;
            return std::nullopt;
        }
    }
    std::string_view footer = lines.back();
    std::optional<Footer> end = footer.substr(0, kFooterWord.size()) == kFooterWord
                                    ? decodeFooter(footer.substr(kFooterWord.size()))
                                    : std::nullopt;
    // The count must equal the entry lines: a header, three entries and a footer make five lines
    // and need "end 3". A lone header line is taken as the footer and fails the "end " test.
    if (lines.size() < 2 || !end || end->count != lines.size() - 2) {
        error = "the file is cut off";
        return std::nullopt;
    }
    const std::string_view covered = text.substr(0, static_cast<std::size_t>(footer.data() - text.data()));
    if (end->checksum && *end->checksum != checksumText(covered)) {
        error = "its checksum does not match its content";
        return std::nullopt;
    }
    checksummed = end->checksum.has_value();
    return data;
}

}  // namespace rt
