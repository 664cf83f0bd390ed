#pragma once

#include <memory>

#include "game/iflash/utils/LayaDictionary.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Event.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundTransform.h"

namespace game {

// Plays the game's sounds. Music loops without a gap: 50 ms before the running
// copy ends a new copy starts at the track's restart point, and the old copy
// plays out under it. Effects play once each, one channel per sound, so
// different effects overlap while a sound asked for again cuts off its
// earlier play. A null sound plays nothing.
class SoundEngine : public rt::Object {
public:
    // The engine of the run, made on first use.
    static SoundEngine& ins();

    // A working engine of its own; the game uses ins().
    SoundEngine();

    // The music volume, applied when the music next restarts or changes.
    void changeBgmVol(double volume);
    // Starts snd as the music at 50 ms, to loop from `restart` ms; the track
    // already playing keeps playing as it is.
    void fastLoopPlay(const rt::SoundPtr& snd, int restart = 100);
    // The per-frame loop check of the music.
    void listenFastLoop(rt::Event& event);
    // Restarts the single-effect channel with snd from 50 ms at the music volume.
    void singlePlay(const rt::SoundPtr& snd);
    // Plays snd once as an effect at `volume`, cutting off its previous play.
    void mp3SinglePlay(const rt::SoundPtr& snd, double volume = 1);
    double getVol() const { return _sndTsf.volume; }
    // Music and effect volume, applied at once to the music and the
    // single-effect channel; effects already sounding keep theirs.
    void setVol(double volume, double unused = 0);
    // Stops everything, forgets the track and ends the loop check.
    void stopAll();
    // Looping effects are not offered: these answer null and do nothing.
    rt::SoundChannelPtr effectLoop(const rt::SoundPtr& snd);
    void eftLopComplete(rt::Event& event);
    void stopEffectSnd();

private:
    static constexpr double kLoopLeadMs = 50;

    // No music, idle channels, volume 1.
    void init();

    rt::SoundChannelPtr _sndChn1;
    rt::SoundChannelPtr _sndChn2;
    rt::SoundTransform _sndTsf;
    rt::SoundTransform _sndTsf2;
    rt::SoundPtr _cntLopSnd;
    rt::SoundPtr _cntSgSnd;
    std::shared_ptr<rt::Sprite> _frameListener;
    int resPosi = 0;
    LayaDictionary<rt::SoundChannelPtr> _sndChns;
};

}  // namespace game
