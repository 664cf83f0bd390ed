#pragma once

#include "game/geom/Rect.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/EnmBlt.h"
#include "game/utils/Counter.h"

namespace game {

// The fourth boss's electric beam: a still, turned hit box 640 pixels long
// from the muzzle that hurts the soldier on every frame his centre lies in
// it, for 14 frames. Box and skin stay where they were laid, whatever its
// speed.
class ElecLight : public EnmBlt {
public:
    // Its life, in frames.
    Counter lc{14, 0};
    // The beam's hit box: half length 320, half thickness from the record.
    Rect bd{0, 0, kHalfLength, 40};

    void loopAction() override;
    void render() override;
    // Also takes the beam's half thickness from the record's dmgWid.
    void bltInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
    // Also lays the beam and the skin along `angle` from the muzzle.
    void resetBullet(double x, double y, double angle) override;
    // Only the soldier's centre counts, and the beam is not used up.
    void checkPlayer() override;

private:
    static constexpr double kHalfLength = 320;
};

}  // namespace game
