#include "game/media/SoundEngine.h"

namespace game {

// Made on first use and kept for the whole run.
SoundEngine& SoundEngine::ins() {
    static const auto* const instance = new std::shared_ptr<SoundEngine>(std::make_shared<SoundEngine>());
    return **instance;
}

SoundEngine::SoundEngine() { init(); }

void SoundEngine::init() {
    _sndChns.clear();
    _sndChn1 = std::make_shared<rt::SoundChannel>();
    _sndChn2 = std::make_shared<rt::SoundChannel>();
    _sndTsf = rt::SoundTransform{1, 0};
    _sndTsf2 = rt::SoundTransform{1, 0};
    // Never shown: it is there to receive the frame event.
    _frameListener = std::make_shared<rt::Sprite>();
    _cntLopSnd = nullptr;
    _cntSgSnd = nullptr;
    resPosi = 0;
}

void SoundEngine::changeBgmVol(double volume) { _sndTsf.volume = volume; }

void SoundEngine::fastLoopPlay(const rt::SoundPtr& snd, int restart) {
    if (!snd || snd == _cntLopSnd) return;
    resPosi = restart;
    _sndChn1->stop();
    _cntLopSnd = snd;
    _sndChn1 = snd->play(kLoopLeadMs, 0, &_sndTsf);
    _frameListener->addEventListener(rt::Event::ENTER_FRAME, this, &SoundEngine::listenFastLoop);
}

void SoundEngine::listenFastLoop(rt::Event&) {
    if (!(_sndChn1->position() > _cntLopSnd->length() - kLoopLeadMs)) return;
    // The old copy is not stopped: its last milliseconds cover the seam. The
    // volume goes in with the play, so a muted loop never sounds, even briefly.
    _sndChn1 = _cntLopSnd->play(resPosi, 0, &_sndTsf);
}

void SoundEngine::singlePlay(const rt::SoundPtr& snd) {
    _sndChn2->stop();
    if (!snd) return;
    _cntSgSnd = snd;
    _sndChn2 = _cntSgSnd->play(kLoopLeadMs, 0, &_sndTsf);
}

void SoundEngine::mp3SinglePlay(const rt::SoundPtr& snd, double volume) {
    if (!snd) return;
    if (rt::SoundChannelPtr playing = _sndChns.get(snd)) playing->stop();
    _sndTsf2.volume = volume;
    _sndChns.set(snd, snd->play(0, 0, &_sndTsf2));
}

void SoundEngine::setVol(double volume, double) {
    _sndTsf.volume = volume;
    _sndTsf2.volume = volume;
    _sndChn1->setSoundTransform(_sndTsf);
    _sndChn2->setSoundTransform(_sndTsf2);
}

void SoundEngine::stopAll() {
    _sndChn1->stop();
    _sndChn2->stop();
    _cntLopSnd = nullptr;
    for (const rt::SoundChannelPtr& channel : _sndChns.elements()) channel->stop();
    _frameListener->removeEventListener(rt::Event::ENTER_FRAME, this, &SoundEngine::listenFastLoop);
}

rt::SoundChannelPtr SoundEngine::effectLoop(const rt::SoundPtr&) { return nullptr; }

void SoundEngine::eftLopComplete(rt::Event&) {}

void SoundEngine::stopEffectSnd() {}

}  // namespace game
