#pragma once

#include <cstdint>
#include <limits>

#include "game/inGame/inGameObjs/IBlocker.h"
#include "game/inGame/inGameObjs/enimys/Enimy.h"

namespace game {

// A barrel in the way: each frame it pushes the bodies that blockers push out
// of its box, so they stand on it and cannot walk through it; shot to pieces
// it plays its break clip and goes. Drum2 differs only in art, size and the
// length of its break clip.
//
// A body that meets its side is set flush against it and stopped; one that
// comes down on it is stood on top; one below it is left alone. It never
// pushes itself, a dead body, or anything outside the list it was given.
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
    // Removed once its break clip stands on its last frame.
    void loopAction() override;
    void render() override;
    // Below half its health it shows the damaged barrel; the killing hit
    // mirrors the break clip by `direction`. Nothing once it is dead.
    void hurt(double damage, std::int32_t type, std::int32_t direction) override;

protected:
    // The last frame of its break clip.
    virtual std::uint32_t lastBreakFrame() const;

private:
    void push(BaseObject& body);
};

}  // namespace game
