#include "game/inGame/inGameObjs/enimys/Bunker.h"

#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/enimys/enmBullets/SmallBlt.h"
#include "runtime/geom/Point.h"

namespace game {

namespace {

// The gun's mouth, from the centre.
constexpr double kMuzzleAhead = 45;
constexpr double kMuzzleDrop = 8;
// The area, from the stage's top left, that keeps a ruin.
constexpr double kKeptWidth = 640;
constexpr double kKeptHeight = 480;
constexpr std::uint32_t kRuinFirst = 2;

}  // namespace

void Bunker::loopAction() {
    if (!fightOrWreckStep(boomed, [this] { aiAction(); }, [this] { wreckStep(); })) return;
    if (!inStageArea()) objm->distoryObj(*this);
}

void Bunker::wreckStep() {
    if (blowUpStep(bctr, true) != BlowUp::kEnded) return;
    boomed = true;
    changer->setX(x);
    changer->setY(y);
    objm->createFootman(changer);
    changer = nullptr;
}

bool Bunker::inStageArea() const {
    const rt::Point stage = ctn->localToGlobal(rt::Point(x, y));
    return stage.x > -hw && stage.x < kKeptWidth + hw && stage.y > -hh && stage.y < kKeptHeight + hh;
}

// The base would set it on top of a soldier below it and bounce it; nothing
// would ever stop it, and its box would drift away from its skin.
void Bunker::blockEnimy() {
    const double keptY = y;
    Enimy::blockEnimy();
    y = keptY;
    vy = 0;
}

// It fires whether or not the soldier is in front of it, also off screen.
void Bunker::aiAction() {
    if (!sctr.countToTime()) return;
    armShot(objm->createEblt1(ahead(kMuzzleAhead), y + kMuzzleDrop, facingAngle()));
}

// The skin keeps the transform its marker gave it: it is never moved.
void Bunker::render() {
    if (!activated) return;
    if (die) {
        _img->playAndStopAt(kRuinFirst, _img->totalFrames());
    } else {
        saveEftShow();
    }
}

}  // namespace game
