/*
 * Renders every game sound to sounds/<className>.wav. A fixed table pairs each class name with a
 * generator and a target peak. generate() walks the table in order, masters each buffer by kind
 * and hands it to WavWriter. Music is scaled by loudness under a peak cap and keeps its raw edges.
 * Effects have DC removed, get short fades and are normalised to their own peak.
 */
#include "SoundGenerator.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "sound/BlastSounds.h"
#include "sound/GunSounds.h"
#include "sound/PickupSounds.h"
#include "sound/VoiceSounds.h"
#include "sound/WavWriter.h"
#include "sound/music/MusicTracks.h"

namespace contentgen {

namespace {

// Music is balanced by loudness: this level, unless its peak would pass kMusicPeak.
constexpr double kMusicRms = 0.09;
constexpr double kMusicPeak = 0.5;
// An effect rises from rest and dies to rest within these.
constexpr double kEffectAttack = 0.001;
constexpr double kEffectEnd = 0.01;

// A recipe with peak zero is mastered as music. Any other value is the peak that masterEffect
// scales the effect to.
struct Recipe {
    const char* className;
    std::function<AudioBuffer()> make;
    double peak;  // of an effect; 0 marks music
};

// The table is built once, on the first call, as a function-local static and returned by
// reference. Its order is the order the files are written in. The ManDieSnd lambdas bind each
// cry's index to the one-argument generator.
const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = {
        {"TitleBgm", MusicTracks::title, 0},
        {"LvBgm1", MusicTracks::level, 0},
        {"LvBgm4", MusicTracks::lateLevel, 0},
        {"BossBgm1", MusicTracks::boss, 0},
        {"BossBgm2", MusicTracks::finalBoss, 0},
        {"FireSnd1", GunSounds::subMachineGun, 0.95},
        {"FireSnd2", GunSounds::machineGun, 0.8},
        {"FireSnd3", GunSounds::pistol, 0.8},
        {"ShotGunSnd", GunSounds::shotgun, 0.95},
        {"LazerSnd", GunSounds::laser, 0.4},
        {"FireGunSnd", GunSounds::flameThrower, 0.35},
        {"NoBulletSnd", GunSounds::emptyClick, 0.35},
        {"FireShellSnd", GunSounds::shellLaunch, 0.9},
        {"ShootSnd1", GunSounds::cannon, 0.45},
        {"Boom1Snd", BlastSounds::robotBlast, 0.42},
        {"Boom2Snd", BlastSounds::grenadeBlast, 0.45},
        {"BoomSnd3", BlastSounds::rocketBlast, 0.6},
        {"ElecSnd", BlastSounds::electricZap, 0.75},
        {"BoxBreakSnd", BlastSounds::boxBreak, 0.45},
        {"DefendSnd", BlastSounds::shieldClang, 0.4},
        {"GetBltSnd", PickupSounds::ammo, 0.8},
        {"GetItemSnd", PickupSounds::item, 0.7},
        {"BossYellSnd", VoiceSounds::bossYell, 0.55},
        {"BossLaughSnd", VoiceSounds::bossLaugh, 0.6},
        {"BossDieSnd1", VoiceSounds::bossDeath, 0.75},
        {"PlrHurt", VoiceSounds::playerHurt, 0.7},
        {"ManDieSnd1", [] { return VoiceSounds::manDeath(1); }, 0.7},
        {"ManDieSnd2", [] { return VoiceSounds::manDeath(2); }, 0.7},
        {"ManDieSnd3", [] { return VoiceSounds::manDeath(3); }, 0.7},
        {"ManDieSnd4", [] { return VoiceSounds::manDeath(4); }, 0.7},
        {"ManDieSnd5", [] { return VoiceSounds::manDeath(5); }, 0.7},
    };
    return all;
}

void scaleToPeak(AudioBuffer& audio, double peak) {
    // A silent buffer is left as it is, which avoids dividing by zero.
    if (audio.peak() > 0) audio.scale(peak / audio.peak());
}

// The music's restart points must fall on silence, so it keeps its own edges.
void masterMusic(AudioBuffer& audio) {
    if (audio.rms() <= 0) return;
    // The smaller gain is taken so both limits hold. Example: rms 0.03 and peak 0.3 give min(3,
    // 1.667) = 1.667, so the peak lands on 0.5 and the rms on 0.05, below the 0.09 target.
    audio.scale(std::min(kMusicRms / audio.rms(), kMusicPeak / audio.peak()));
}

void masterEffect(AudioBuffer& audio, double peak) {
    // Scaling comes after the fades, so the peak set here is the peak that gets written.
    audio.removeDc();
    audio.fadeIn(kEffectAttack);
    audio.fadeOut(kEffectEnd);
    scaleToPeak(audio, peak);
}

}  // namespace

void SoundGenerator::generate(const std::filesystem::path& generatedDir) const {
    const std::filesystem::path folder = generatedDir / "sounds";
    // Existing folders are accepted. A failure to create one throws
    // std::filesystem::filesystem_error before any sound is rendered.
    std::filesystem::create_directories(folder);
    for (const Recipe& recipe : recipes()) {
        AudioBuffer audio = recipe.make();
        if (recipe.peak == 0)
            masterMusic(audio);
        else
            masterEffect(audio, recipe.peak);
        // A write failure throws out of the loop, so the remaining recipes are not written.
        WavWriter::write(folder / (std::string(recipe.className) + ".wav"), audio);
    }
}

}  // namespace contentgen
