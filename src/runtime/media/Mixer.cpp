/*
 * Mixes a fixed set of voice slots, each holding a shared audio block with a cursor, loop count
 * and per-side gain, into interleaved stereo, and counts the frames it moves. start() claims an
 * inactive slot, and stop() and setTransform() find it again by id. run() steps every active voice
 * by the same frame count: pull() passes a buffer to add into, while advance() passes null and
 * only moves cursors. Each method here that reads or changes voices, the clock or the log takes
 * the one mutex, and run(), runVoice(), findVoice() and freeVoice() expect it held.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace rt {

namespace {

constexpr double kFrameTolerance = 1e-6;

// A negative or NaN volume is silence; pan is held to [-1, 1].
double sanitizedVolume(double volume) { return volume > 0 ? volume : 0; }

double sanitizedPan(double pan) { return std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0); }

}  // namespace

// All voice slots are made here, inactive; nothing later adds or removes any.
Mixer::Mixer(int sampleRate, std::size_t maxVoices) : sampleRate_(sampleRate), voices_(maxVoices) {
    if (sampleRate <= 0) throw std::invalid_argument("Mixer: sample rate must be positive");
}

const std::shared_ptr<Mixer>& Mixer::shared() {
    // A function-local static, made once on first call with the default rate and voice count.
    static const std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    return mixer;
}

std::size_t Mixer::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

std::uint64_t Mixer::clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

void Mixer::advance(double ms) {
    std::lock_guard lock(mutex_);
    // Ticks are counted even under the device clock, so each play-log record still carries a tick
    // stamp.
    ++ticks_;
    // A stage at frame rate 0 would hand over an infinite tick.
    if (deviceClock_ || !std::isfinite(ms) || ms <= 0) return;
    // At 60 ticks per second and 44100 Hz each tick adds about 735 frames; any fraction left over
    // carries into the next tick.
    pendingFrames_ += ms * sampleRate_ / 1000.0;
    // The tolerance keeps rounding from holding back a frame that 1000 / frameRate ms has filled.
    auto frames = static_cast<std::size_t>(pendingFrames_ + kFrameTolerance);
    pendingFrames_ -= static_cast<double>(frames);
    // A null buffer moves cursors and the clock without mixing any sound.
    run(nullptr, frames);
}

void Mixer::pull(float* out, std::size_t frames) {
    // Zeroed first because runVoice adds into the buffer rather than overwriting it.
    std::fill(out, out + 2 * frames, 0.0f);
    {
        std::lock_guard lock(mutex_);
        run(out, frames);
    }
    // Clipping runs after the lock is released; the sum of several loud voices can go past ±1
    // before this.
    for (std::size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::useDeviceClock(bool on) {
    std::lock_guard lock(mutex_);
    deviceClock_ = on;
    // Leftover fractional frames are dropped, so nothing from the old clock carries over into the
    // new one.
    pendingFrames_ = 0;
}

bool Mixer::usesDeviceClock() const {
    std::lock_guard lock(mutex_);
    return deviceClock_;
}

Mixer::Start Mixer::start(std::shared_ptr<const SoundData> data, std::size_t fromFrame, int loops,
                          const SoundTransform& transform) {
    // The slot's previous audio is released after the lock, never on the audio thread.
    std::shared_ptr<const SoundData> released;
    std::lock_guard lock(mutex_);
    // A start frame at or past the end gets no voice, so an empty sound never takes a slot.
    Voice* voice = fromFrame < data->frames() ? freeVoice() : nullptr;
    // Id 0 means no voice; findVoice ignores 0, so a later stop or setTransform for this play does
    // nothing.
    if (!voice) return {0, clock_};
    released = std::exchange(voice->data, std::move(data));
    // Ids count up from 1 and are not reused, so a stale id cannot reach a slot that now holds a
    // later sound.
    voice->id = nextVoiceId_++;
    voice->loopStart = fromFrame;
    voice->cursor = fromFrame;
    // A negative loop count plays the sound once.
    voice->loopsLeft = std::max(loops, 0);
    voice->active = true;
    applyTransform(*voice, transform);
    // The returned clock is the start point that a channel subtracts to work out its position.
    return {voice->id, clock_};
}

void Mixer::stop(std::uint64_t voiceId) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = findVoice(voiceId)) voice->active = false;
}

void Mixer::setTransform(std::uint64_t voiceId, const SoundTransform& transform) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = findVoice(voiceId)) applyTransform(*voice, transform);
}

void Mixer::logPlay(std::string sound, double startMs, double volume) {
    std::lock_guard lock(mutex_);
    // Drops the oldest record once the log holds kPlayLogCapacity entries.
    if (playLog_.size() == kPlayLogCapacity) playLog_.pop_front();
    playLog_.push_back({std::move(sound), startMs, volume, ticks_});
}

std::vector<Mixer::PlayRecord> Mixer::playLog() const {
    std::lock_guard lock(mutex_);
    return {playLog_.begin(), playLog_.end()};
}

void Mixer::clearPlayLog() {
    std::lock_guard lock(mutex_);
    playLog_.clear();
}

void Mixer::run(float* out, std::size_t frames) {
    for (Voice& voice : voices_)
        if (voice.active) runVoice(voice, out, frames);
    // The clock moves by the full count even when no voice is active.
    clock_ += frames;
}

// Moves the voice on by `frames`, adding it into `out` unless out is null.
void Mixer::runVoice(Voice& voice, float* out, std::size_t frames) {
    const std::size_t end = voice.data->frames();
    const float* samples = voice.data->samples().data();
    std::size_t done = 0;
    while (done < frames) {
        // n is the smaller of the frames left in this call and the frames left in this pass. The
        // cursor stays below end between passes, so n is never zero here.
        std::size_t n = std::min(frames - done, end - voice.cursor);
        if (out) {
            for (std::size_t i = 0; i < n; ++i) {
                out[2 * (done + i)] += samples[2 * (voice.cursor + i)] * voice.gainLeft;
                out[2 * (done + i) + 1] += samples[2 * (voice.cursor + i) + 1] * voice.gainRight;
            }
        }
        voice.cursor += n;
        done += n;
        if (voice.cursor < end) continue;
        // With loops 2 the pass plays three times; after the third the voice goes inactive and
        // leaves the rest of out untouched.
        if (voice.loopsLeft == 0) {
            voice.active = false;
            return;
        }
        --voice.loopsLeft;
        voice.cursor = voice.loopStart;
    }
}

// Panning toward one side fades the other; the near side keeps the full volume.
void Mixer::applyTransform(Voice& voice, const SoundTransform& transform) {
    const double volume = sanitizedVolume(transform.volume);
    const double pan = sanitizedPan(transform.pan);
    // With volume 1 and pan 0.5, left gain is 0.5 and right stays 1; with pan -1, left is 1 and
    // right is 0.
    voice.gainLeft = static_cast<float>(volume * (pan > 0 ? 1 - pan : 1));
    voice.gainRight = static_cast<float>(volume * (pan < 0 ? 1 + pan : 1));
}

Mixer::Voice* Mixer::findVoice(std::uint64_t voiceId) {
    // Id 0 never matches, because it marks a start that found no voice.
    if (voiceId == 0) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voiceId](const Voice& v) { return v.active && v.id == voiceId; });
    return it == voices_.end() ? nullptr : &*it;
}

Mixer::Voice* Mixer::freeVoice() {
    // The first inactive slot wins; null means every slot is playing.
    auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    return it == voices_.end() ? nullptr : &*it;
}

}  // namespace rt
