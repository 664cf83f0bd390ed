#include "game/inGame/inGameObjs/enimys/Drum.h"

#include <cstddef>
#include <memory>

#include "game/inGame/ObjManager.h"

namespace game {

namespace {

constexpr std::uint32_t kDamagedFrame = 2;
constexpr std::uint32_t kBreakFirst = 3;
constexpr std::uint32_t kBreakLast = 10;
// It looks damaged once its full health is more than this many times what is left.
constexpr double kDamagedShare = 2;

}  // namespace

void Drum::enimyInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    Enimy::enimyInit(players, record);
    _thp = hp;
}

void Drum::drumInit(const WorldList<BaseObject>* bodies) { _rigis = bodies; }

// Its own box against where each body is about to be, last body first.
void Drum::blockerAction() {
    if (!activated || die || !_rigis) return;
    for (std::size_t i = _rigis->size(); i-- > 0;) {
        const std::shared_ptr<BaseObject> body = (*_rigis)[i];
        if (body.get() == this || body->die) continue;
        push(*body);
    }
}

// The side push stops the body: left moving, it would be drawn into the
// barrel each frame and set back.
void Drum::push(BaseObject& body) {
    hitAnother(body.preUpdate(), hf);
    if (!hf.hit) return;
    if (hf.sideHit()) {
        vx = 0;
        body.vx = 0;
        body.x = body.x > x ? x + hf.aw : x - hf.aw;
    } else if (body.y < y) {
        body.y = y - hf.ah;
        body.onLand();
    }
}

void Drum::loopAction() {
    Enimy::loopAction();
    if (activated && die && _img->currentFrame() == lastBreakFrame()) objm->distoryObj(*this);
}

void Drum::render() {
    if (!activated) return;
    translateSkin();
    if (die) {
        _img->playAndStopAt(kBreakFirst, lastBreakFrame());
    } else {
        saveEftShow();
    }
}

void Drum::hurt(double damage, std::int32_t type, std::int32_t direction) {
    if (die) return;
    Enimy::hurt(damage, type, direction);
    if (_thp / hp > kDamagedShare) _img->gotoAndStop(kDamagedFrame);
    if (!die) return;
    skin->setScaleX(direction);
    playSnd("BoxBreakSnd", 1);
}

std::uint32_t Drum::lastBreakFrame() const { return kBreakLast; }

}  // namespace game
