#pragma once

#include "game/inGame/inGameObjs/BaseObject.h"

namespace game {

class Player;

// A world object that acts when the soldier's box touches its own; the touch
// pass calls toucherAction once per frame, on boxes already corrected by the
// terrain but not yet moved.
class Toucher : public BaseObject {
public:
    // Keeps the manager's player list, which must outlive this object.
    virtual void toucherInit(const WorldList<Player>* players);
    virtual void toucherAction() {}

protected:
    // Element 0 is the soldier, the only player tested.
    const WorldList<Player>* ps = nullptr;
};

}  // namespace game
