/*
 * Tests the BaseObject base class on its own: its default fields, the gravity and friction of
 * worldEffect, the predicted box from setRect and preUpdate, the skin built by setImg and placed
 * by addToCtn, turning by translateAngular, the frame-stepping helpers and playSnd. Probe has no
 * code of its own and only makes the protected members public. Blaster overrides setRect, which
 * shows that a derived class keeps a box of its own in step with the base's predicted box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "fixtures/WorldFixture.h"
#include "game/inGame/inGameObjs/BaseObject.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/display/Symbol.h"
#include "runtime/media/Mixer.h"

namespace {

using game::BaseObject;
using worldtest::framesOf;

// The base with its protected parts in reach.
class Probe : public BaseObject {
public:
    using BaseObject::_img;
    using BaseObject::antiLoopPlayMc;
    using BaseObject::ctn;
    using BaseObject::dmgDire;
    using BaseObject::fric;
    using BaseObject::jpow;
    using BaseObject::landAng;
    using BaseObject::loopPlayMc;
    using BaseObject::objm;
    using BaseObject::playSnd;
    using BaseObject::preRect;
    using BaseObject::saveCtr;
    using BaseObject::translateAngular;
};

// A kind with a box of its own that follows its size, as a blast box does.
class Blaster : public BaseObject {
public:
    // Always three times the object's half sizes, kept so by setRect.
    game::BaseRect blast;

    // Inside Blaster's constructor the virtual call reaches Blaster::setRect, so blast is sized
    // from the default half sizes of 1, giving 3.
    Blaster() { setRect(x, y, hw, hh); }

    void setRect(double px, double py, double halfWidth, double halfHeight) override {
        BaseObject::setRect(px, py, halfWidth, halfHeight);
        blast.setRect(px, py, halfWidth * 3, halfHeight * 3);
    }

    // preUpdate returns the predicted box, preRect.
    const game::BaseRect& predicted() { return preUpdate(); }
};

TEST(BaseObjectTest, AFreshObjectHasTheDefaultsAndAOneByOnePredictedBox) {
    Probe o;
    EXPECT_EQ(o.grav, 0.2);
    EXPECT_EQ(o.fric, 0.8);
    EXPECT_EQ(o.spd, 0.8);
    EXPECT_EQ(o.jpow, -13);
    EXPECT_EQ(o.hp, 1);
    EXPECT_EQ(o.at, 1);
    EXPECT_EQ(o.df, 1);
    EXPECT_EQ(o.dmgDire, 1);
    EXPECT_EQ(o.id, 0);
    EXPECT_TRUE(o.jumping);
    EXPECT_TRUE(o.activated);
    EXPECT_FALSE(o.die);
    EXPECT_FALSE(o.moving);
    EXPECT_FALSE(o.saving);
    EXPECT_EQ(o.saveCtr.tt, 60);
    EXPECT_EQ(o.saveCtr.ct, 0);
    EXPECT_EQ(o.skin, nullptr);
    EXPECT_EQ(o.objm, nullptr);
    EXPECT_EQ(o.preRect.hw, 1);
    EXPECT_EQ(o.preRect.hh, 1);
}

TEST(BaseObjectTest, IsSharedSoItCanHandAReferenceToItselfOut) {
    auto o = std::make_shared<Probe>();
    EXPECT_EQ(o->shared_from_this().get(), static_cast<rt::Object*>(o.get()));
}

struct FallCase {
    double vy;
    double after;
};

TEST(BaseObjectTest, GravityAddsToTheFallingSpeedUpToTwentyButNeverLimitsRising) {
    // 19.9 + 0.2 = 20.1 is cut to 20, and 25 is brought down to 20, while -13 + 0.2 = -12.8 is
    // left as it is, since rising has no limit.
    for (const FallCase& c : {FallCase{19.9, 20}, FallCase{20, 20}, FallCase{25, 20}, FallCase{-13, -12.8}}) {
        SCOPED_TRACE(c.vy);
        BaseObject o;
        o.vy = c.vy;
        o.jumping = false;
        o.worldEffect();
        EXPECT_DOUBLE_EQ(o.vy, c.after);
        // worldEffect sets jumping again even when it starts false.
        EXPECT_TRUE(o.jumping);
    }
}

TEST(BaseObjectTest, FrictionStopsASlideOnlyBelowATenthOfAPixel) {
    for (double direction : {1.0, -1.0}) {
        BaseObject o;
        // 0.125 × 0.8 = 0.1 stays, then 0.1 × 0.8 = 0.08 falls below the tenth and becomes 0.
        o.vx = 0.125 * direction;
        o.worldEffect();
        EXPECT_EQ(o.vx, 0.1 * direction);  // exactly 0.1 is not cut
        o.worldEffect();
        EXPECT_EQ(o.vx, 0);
    }
}

TEST(BaseObjectTest, SetRectSizesThePredictedBoxAndPreUpdateMovesOnlyThatBox) {
    Probe o;
    o.setRect(100, 50, 12, 28);
    o.vx = 3;
    o.vy = -2;
    // The predicted box is (100 + 3, 50 - 2) = (103, 48). The object itself moves only on
    // updatePosi.
    const game::BaseRect& predicted = o.preUpdate();
    EXPECT_EQ(&predicted, &o.preRect);
    EXPECT_EQ(predicted.x, 103);
    EXPECT_EQ(predicted.y, 48);
    EXPECT_EQ(predicted.hw, 12);
    EXPECT_EQ(predicted.hh, 28);
    EXPECT_EQ(o.x, 100);
    EXPECT_EQ(o.y, 50);

    o.updatePosi();
    EXPECT_EQ(o.x, 103);
    EXPECT_EQ(o.y, 48);
}

TEST(BaseObjectTest, AKindOverridingSetRectKeepsThePredictedBoxAndItsOwnBoxInStep) {
    Blaster kind;
    EXPECT_EQ(kind.predicted().hw, 1);
    EXPECT_EQ(kind.blast.hw, 3);

    BaseObject& asBase = kind;
    // Through a base reference the call still reaches Blaster's override, so blast.hh becomes 28 ×
    // 3 = 84.
    asBase.setRect(100, 50, 12, 28);
    EXPECT_EQ(kind.predicted().hh, 28);
    EXPECT_EQ(kind.blast.hh, 84);

    // Half sizes changed afterwards, as the soldier's skin does, leave the
    // predicted box at those of the last setRect.
    kind.hw = 20;
    EXPECT_EQ(kind.predicted().hw, 12);
}

TEST(BaseObjectTest, SetImgMakesASkinAtTheObjectThatOnlyAddToCtnPutsInTheContainer) {
    Probe o;
    o.setRect(40, 70, 5, 5);
    auto world = std::make_shared<rt::Sprite>();
    // One child already there shows that addToCtn appends after it.
    world->addChild(std::make_shared<rt::Sprite>());
    game::TextureArrayPtr frames = framesOf(3);

    // setImg builds the skin at the object's position and records the container, but does not add
    // the skin to it.
    o.setImg(frames, world);
    ASSERT_NE(o.skin, nullptr);
    ASSERT_NE(o._img, nullptr);
    EXPECT_EQ(o._img->frames(), frames);
    EXPECT_EQ(o._img->parent(), o.skin.get());
    EXPECT_EQ(o.skin->x(), 40);
    EXPECT_EQ(o.skin->y(), 70);
    EXPECT_EQ(o.skin->parent(), nullptr);
    EXPECT_EQ(o.ctn, world);

    o.addToCtn(world);
    EXPECT_EQ(world->numChildren(), 2);
    EXPECT_EQ(world->getChildAt(1), o.skin);
}

TEST(BaseObjectTest, SetUpOutOfOrderIsAClearError) {
    Probe o;
    auto world = std::make_shared<rt::Sprite>();
    // Each misuse throws invalid_argument: addToCtn before a skin exists, and setImg with null or
    // empty frames. The failed setImg calls leave skin null.
    EXPECT_THROW(o.addToCtn(world), std::invalid_argument);  // no skin yet
    EXPECT_THROW(o.setImg(nullptr, world), std::invalid_argument);
    EXPECT_THROW(o.setImg(std::make_shared<game::TextureArray>(), world), std::invalid_argument);
    EXPECT_EQ(o.skin, nullptr);
    o.setImg(framesOf(1), world);
    // A null container throws and leaves the world without children.
    EXPECT_THROW(o.addToCtn(nullptr), std::invalid_argument);
    EXPECT_EQ(world->numChildren(), 0);
}

struct AngleCase {
    double vx;
    double vy;
    double degrees;  // as read back, in (-180, 180]
};

TEST(BaseObjectTest, TranslateAngularTurnsTheSkinWithTheGamesDegreeFactor) {
    // The expected angles lie slightly above 90, 180 and 45. (-1, 0) reads back as 180.0000015 -
    // 360, wrapped into (-180, 180].
    for (const AngleCase& c : {AngleCase{0, 5, 90.0000008}, AngleCase{-1, 0, 180.0000015 - 360},
                               AngleCase{3, 3, 45.0000004}}) {
        SCOPED_TRACE(c.degrees);
        Probe o;
        // A skin with no container is enough for turning.
        o.setImg(framesOf(1), nullptr);
        o.vx = c.vx;
        o.vy = c.vy;
        o.translateAngular();
        EXPECT_NEAR(o.skin->rotation(), c.degrees, 1e-7);
    }
}

struct LoopCase {
    bool backward;
    int from;
    int to;
};

TEST(BaseObjectTest, LoopPlayMcStepsAClipOneFrameWithWrap) {
    auto symbol = std::make_shared<rt::Symbol>();
    symbol->frames.resize(10);
    // With 10 frames, stepping forward from 10 wraps to 1 and stepping back from 1 wraps to 10.
    // Frames in the middle move by one.
    for (const LoopCase& c : {LoopCase{false, 10, 1}, LoopCase{false, 4, 5}, LoopCase{true, 1, 10},
                              LoopCase{true, 4, 3}}) {
        SCOPED_TRACE(c.from);
        auto clip = std::make_shared<rt::MovieClip>(symbol);
        clip->gotoAndStop(c.from);
        if (c.backward) {
            Probe::antiLoopPlayMc(*clip);
        } else {
            Probe::loopPlayMc(*clip);
        }
        EXPECT_EQ(clip->currentFrame(), c.to);
    }
    auto clip = std::make_shared<rt::MovieClip>(symbol);
    clip->gotoAndStop(6);
    // With the range 2 to 6, stepping forward from 6 wraps to 2, and stepping back from 2 wraps to
    // 6.
    Probe::loopPlayMc(*clip, 2, 6);
    EXPECT_EQ(clip->currentFrame(), 2);
    Probe::antiLoopPlayMc(*clip, 2, 6);
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST(BaseObjectTest, PlaySndPlaysTheRegisteredSoundOnceAtItsVolume) {
    rt::SoundLibrary::loadShipped();
    const std::shared_ptr<rt::Mixer>& mixer = rt::Mixer::shared();
    Probe::playSnd("PlrHurt", 0.4);
    ASSERT_FALSE(mixer->playLog().empty());
    EXPECT_EQ(mixer->playLog().back().sound, "PlrHurt");
    EXPECT_EQ(mixer->playLog().back().volume, 0.4);

    // With no volume given the sound plays at 1.
    Probe::playSnd("GetItemSnd");
    EXPECT_EQ(mixer->playLog().back().sound, "GetItemSnd");
    EXPECT_EQ(mixer->playLog().back().volume, 1);

    const std::size_t played = mixer->playLog().size();
    // An unregistered name throws nothing and adds no play record.
    Probe::playSnd("NoSuchSnd");
    EXPECT_EQ(mixer->playLog().size(), played);
}

}  // namespace
