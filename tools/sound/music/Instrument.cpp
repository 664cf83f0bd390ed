/*
 * Defines the synth patches and renders notes with one of them. play mixes one rendered buffer per
 * note at its beat position. renderNote sums unison oscillators and a sub-octave sine, then
 * filters the result with a low-pass whose cutoff decays from cutoffHz + cutoffEnvHz toward
 * cutoffHz. The patch's amp envelope shapes the level over the gate.
 */
#include "Instrument.h"

#include <cmath>
#include <numbers>

#include "sound/Biquad.h"

namespace contentgen {

namespace {

constexpr std::size_t kRetuneEvery = 32;

// A4 (MIDI 69) is 440 Hz, and the frequency doubles every 12 semitones. Example: MIDI 60 gives
// about 261.6 Hz.
double hzOf(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// There are 1200 cents to the octave, so 100 cents gives a ratio of about 1.0595.
double centsToRatio(double cents) { return std::exp2(cents / 1200.0); }

}  // namespace

Instrument::Patch Instrument::lead() {
    return {.wave = Oscillator::Wave::Pulse,
            .pulseWidth = 0.3,
            .unison = 2,
            .detuneCents = 8,
            .amp = {.attack = 0.008, .decay = 0.25, .sustain = 0.7, .release = 0.05},
            .cutoffHz = 2600,
            .cutoffEnvHz = 2000,
            .cutoffDecay = 0.15,
            .vibratoCents = 18};
}

Instrument::Patch Instrument::bass() {
    return {.wave = Oscillator::Wave::Saw,
            .subLevel = 0.6,
            .amp = {.attack = 0.004, .decay = 0.15, .sustain = 0.6, .release = 0.03},
            .cutoffHz = 350,
            .cutoffEnvHz = 1300,
            .cutoffDecay = 0.08,
            .resonance = 1.2,
            .gateFraction = 0.8};
}

Instrument::Patch Instrument::pad() {
    return {.wave = Oscillator::Wave::Saw,
            .unison = 3,
            .detuneCents = 12,
            .amp = {.attack = 0.12, .decay = 0.6, .sustain = 0.8, .release = 0.04},
            .cutoffHz = 1100,
            .vibratoCents = 4,
            .gateFraction = 0.97};
}

Instrument::Patch Instrument::pluck() {
    return {.wave = Oscillator::Wave::Triangle,
            .amp = {.attack = 0.003, .decay = 0.12, .sustain = 0.0, .release = 0.03},
            .cutoffHz = 4000,
            .gateFraction = 1.0};
}

Instrument::Patch Instrument::organ() {
    return {.wave = Oscillator::Wave::Organ,
            .unison = 2,
            .detuneCents = 5,
            .amp = {.attack = 0.05, .decay = 0.5, .sustain = 0.9, .release = 0.04},
            .cutoffHz = 3000,
            .vibratoHz = 6,
            .vibratoCents = 6,
            .vibratoDelay = 0.1,
            .gateFraction = 0.97};
}

double Instrument::vibratoAt(double t) const {
    // With vibrato off, or before its delay, the pitch ratio is 1. Once it starts, its phase
    // counts from the delay.
    if (patch_.vibratoCents == 0 || t < patch_.vibratoDelay) return 1;
    return centsToRatio(patch_.vibratoCents * std::sin(2 * std::numbers::pi * patch_.vibratoHz * (t - patch_.vibratoDelay)));
}

void Instrument::play(AudioBuffer& out, const std::vector<Note>& notes, double beatSeconds, double gain) const {
    for (const Note& note : notes)
        out.mix(renderNote(note.midi, note.beats * beatSeconds * patch_.gateFraction), note.beat * beatSeconds, gain);
}

AudioBuffer Instrument::renderNote(int midi, double gateSeconds) const {
    AudioBuffer out(patch_.amp.length(gateSeconds));
    // Unison voices start at spread phases and detune evenly across detuneCents.
    std::vector<Oscillator> voices;
    std::vector<double> detune;
    for (int v = 0; v < patch_.unison; ++v) {
        // Start phases are spread evenly, at v/unison of a cycle.
        voices.emplace_back(patch_.wave, patch_.pulseWidth, static_cast<double>(v) / patch_.unison);
        // Offsets span -0.5 to +0.5 of detuneCents. Example: unison 3 with 12 cents gives -6, 0
        // and +6 cents. A single voice gets 0.
        const double offset = patch_.unison > 1 ? static_cast<double>(v) / (patch_.unison - 1) - 0.5 : 0;
        detune.push_back(centsToRatio(patch_.detuneCents * offset));
    }
    Oscillator sub(Oscillator::Wave::Sine);
    // The filter is created at the peak cutoff. It is retuned at i = 0 before any sample is
    // processed.
    Biquad filter(Biquad::Type::LowPass, patch_.cutoffHz + patch_.cutoffEnvHz, patch_.resonance);
    const double hz = hzOf(midi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = AudioBuffer::secondsOf(i);
        if (i % kRetuneEvery == 0) filter.tune(patch_.cutoffHz + patch_.cutoffEnvHz * std::exp(-t / patch_.cutoffDecay));
        const double vibrato = vibratoAt(t);
        double sum = 0;
        for (std::size_t v = 0; v < voices.size(); ++v) sum += voices[v].next(hz * vibrato * detune[v]);
        // Dividing by unison keeps the level independent of the voice count. The sub sine sits an
        // octave below and follows the same vibrato.
        sum = sum / patch_.unison + patch_.subLevel * sub.next(hz * vibrato / 2);
        out[i] = static_cast<float>(filter.process(sum) * patch_.amp.level(t, gateSeconds));
    }
    return out;
}

}  // namespace contentgen
