/*
 * Turns text into Note lists. sequence() walks space-separated tokens, drops bar marks and keeps
 * the running length and beat. It asks a callback for the MIDI numbers of each token's pitch part.
 * parse() maps note names; overChords() runs the pattern once per chord symbol through
 * Chord::note, each run starting where the last ended.
 */
#include "NoteSequence.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "sound/music/Chord.h"

namespace contentgen {

namespace {

// A step is a sixteenth: "E5:8" lasts 8 * 0.25 = 2 beats.
constexpr double kBeatsPerStep = 0.25;

// Empty pieces are dropped, so repeated or edge separators give nothing. The `<=` lets the last
// piece be taken, after which start passes the end.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::string_view word : split(text, ' '))
        if (word != "|") out.push_back(word);
    return out;
}

[[noreturn]] void badToken(std::string_view token) {
    throw std::invalid_argument("bad note token '" + std::string(token) + "'");
}

// The octave must be one digit, 0 to 8. MIDI = 12 * (octave + 1) + pitch class, so A4 is 12 * 5 +
// 9 = 69.
int noteNumber(std::string_view name) {
    std::size_t used = 0;
    const int pitchClass = NoteSequence::pitchClass(name, used);
    const std::string_view octave = name.substr(used);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') badToken(name);
    return 12 * (octave[0] - '0' + 1) + pitchClass;
}

// Walks the tokens, keeping time and the running length; `pitches` turns the
// pitch part of a token into the notes it sounds.
std::vector<Note> sequence(std::string_view text, double startBeat,
                           const std::function<std::vector<int>(std::string_view)>& pitches, double& beat) {
    std::vector<Note> notes;
    // The length starts at one step and carries from token to token, rests included, until a
    // ":steps" changes it.
    double steps = 1;
    beat = startBeat;
    for (std::string_view token : tokens(text)) {
        const std::size_t colon = token.find(':');
        const std::string_view pitch = token.substr(0, colon);
        if (colon != std::string_view::npos) {
            const std::string count(token.substr(colon + 1));
            if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) badToken(token);
            steps = std::stoi(count);
        }
        // A rest only advances time; "D4+F4+A4" adds three notes at the same beat.
        if (pitch != "-")
            for (int midi : pitches(pitch)) notes.push_back({beat, steps * kBeatsPerStep, midi});
        beat += steps * kBeatsPerStep;
    }
    return notes;
}

}  // namespace

int NoteSequence::pitchClass(std::string_view text, std::size_t& used) {
    // Flats wrap below C: Cb gives (0 - 1 + 12) % 12 = 11.
    static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') badToken(text);
    int pitchClass = kNatural[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pitchClass += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return (pitchClass + 12) % 12;
}

std::vector<Note> NoteSequence::parse(std::string_view text) {
    double end = 0;
    return sequence(
        text, 0,
        [](std::string_view pitch) {
            std::vector<int> midi;
            for (std::string_view name : split(pitch, '+')) midi.push_back(noteNumber(name));
            return midi;
        },
        end);
}

std::vector<Note> NoteSequence::overChords(std::string_view progression, std::string_view pattern, int octave) {
    std::vector<Note> notes;
    double beat = 0;
    for (std::string_view symbol : tokens(progression)) {
        const Chord chord = Chord::parse(symbol);
        // `beat` is both the start passed to sequence and where it writes the end, so a 16-step
        // pattern places its runs at beats 0, 4, 8 and on.
        std::vector<Note> bar = sequence(
            pattern, beat,
            [&](std::string_view pitch) {
                std::vector<int> midi;
                for (std::string_view degree : split(pitch, '+')) {
                    // Each degree is one character, such as R, 3, 5, O or T, resolved by
                    // Chord::note in `octave`.
                    if (degree.size() != 1) badToken(pitch);
                    midi.push_back(chord.note(degree[0], octave));
                }
                return midi;
            },
            beat);
        notes.insert(notes.end(), bar.begin(), bar.end());
    }
    return notes;
}

}  // namespace contentgen
