/*
 * Turns a text script into timed Input entries for headless runs. parse splits the text into lines
 * and drops comments and blank lines. It gives each remaining line a LineReader, which reads
 * whitespace-separated words and throws InputScriptError prefixed with the file and line.
 * parseEvent and keyInput read the words after the tick, and end rejects anything left over. load
 * reads the file with a size cap and passes its text to parse.
 */
#include "InputScript.h"

#include <cmath>
#include <map>
#include <sstream>

#include "runtime/core/Number.h"
#include "runtime/core/RegularFile.h"
#include "runtime/core/ShownWord.h"
#include "runtime/core/WholeNumber.h"

namespace rt {

namespace {

using Kind = Input::Kind;

// Far more input than any run replays; a larger file is not a script.
constexpr std::uintmax_t kLargestScript = 16 << 20;

// Keyed by device and verb joined with one space, the same way parseEvent builds its lookup key.
const std::map<std::string, Kind, std::less<>> kPointerKinds = {
    {"mouse down", Kind::MouseDown},   {"mouse up", Kind::MouseUp},     {"mouse move", Kind::MouseMove},
    {"touch begin", Kind::TouchBegin}, {"touch move", Kind::TouchMove}, {"touch end", Kind::TouchEnd},
};

class LineReader {
public:
    LineReader(const std::string& line, std::string where) : words_(line), where_(std::move(where)) {}

    std::string word(const char* what) {
        std::string w;
        if (!(words_ >> w)) fail(std::string("missing ") + what);
        return w;
    }
    double number(const char* what) {
        std::string w = word(what);
        double n = parseNumber(w);
        // Any non-finite result is refused, so key codes, ids and positions are always finite.
        if (!std::isfinite(n)) fail(std::string("not a number for ") + what + ": " + shownWord(w));
        return n;
    }
    bool next(std::string& word) { return static_cast<bool>(words_ >> word); }
    void end() {
        std::string rest;
        if (words_ >> rest) fail("unexpected " + shownWord(rest));
    }
    [[noreturn]] void fail(const std::string& reason) const { throw InputScriptError(where_ + ": " + reason); }

private:
    std::istringstream words_;
    std::string where_;
};

Input keyInput(LineReader& line) {
    std::string action = line.word("down or up");
    if (action != "down" && action != "up") line.fail("key takes down or up, not " + shownWord(action));
    std::uint32_t code = toUint(line.number("key code"));
    // Key up returns before reading any optional words, so words after its code are rejected by
    // end().
    if (action == "up") return Input::key(Kind::KeyUp, code);
    Input in = Input::key(Kind::KeyDown, code);
    // The optional words may come in any order and may repeat; the last number among them sets the
    // char code. charCode == charCode is false only for NaN, so a word that parses to NaN is an
    // error.
    for (std::string word; line.next(word);) {
        if (word == "shift") in.shiftKey = true;
        else if (word == "alt") in.altKey = true;
        else if (double charCode = parseNumber(word); charCode == charCode) in.charCode = toUint(charCode);
        else line.fail("unexpected " + shownWord(word));
    }
    return in;
}

Input parseEvent(LineReader& line) {
    std::string device = line.word("an event");
    if (device == "activate" || device == "deactivate") return Input::activation(device == "activate");
    if (device == "key") return keyInput(line);
    if (device != "mouse" && device != "touch") line.fail("unknown event " + shownWord(device));
    std::string verb = device + " " + line.word("an action");
    auto kind = kPointerKinds.find(verb);
    if (kind == kPointerKinds.end()) line.fail("unknown event " + shownWord(verb));
    // Mouse input always carries id 0.
    int id = 0;
    if (device == "touch") id = toInt(line.number("touch point id"));
    double x = line.number("x");
    double y = line.number("y");
    return Input::pointer(kind->second, x, y, id);
}

}  // namespace

std::vector<InputScript::Entry> InputScript::parse(std::string_view text, const std::string& sourceName) {
    std::vector<Entry> entries;
    std::istringstream lines{std::string(text)};
    std::string raw;
    // number counts every line, including blank and comment-only ones, so error messages match the
    // file's own line numbers.
    for (int number = 1; std::getline(lines, raw); ++number) {
        // Everything from the first '#' on is dropped. A line left holding only spaces, tabs or a
        // CR is skipped.
        std::string content = raw.substr(0, raw.find('#'));
        if (content.find_first_not_of(" \t\r") == std::string::npos) continue;
        LineReader line(content, shownPath(sourceName) + ":" + std::to_string(number));
        std::string tickWord = line.word("tick");
        std::optional<std::uint64_t> tick = parseWholeNumber(tickWord);
        if (!tick) line.fail("bad tick " + shownWord(tickWord));
        entries.push_back({*tick, parseEvent(line)});
        // Checked after the event, so extra words on any kind of line are an error.
        line.end();
    }
    return entries;
}

std::vector<InputScript::Entry> InputScript::load(const std::string& path) {
    std::string problem;
    std::optional<std::string> text = RegularFile::read(path, kLargestScript, problem);
    if (!text) throw InputScriptError(shownPath(path) + ": " + problem);
    return parse(*text, path);
}

}  // namespace rt
