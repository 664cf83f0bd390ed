/*
 * Builds the five tracks as Song sections and renders each with Song::render. Each part pairs an
 * Instrument patch with notes from NoteSequence: either a parsed melody or one pattern repeated
 * over a chord per bar. Drum lanes are step strings of sixteen steps a bar, built with the bars
 * helpers. Tracks with an intro get their beat length from Song::beatFitting, so the intro's beats
 * fill the time from kPlayStart to the restart point. The other tracks use a fixed tempo and an
 * empty intro.
 */
#include "MusicTracks.h"

#include <string>

#include "sound/music/Song.h"

namespace contentgen {

namespace {

// Every track starts playing 50 ms into its data.
constexpr double kPlayStart = 0.05;

constexpr double kLeadGain = 0.3;
constexpr double kBassGain = 0.35;
constexpr double kPadGain = 0.12;
constexpr double kArpGain = 0.09;

// Joins `count` copies of `bar`, each followed by a space, so bars("K...", 2) is "K... K... ".
// Song counts no step for a space, and a count of zero gives an empty lane.
std::string bars(const std::string& bar, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += bar + " ";
    return out;
}

// Sixteen rest steps: one bar of four beats at four steps a beat.
std::string silentBars(int count) { return bars("................", count); }

// Takes the notes by value and returns them moved later by `beats`; finalBoss() uses it to bring
// its intro bass in 16 beats late.
std::vector<Note> shifted(std::vector<Note> notes, double beats) {
    for (Note& n : notes) n.beat += beats;
    return notes;
}

// Seconds per beat: 112 bpm gives about 0.536 s, 140 bpm about 0.429 s.
double beatOfBpm(double bpm) { return 60.0 / bpm; }

// Crashes opening each half of an eight-bar body.
std::string crashEveryFourBars() { return bars("C............... " + silentBars(3), 2); }

// Snare on two and four for eight bars, the last bar ending in `fill`.
std::string backbeatWithFill(const std::string& fill) { return bars("....S.......S...", 7) + fill; }

// Chords held a bar each, root position, around the bass.
Song::Part chordsHeld(const char* chords, const Instrument::Patch& patch, double gain) {
    // Root, third and fifth sound together for 16 steps, which is four beats, so each chord symbol
    // fills one bar and eight symbols fill a 32-beat body.
    return {patch, NoteSequence::overChords(chords, "R+3+5:16", 3), gain};
}

// The lead patch with its filter lowered: a note opens at 1600 + 1400 = 3000 Hz and falls back
// toward 1600 Hz.
Instrument::Patch darkLead() {
    Instrument::Patch p = Instrument::lead();
    p.pulseWidth = 0.5;
    p.cutoffHz = 1600;
    p.cutoffEnvHz = 1400;
    return p;
}

// The lead patch as three saw voices spread over 14 cents, filtered at 2200 Hz.
Instrument::Patch sawLead() {
    Instrument::Patch p = Instrument::lead();
    p.wave = Oscillator::Wave::Saw;
    p.unison = 3;
    p.detuneCents = 14;
    p.cutoffHz = 2200;
    return p;
}

}  // namespace

// The empty intro has zero beats, so render lays kTitleRestart = 0.05 s of silence and starts the
// 32-beat body there, about 17.1 s long at 112 bpm.
AudioBuffer MusicTracks::title() {
    const char* chords = "Dm Bb F C Dm Bb Gm A";
    // Each melody bar adds up to 16 steps, and the bass and arpeggio patterns are eight two-step
    // tokens. Each drum lane is eight bars, 128 steps, the most checkFits allows for 32 beats.
    Song::Section body{
        .beats = 32,
        .parts = {{Instrument::lead(),
                   NoteSequence::parse("A4:4 D5:4 E5:2 F5:2 E5:2 D5:2 | F5:6 D5:2 Bb4:4 D5:4 | "
                                       "C5:4 F5:4 A5:4 G5:2 F5:2 | G5:8 E5:4 C5:4 | "
                                       "D5:4 F5:2 A5:2 D6:6 C6:2 | Bb5:4 A5:2 G5:2 F5:4 D5:4 | "
                                       "G5:4 Bb5:4 A5:2 G5:2 F5:2 E5:2 | E5:6 C#5:2 A4:4 -:4"),
                   kLeadGain},
                  {Instrument::bass(), NoteSequence::overChords(chords, "R:2 O R O R O 5 O", 2), kBassGain},
                  chordsHeld(chords, Instrument::pad(), kPadGain),
                  {Instrument::pluck(), NoteSequence::overChords(chords, "R:2 3 5 O T O 5 3", 4), kArpGain}},
        .drumLanes = {bars("K.......K.K.....", 8),
                      backbeatWithFill("....S...s.s.SsSS"),
                      bars("h.h.h.h.h.h.h.h.", 8),
                      "C............... " + silentBars(7)}};
    return Song(kTitleRestart, beatOfBpm(112)).render({}, body);
}

// Beat length is (3.7 - 0.05) / 8 = 0.45625 s, about 131.5 bpm, so the 8-beat intro lasts 3.65 s
// and render puts 0.05 s of silence before it.
AudioBuffer MusicTracks::level() {
    const double beat = Song::beatFitting(kPlayStart, kLevelRestart, 8);
    const char* chords = "Em C D Bm Em C Am B";
    // Used by both the two-bar intro, over "Em Em", and the body, so the bass keeps one riff
    // through both sections.
    const char* bassRiff = "R:2 R O R R O 5 O";
    // The intro lead rests 24 steps, then plays four two-step notes into the body. The third lane
    // is silent for a bar and a half, then ends in a roll.
    Song::Section intro{
        .beats = 8,
        .parts = {{Instrument::bass(), NoteSequence::overChords("Em Em", bassRiff, 2), kBassGain},
                  {Instrument::lead(), NoteSequence::parse("-:16 | -:8 B4:2 D5 E5 F#5"), kLeadGain}},
        .drumLanes = {"K.......K....... K...K...K...K...", bars("h.h.h.h.h.h.h.h.", 2),
                      "................ ........S.S.SSSS"}};
    // The arpeggio is sixteen one-step notes per chord, alternating the root or octave with the
    // fifth.
    Song::Section body{
        .beats = 32,
        .parts = {{Instrument::lead(),
                   NoteSequence::parse("E5:3 B4:1 E5:2 F#5:2 G5:4 F#5:2 E5:2 | E5:2 C5:2 -:2 C5:2 G5:4 E5:4 | "
                                       "F#5:3 D5:1 F#5:2 A5:2 G5:4 F#5:2 D5:2 | F#5:8 D5:4 B4:4 | "
                                       "B5:3 G5:1 B5:2 E6:2 D6:4 B5:2 G5:2 | C6:4 B5:2 G5:2 E5:4 G5:4 | "
                                       "A5:4 C6:4 B5:2 A5:2 G5:2 F#5:2 | D#5:4 F#5:4 B5:4 -:4"),
                   kLeadGain},
                  {Instrument::bass(), NoteSequence::overChords(chords, bassRiff, 2), kBassGain},
                  chordsHeld(chords, Instrument::pad(), kPadGain),
                  {Instrument::pluck(), NoteSequence::overChords(chords, "R:1 5 O 5 R 5 O 5 R 5 O 5 R 5 O 5", 4),
                   kArpGain * 0.8}},
        .drumLanes = {bars("K......KK.K.....", 8),
                      backbeatWithFill("....S.......SsSS"),
                      bars("h.h.h.h.h.h.h.o.", 8),
                      crashEveryFourBars()}};
    return Song(kLevelRestart, beat).render(intro, body);
}

// Fixed 140 bpm with no intro: the body starts after kLateLevelRestart = 0.1 s of silence.
AudioBuffer MusicTracks::lateLevel() {
    const char* chords = "Am Bb Am Bb F E Dm E";
    // The bass pattern's lengths, 2+1+1 three times and then 2+2, add to 16 steps per chord. The
    // hat lane repeats a four-step figure 32 times, 128 steps. The fourth lane waits seven bars
    // before its one bar.
    Song::Section body{
        .beats = 32,
        .parts = {{darkLead(),
                   NoteSequence::parse("A4:6 C5:2 B4:4 A4:2 G#4:2 | Bb4:6 D5:2 C5:4 Bb4:2 A4:2 | "
                                       "A4:4 E5:4 D5:2 C5:2 B4:2 C5:2 | D5:8 F5:4 E5:4 | "
                                       "F5:6 E5:2 C5:4 A4:4 | G#4:4 B4:4 E5:4 D5:2 B4:2 | "
                                       "F5:4 E5:2 D5:2 A4:4 D5:4 | E5:8 G#4:4 -:4"),
                   kLeadGain},
                  {Instrument::bass(), NoteSequence::overChords(chords, "R:2 R:1 R R:2 R:1 R R:2 R:1 R 5:2 O", 2),
                   kBassGain},
                  chordsHeld(chords, Instrument::pad(), kPadGain),
                  {Instrument::pluck(), NoteSequence::overChords(chords, "R:1 O R 5 R O R 5 R O R 5 R O R 5", 4),
                   kArpGain * 0.7}},
        .drumLanes = {bars("K..K..K.K..K..K.", 8),
                      bars("....S.......S...", 8),
                      bars("Hhhh", 32),
                      silentBars(7) + "........T.T.M.M.",
                      crashEveryFourBars()}};
    return Song(kLateLevelRestart, beatOfBpm(140)).render({}, body);
}

// Beat length is (8.0 - 0.05) / 20 = 0.3975 s, about 151 bpm, so the five-bar intro lasts 7.95 s
// after 0.05 s of silence.
AudioBuffer MusicTracks::boss() {
    const double beat = Song::beatFitting(kPlayStart, kBossRestart, 20);
    const char* chords = "Cm Ab Fm G Cm Ab Db G";
    // Each intro part fills 80 steps. The bass's first four bars are eight two-step notes (later
    // tokens inherit :2) and its last bar is sixteen one-step notes. The organ and lead hold
    // 16-step notes, the lead's last bar split 4+4+8.
    Song::Section intro{
        .beats = 20,
        .parts = {{Instrument::bass(),
                   NoteSequence::parse("C2:2 C2 C2 C2 C2 C2 C2 C2 | Db2 Db2 Db2 Db2 Db2 Db2 Db2 Db2 | "
                                       "C2 C2 C2 C2 C2 C2 C2 C2 | G1 G1 G1 G1 G1 G1 G1 G1 | "
                                       "G1:1 G1 G2 G1 G1 G1 G2 G1 G1 G1 G2 G1 G2 G2 G2 G2"),
                   kBassGain},
                  {Instrument::organ(),
                   NoteSequence::parse("C4+Eb4+G4:16 | Db4+F4+Ab4 | C4+Eb4+G4 | B3+D4+G4 | B3+D4+G4"), kPadGain * 1.5},
                  {sawLead(), NoteSequence::parse("G4:16 | Ab4 | G4 | B4 | D5:4 F5 G5:8"), kLeadGain * 0.7}},
        .drumLanes = {bars("M.......M.......", 4) + "................",
                      silentBars(4) + "K...K...K...K...",
                      silentBars(4) + "S.s.S.s.SsSsSSSS"}};
    Song::Section body{
        .beats = 32,
        .parts = {{sawLead(),
                   NoteSequence::parse("C5:2 C5:1 C5 Eb5:2 G5 F5 Eb5 D5 Eb5 | C5:4 Ab4:2 C5 Eb5:6 C5:2 | "
                                       "F5:4 Ab5 G5:2 F5 Eb5 D5 | B4:4 D5 G5:6 F5:2 | "
                                       "G5:2 G5:1 G5 Ab5:2 G5 F5 Eb5 D5 C5 | Eb5:4 C5:2 Ab4 C5:4 Eb5 | "
                                       "F5:4 Db5 Ab5 F5 | G5:6 F5:2 D5:4 B4"),
                   kLeadGain},
                  {Instrument::bass(), NoteSequence::overChords(chords, "R:1 R O R R R O R R R O R 5 5 O 5", 2),
                   kBassGain},
                  chordsHeld(chords, Instrument::pad(), kPadGain)},
        .drumLanes = {bars("K.K...K.K.K...K.", 8),
                      backbeatWithFill("....S.......SSSS"),
                      bars("h.h.h.h.h.h.h.h.", 8),
                      crashEveryFourBars()}};
    return Song(kBossRestart, beat).render(intro, body);
}

AudioBuffer MusicTracks::finalBoss() {
    // Beat length is (11.5 - 0.05) / 32 = 0.3578 s, about 168 bpm, so the eight-bar intro lasts
    // 11.45 s.
    const double beat = Song::beatFitting(kPlayStart, kFinalBossRestart, 32);
    const char* chords = "Bm G A F# Bm G Em F#";
    // The same eight chords as the body except the third, Em in place of A.
    const char* introChords = "Bm G Em F# Bm G Em F#";
    // The bass covers four chords, 16 beats, shifted to start at beat 16, so it ends exactly on
    // the section's last beat. The lead rests six bars, then climbs in four-step notes.
    Song::Section intro{
        .beats = 32,
        .parts = {chordsHeld(introChords, Instrument::organ(), kPadGain * 1.8),
                  {Instrument::bass(), shifted(NoteSequence::overChords("Bm G Em F#", "R:2 R R R R R R R", 2), 16),
                   kBassGain},
                  {sawLead(),
                   NoteSequence::parse("-:16 | - | - | - | - | - | F#4:4 G4 A4 A#4 | B4 C#5 D5 E5"),
                   kLeadGain * 0.8}},
        .drumLanes = {bars("M...............", 4) + bars("K...K...K...K...", 4),
                      silentBars(4) + bars("h.h.h.h.h.h.h.h.", 4),
                      silentBars(7) + "S.S.S.S.SSSSSSSS"}};
    Song::Section body{
        .beats = 32,
        .parts = {{sawLead(),
                   NoteSequence::parse("F#5:6 E5:2 D5:4 C#5:2 D5 | B4:6 D5:2 G5:8 | "
                                       "E5:6 C#5:2 A4:4 C#5:2 E5 | F#5:8 A#4:4 C#5 | "
                                       "B5:6 A5:2 F#5:4 D5:2 F#5 | G5:6 F#5:2 E5:4 D5:2 B4 | "
                                       "E5:4 G5 B5 A5:2 G5 | F#5:6 E5:2 C#5:4 A#4"),
                   kLeadGain},
                  {Instrument::bass(), NoteSequence::overChords(chords, "R:1 R R R O R R R R R R R O R 5 R", 2),
                   kBassGain},
                  chordsHeld(chords, Instrument::organ(), kPadGain * 1.5),
                  {Instrument::pluck(), NoteSequence::overChords(chords, "R:1 3 5 O 5 3 R 3 5 O T O 5 3 R 3", 4),
                   kArpGain}},
        .drumLanes = {bars("K.K.K.K.K.K.K.K.", 8),
                      bars("....S.......S...", 8),
                      bars("h.h.h.h.h.h.h.h.", 8),
                      silentBars(7) + "........TtTtMmMm",
                      crashEveryFourBars()}};
    return Song(kFinalBossRestart, beat).render(intro, body);
}

}  // namespace contentgen
