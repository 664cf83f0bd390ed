#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/media/SoundData.h"
#include "runtime/media/SoundTransform.h"

namespace rt {

// Mixes the playing sounds into interleaved stereo float at one sample rate.
//
// Its clock counts frames. Headless, the tick driver moves it with advance()
// once per tick. With an audio device, the device's callback moves it with
// pull() by the audio it consumes, and advance() only counts ticks.
//
// pull() is the one call made from the audio thread; every voice and the
// clock sit under one mutex, which pull() holds only while mixing. The play
// log belongs to the game's thread.
class Mixer {
public:
    static constexpr int kDefaultSampleRate = 44100;
    static constexpr std::size_t kDefaultVoices = 32;
    static constexpr std::size_t kPlayLogCapacity = 1024;

    struct PlayRecord {
        std::string sound;
        double startMs;
        double volume;
        std::uint64_t tick;
    };

    // Where a started sound stands: its voice (0 when the mixer was full and
    // the sound runs silent) and the clock when it started.
    struct Start {
        std::uint64_t voiceId;
        std::uint64_t clock;
    };

    explicit Mixer(int sampleRate = kDefaultSampleRate, std::size_t maxVoices = kDefaultVoices);

    // The runtime's mixer, made on first use at the default rate.
    static const std::shared_ptr<Mixer>& shared();

    int sampleRate() const { return sampleRate_; }
    std::size_t maxVoices() const { return voices_.size(); }
    std::size_t activeVoices() const;
    // Frames advanced or consumed since the mixer was made.
    std::uint64_t clock() const;

    // One call per tick with the tick's length (1000 / frameRate ms).
    void advance(double ms);
    // Fills frames * 2 floats (left, right) and moves the clock by frames.
    void pull(float* out, std::size_t frames);
    // On while an audio device pulls: the clock is then the audio consumed.
    void useDeviceClock(bool on);
    bool usesDeviceClock() const;

    // Starts data at fromFrame, looping back to it `loops` times.
    Start start(std::shared_ptr<const SoundData> data, std::size_t fromFrame, int loops, const SoundTransform& transform);
    // Unknown or finished voices are ignored.
    void stop(std::uint64_t voiceId);
    void setTransform(std::uint64_t voiceId, const SoundTransform& transform);

    // The last kPlayLogCapacity plays, oldest first, with the tick count at
    // the time of each play.
    void logPlay(std::string sound, double startMs, double volume);
    std::vector<PlayRecord> playLog() const;
    void clearPlayLog();

private:
    struct Voice {
        std::shared_ptr<const SoundData> data;
        std::uint64_t id = 0;
        std::size_t loopStart = 0;
        std::size_t cursor = 0;
        int loopsLeft = 0;
        float gainLeft = 1;
        float gainRight = 1;
        bool active = false;
    };

    void run(float* out, std::size_t frames);
    static void runVoice(Voice& voice, float* out, std::size_t frames);
    static void applyTransform(Voice& voice, const SoundTransform& transform);
    Voice* findVoice(std::uint64_t voiceId);
    Voice* freeVoice();

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::uint64_t nextVoiceId_ = 1;
    std::uint64_t clock_ = 0;
    double pendingFrames_ = 0;
    bool deviceClock_ = false;
    std::uint64_t ticks_ = 0;
    std::deque<PlayRecord> playLog_;
};

}  // namespace rt
