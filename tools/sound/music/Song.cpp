/*
 * Renders a Song into one buffer. Each section is checked against its beat count, then its parts
 * and drum lanes are mixed in. Silence, intro and body are appended in that order, so the intro
 * ends at restartSeconds_.
 */
#include "Song.h"

#include <algorithm>
#include <stdexcept>

#include "sound/music/DrumKit.h"

namespace contentgen {

namespace {

// Every section starts from rest and the intro ends at rest, so the restart
// point falls on silence whichever way it is reached.
constexpr double kEdgeSeconds = 0.003;
constexpr double kIntroEndSeconds = 0.01;

// A lane's steps are all its characters except spaces and '|'.
std::size_t stepsOf(const std::string& lane) {
    return static_cast<std::size_t>(std::count_if(lane.begin(), lane.end(), [](char c) { return c != ' ' && c != '|'; }));
}

// Nothing may sound past its section: the body's end must lead cleanly into
// the restart point.
void checkFits(const Song::Section& section) {
    // The 1e-9 absorbs rounding in summed beats.
    for (const Song::Part& part : section.parts)
        for (const Note& note : part.notes)
            if (note.beat + note.beats > section.beats + 1e-9)
                throw std::logic_error("a note at beat " + std::to_string(note.beat) + " runs past its section");
    // At four steps a beat, 32 beats allow 128 steps.
    for (const std::string& lane : section.drumLanes)
        if (static_cast<double>(stepsOf(lane)) > section.beats * 4)
            throw std::logic_error("a drum lane runs past its section");
}

}  // namespace

double Song::beatFitting(double fromSeconds, double toSeconds, double beats) {
    return (toSeconds - fromSeconds) / beats;
}

AudioBuffer Song::render(const Section& intro, const Section& body) const {
    const double introSeconds = intro.beats * beatSeconds_;
    if (introSeconds > restartSeconds_ + 1e-9) throw std::logic_error("the intro runs past the restart point");
    // Leading silence: for level(), 3.7 - 8 * 0.45625 = 0.05 s.
    AudioBuffer track(restartSeconds_ - introSeconds);
    // The intro's buffer is the time left to the restart point, so appending it ends exactly
    // there.
    AudioBuffer introAudio = renderSection(intro, restartSeconds_ - track.seconds());
    introAudio.fadeOut(kIntroEndSeconds);
    track.append(introAudio);
    // The body gets kTailSeconds more so its last notes die away into the tail, which is then
    // faded out.
    AudioBuffer bodyAudio = renderSection(body, body.beats * beatSeconds_ + kTailSeconds);
    bodyAudio.fadeOut(kTailSeconds);
    track.append(bodyAudio);
    return track;
}

AudioBuffer Song::renderSection(const Section& section, double seconds) const {
    checkFits(section);
    AudioBuffer out(seconds);
    for (const Part& part : section.parts) Instrument(part.patch).play(out, part.notes, beatSeconds_, part.gain);
    // One kit, made on first use, serves every section.
    static const DrumKit kit;
    for (const std::string& lane : section.drumLanes) kit.play(out, lane, beatSeconds_, section.drumGain);
    out.removeDc();
    out.fadeIn(kEdgeSeconds);
    return out;
}

}  // namespace contentgen
