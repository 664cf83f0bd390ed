/*
 * Synthesises a voice sample by sample. A saw glottis, its level modulated by an octave-down sine
 * for growl, is blended with high-passed noise for breath. The blend then goes through three
 * parallel band-pass formant filters. For each sample, the code finds the segment the time falls
 * in and interpolates pitch, vowel and level across it. Afterwards the buffer is normalised to
 * peak 1, saturated by the character's drive and low-passed at kBrightestHz.
 */
#include "VoiceSynth.h"

#include <array>
#include <cmath>
#include <numbers>

#include "sound/Biquad.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"

namespace contentgen {

namespace {

constexpr std::size_t kRetuneEvery = 32;
// Each formant's Q is its frequency over these widths. Example: an f1 of 730 Hz over 90 gives Q of
// about 8.1.
constexpr std::array<double, 3> kFormantBandwidth{90, 110, 170};
constexpr std::array<double, 3> kFormantGain{1.0, 0.6, 0.3};
constexpr double kBrightestHz = 5000;
// Breath moves to a new segment's amount over about 10 ms, without a step.
constexpr double kBreathSmoothing = 0.002;

double lerp(double a, double b, double u) { return a + (b - a) * u; }

VoiceSynth::Vowel lerp(const VoiceSynth::Vowel& a, const VoiceSynth::Vowel& b, double u) {
    return {lerp(a.f1, b.f1, u), lerp(a.f2, b.f2, u), lerp(a.f3, b.f3, u)};
}

// Where a time falls: the segment and how far into it (0 to 1).
struct Place {
    const VoiceSynth::Segment* segment;
    double u;
};

// The scan starts from the first segment on every call. A time at or past the total length returns
// a null segment.
Place placeOf(const std::vector<VoiceSynth::Segment>& segments, double t) {
    for (const auto& s : segments) {
        if (t < s.seconds) return {&s, t / s.seconds};
        t -= s.seconds;
    }
    return {nullptr, 0};
}

class Formants {
public:
    explicit Formants(const VoiceSynth::Vowel& v)
        : filters_{Biquad(Biquad::Type::BandPass, v.f1), Biquad(Biquad::Type::BandPass, v.f2),
                   Biquad(Biquad::Type::BandPass, v.f3)} {
        // The constructor passes only frequencies, so tune is needed to set each formant's Q.
        tune(v);
    }

    void tune(const VoiceSynth::Vowel& v) {
        const std::array<double, 3> hz{v.f1, v.f2, v.f3};
        for (std::size_t i = 0; i < 3; ++i) filters_[i].tune(hz[i], hz[i] / kFormantBandwidth[i]);
    }

    double process(double x) {
        double sum = 0;
        for (std::size_t i = 0; i < 3; ++i) sum += kFormantGain[i] * filters_[i].process(x);
        return sum;
    }

private:
    std::array<Biquad, 3> filters_;
};

}  // namespace

AudioBuffer VoiceSynth::speak(const std::vector<Segment>& segments, const Character& character) {
    double total = 0;
    for (const auto& s : segments) total += s.seconds;
    AudioBuffer out(total);
    Oscillator glottis(Oscillator::Wave::Saw);
    Oscillator rasp(Oscillator::Wave::Sine);
    Noise noise(character.seed);
    Biquad wander(Biquad::Type::LowPass, 6);
    Biquad breathColour(Biquad::Type::HighPass, 900);
    // Requires at least one segment. Breath starts at the first segment's amount, so it does not
    // glide in at the start.
    Formants formants(segments.front().vowelFrom);
    double breath = segments.front().breath;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Place at = placeOf(segments, AudioBuffer::secondsOf(i));
        // Sample times past the last segment stop rendering. The remaining samples are left as the
        // buffer was made.
        if (!at.segment) break;
        const Segment& s = *at.segment;
        if (i % kRetuneEvery == 0) formants.tune(lerp(s.vowelFrom, s.vowelTo, at.u));
        // Pitch wander is noise low-passed at 6 Hz, scaled by jitter × 40. Example: jitter 0.03
        // multiplies the filtered noise by 1.2.
        const double pitch = lerp(s.pitchFrom, s.pitchTo, at.u) * (1 + character.jitter * 40 * wander.process(noise.next()));
        // The gain swings between 1 - growl and 1 at half the pitch. Example: growl 0.6 gives 0.4
        // to 1.
        const double raspGain = 1 - character.growl * (0.5 + 0.5 * rasp.next(pitch / 2));
        breath += (s.breath - breath) * kBreathSmoothing;
        const double source = (1 - breath) * glottis.next(pitch) * raspGain + breath * breathColour.process(noise.next());
        out[i] = static_cast<float>(formants.process(source) * lerp(s.levelFrom, s.levelTo, at.u));
    }
    // Normalising first means the drive acts on the same peak whatever the segment levels were.
    if (out.peak() > 0) out.scale(1 / out.peak());
    out.saturate(character.drive);
    // Saturation sprays harmonics far above any voice; keep the fizz out.
    Biquad mouth(Biquad::Type::LowPass, kBrightestHz);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(mouth.process(out[i]));
    return out;
}

}  // namespace contentgen
