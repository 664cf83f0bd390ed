#pragma once

#include <limits>

#include "game/inGame/inGameObjs/IBlocker.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// A barrel in the way: each frame it pushes the bodies that blockers push out
// of its box, so they stand on it and cannot walk through it; shot to pieces
// it plays its break clip and goes. Drum2 differs only in art, size and the
// length of its break clip.
class Drum : public Enimy, public IBlocker {
public:
    // The bodies it pushes: the manager's list, which must outlive it.
    const WorldList<BaseObject>* _rigis = nullptr;
    // Its health when it was set up.
    double _thp = std::numeric_limits<double>::quiet_NaN();

    // Also keeps its health as made.
    void enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) override;
    virtual void drumInit(const WorldList<BaseObject>* bodies);
    void blockerAction() override;
};

}  // namespace game
