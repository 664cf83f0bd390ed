/*
 * Tests the timed effects as they run in a world from WorldTest: Effect, which plays its frames a
 * set number of times and then leaves the loopers; CoinEffect, which draws a coin count once into
 * pixels, rises for 60 frames and then releases them; and LoopMovie, which loops until
 * ObjManager::distoryObj releases its frames. Open exposes each kind's _img, and the effect helper
 * places a plain Effect and registers it in the loopers so that its removal can be seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "fixtures/ScopedClasses.h"
#include "fixtures/WorldFixture.h"
#include "game/inGame/inGameObjs/CoinEffect.h"
#include "game/inGame/inGameObjs/Effect.h"
#include "game/inGame/inGameObjs/LoopMovie.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/media/Mixer.h"

namespace {

// A kind with its frame animation in reach.
template <class Kind>
class Open : public Kind {
public:
    using Kind::_img;
};

class EffectTest : public worldtest::WorldTest {
protected:
    std::shared_ptr<Open<game::Effect>> effect(int id, int frames, int times, double scale = 1) {
        auto made = std::make_shared<Open<game::Effect>>();
        made->id = id;
        place(made, 100, 50, 2, 2, frames);
        made->times = times;
        made->skin->setScaleX(scale);
        made->skin->setScaleY(scale);
        // Registered so that removal from _loopers can be checked.
        objm._loopers.push_back(made);
        return made;
    }
};

TEST_F(EffectTest, AnEffectPlaysItsFramesTimesOverAndGoesOnItsLastPass) {
    // Six frames played twice: eleven renders keep it in the world, and the twelfth removes it.
    auto flash = effect(3, 6, 2);
    for (int pass = 1; pass < 12; ++pass) {
        flash->render();
        ASSERT_EQ(objm._loopers.size(), 1u) << pass;
        if (pass == 5) {
            EXPECT_EQ(flash->_img->currentFrame(), 6u);
        }
        // The sixth render wraps to frame 1 and starts the second play.
        if (pass == 6) {
            EXPECT_EQ(flash->_img->currentFrame(), 1u);
        }
    }
    flash->render();
    EXPECT_TRUE(objm._loopers.empty());
    // The skin leaves the world along with the looper.
    EXPECT_EQ(world->numChildren(), 0);
}

struct BlastCase {
    int id;
    double scale;
    std::size_t sounds;
};

TEST_F(EffectTest, OnlyABigEnoughBlastSoundsOncePerPlayOnItsSecondFrame) {
    rt::SoundLibrary::loadShipped();
    // Four frames played twice over eight renders. Id 7 sounds once per play at scale 0.5 or 0.4,
    // but not at 0.3. Id 6 never sounds, even at full scale.
    for (const BlastCase& c : {BlastCase{7, 0.5, 2}, BlastCase{7, 0.4, 2}, BlastCase{7, 0.3, 0}, BlastCase{6, 1, 0}}) {
        SCOPED_TRACE(c.scale);
        auto blast = effect(c.id, 4, 2, c.scale);
        const std::size_t before = rt::Mixer::shared()->playLog().size();
        for (int pass = 0; pass < 8; ++pass) blast->render();
        std::size_t sounds = 0;
        for (std::size_t i = before; i < rt::Mixer::shared()->playLog().size(); ++i) {
            EXPECT_EQ(rt::Mixer::shared()->playLog()[i].sound, "Boom2Snd");
            ++sounds;
        }
        EXPECT_EQ(sounds, c.sounds);
    }
}

// A coin label symbol: a 30.7 × 17.9 box with the text field cnum.
const char* const kCoinLabel = R"(
  <symbol class="CoinEft">
    <frame stop="true">
      <rect x="0" y="0" width="30.7" height="17.9" fill="#F4C430"/>
      <text name="cnum" x="18" y="0" width="10" height="10">0</text>
    </frame>
  </symbol>)";

TEST_F(EffectTest, ACoinLabelIsDrawnOnceRisesAndReleasesItsPixelsOnItsSixtiethFrame) {
    // The world already has one child, so the label's skin is expected at index 1.
    fixtures::ScopedClasses content(kCoinLabel, {"CoinEft"});
    world->addChild(std::make_shared<rt::Sprite>());
    auto label = std::make_shared<game::CoinEffect>();
    label->baseInit(&objm);
    label->setRect(100, 200, 2, 2);
    label->setImg(nullptr, world);
    // No skin exists until numInit draws the label.
    EXPECT_EQ(label->skin, nullptr);
    label->numInit(25);
    objm._loopers.push_back(label);

    EXPECT_EQ(label->mcImg->getChildByName<rt::TextField>("cnum")->text(), "25");
    ASSERT_NE(label->bmd, nullptr);
    // The bitmap takes the whole-pixel sizes 30 × 17 from 30.7 × 17.9. It is centred at (-15,
    // -8.5), half of each size.
    EXPECT_EQ(label->bmd->width(), 30);
    EXPECT_EQ(label->bmd->height(), 17);
    EXPECT_EQ(world->getChildAt(1), label->skin);
    auto picture = label->skin->getChildAt<rt::Bitmap>(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->bitmapData(), label->bmd);
    EXPECT_EQ(picture->x(), -15);
    EXPECT_EQ(picture->y(), -8.5);

    for (int frame = 1; frame < 60; ++frame) objm.loopAction();
    // 59 frames move it from 200 up to 170.5, 0.5 px per frame. The skin follows only on render.
    EXPECT_DOUBLE_EQ(label->y, 170.5);
    label->render();
    EXPECT_EQ(label->skin->y(), 170.5);
    EXPECT_EQ(objm._loopers.size(), 1u);
    EXPECT_FALSE(label->bmd->disposed());

    // The sixtieth frame removes the label, disposes its bitmap and takes its skin out of the
    // world.
    objm.loopAction();
    EXPECT_TRUE(objm._loopers.empty());
    EXPECT_TRUE(label->bmd->disposed());
    EXPECT_EQ(world->numChildren(), 1);
}

TEST_F(EffectTest, ACoinLabelWithoutItsClipIsAClearError) {
    // CoinEft is registered but has no symbol, so setImg throws runtime_error.
    fixtures::ScopedClasses content("<symbol class=\"Unrelated\"/>", {"Unrelated", "CoinEft"});
    game::CoinEffect label;
    EXPECT_THROW(label.setImg(nullptr, world), std::runtime_error);
}

TEST_F(EffectTest, ALoopingMovieLoopsAndReleasesItsOwnFramesWhenItGoes) {
    auto movie = place(std::make_shared<Open<game::LoopMovie>>(), 0, 0, 2, 2, 3);
    objm._loopers.push_back(movie);
    objm._mvs.push_back(movie);
    const game::TextureArrayPtr frames = movie->_img->frames();
    // Three frames advance 2, 3 and then wrap to 1.
    for (unsigned expected : {2u, 3u, 1u}) {
        movie->render();
        EXPECT_EQ(movie->_img->currentFrame(), expected);
    }

    // distoryObj disposes every texture of the movie, clears _img and removes the movie from _mvs.
    objm.distoryObj(*movie);
    for (const auto& texture : frames->texs) EXPECT_TRUE(texture->disposed());
    EXPECT_EQ(movie->_img, nullptr);
    EXPECT_TRUE(objm._mvs.empty());
}

}  // namespace
