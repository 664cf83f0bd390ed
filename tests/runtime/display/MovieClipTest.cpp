/*
 * Tests MovieClip timelines built from fixture library symbols: 1-based frame navigation with
 * clamping and labels, and the static playhead advance that loops or halts on stop frames. It also
 * checks how a goto keeps, repositions, adds or removes timeline children, and where new timeline
 * children land among children added by code. Further cases cover a clip built in reused storage
 * and the FrameScripts registry. That registry runs scripts only inside runPending, and only for
 * clips that are still alive and still on the scripted frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "fixtures/FixtureLibrary.h"
#include "runtime/display/FrameScripts.h"
#include "runtime/display/MovieClip.h"

namespace {

using rt::MovieClip;

// Child names in display order, bottom first, each followed by a space, which is why the expected
// strings end with one.
std::string order(const rt::DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name() + " ";
    return out;
}

// Out-of-range frame numbers clamp into 1..totalFrames, while an unknown label throws
// invalid_argument.
TEST(MovieClipTest, FramesLabelsAndClamping) {
    auto mc = fixtures::make<MovieClip>("Spinner");
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->totalFrames(), 3);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_EQ(mc->currentFrameLabel(), "a");
    EXPECT_TRUE(mc->isPlaying());

    mc->gotoAndStop(2);
    // Spinner's frame 2 carries no label of its own, so the current label reads empty.
    EXPECT_EQ(mc->currentFrameLabel(), "");
    EXPECT_FALSE(mc->isPlaying());
    mc->gotoAndStop("c");
    EXPECT_EQ(mc->currentFrame(), 3);
    mc->nextFrame();  // at the last frame: stays
    EXPECT_EQ(mc->currentFrame(), 3);
    mc->gotoAndStop(0);
    EXPECT_EQ(mc->currentFrame(), 1);
    mc->prevFrame();
    EXPECT_EQ(mc->currentFrame(), 1);
    mc->gotoAndStop(99);
    EXPECT_EQ(mc->currentFrame(), 3);
    EXPECT_THROW(mc->gotoAndStop("nowhere"), std::invalid_argument);

    mc->gotoAndPlay(1);
    mc->nextFrame();
    EXPECT_EQ(mc->currentFrame(), 2);
    EXPECT_FALSE(mc->isPlaying());  // nextFrame stops

    // A default-constructed clip has a single frame, so any goto lands on frame 1.
    MovieClip plain;
    EXPECT_EQ(plain.totalFrames(), 1);
    plain.gotoAndStop(5);
    EXPECT_EQ(plain.currentFrame(), 1);
}

// One static advancePlayheads call steps both clips here. Spinner has 3 frames, so four steps from
// frame 1 give 2, 3, a wrap back to 1, then 2, while the stopped Skin stays on frame 1.
TEST(MovieClipTest, PlayingClipsLoopAndAStopFrameStopsThem) {
    auto spinner = fixtures::make<MovieClip>("Spinner");
    auto skin = fixtures::make<MovieClip>("Skin");
    EXPECT_FALSE(skin->isPlaying());  // frame 1 declares stop
    int frames[4];
    for (int& f : frames) {
        MovieClip::advancePlayheads();
        f = spinner->currentFrame();
    }
    EXPECT_EQ(std::vector<int>(frames, frames + 4), (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(skin->currentFrame(), 1);

    // gotoAndPlay resumes play. The next step reaches frame 3, and the one after wraps to frame 1,
    // whose stop halts the clip there.
    skin->gotoAndPlay(2);
    MovieClip::advancePlayheads();
    EXPECT_EQ(skin->currentFrame(), 3);
    MovieClip::advancePlayheads();
    EXPECT_EQ(skin->currentFrame(), 1);
    EXPECT_FALSE(skin->isPlaying());
}

// A named child present on both frames survives a goto as the same object, keeping its frame,
// visibility and text. Its authored transform keeps following the timeline only until code sets
// it.
TEST(MovieClipTest, AContinuingChildKeepsItsIdentityFrameAndVisibility) {
    auto skin = fixtures::make<MovieClip>("Skin");
    auto knob = skin->getChildByName<MovieClip>("knob");
    auto tf = skin->getChildByName<rt::TextField>("tf");
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(tf, nullptr);
    EXPECT_EQ(knob->x(), 10);
    EXPECT_EQ(tf->text(), "hello");
    knob->gotoAndStop(3);
    knob->setVisible(false);
    tf->setText("12");

    // The "zh" frame places knob at x 20 with alpha 0.5, adds "extra" and has no unnamed back
    // shape, leaving three children.
    skin->gotoAndStop("zh");
    EXPECT_EQ(skin->getChildByName("knob"), knob);
    EXPECT_EQ(knob->currentFrame(), 3);
    EXPECT_FALSE(knob->visible());
    EXPECT_EQ(knob->x(), 20);  // authored placement still applies
    EXPECT_EQ(knob->alpha(), 0.5);
    EXPECT_EQ(skin->getChildByName("tf"), tf);
    EXPECT_EQ(tf->text(), "12");
    ASSERT_NE(skin->getChildByName("extra"), nullptr);  // reachable as soon as the goto returns
    EXPECT_EQ(skin->numChildren(), 3);                  // the unnamed back shape is gone

    knob->setX(50);  // code moved it: the timeline no longer does
    skin->gotoAndStop(1);
    EXPECT_EQ(skin->getChildByName("knob"), knob);
    EXPECT_EQ(knob->x(), 50);
    EXPECT_EQ(knob->alpha(), 1);

    // Frame 3 has no knob, so it is removed; going back to frame 1 builds a fresh instance and
    // loses the earlier state.
    skin->gotoAndStop(3);
    EXPECT_EQ(skin->getChildByName("knob"), nullptr);
    skin->gotoAndStop(1);
    EXPECT_NE(skin->getChildByName("knob"), knob);  // placed again: a new instance
}

// Code children added at the bottom and the top keep their places across gotos, and the timeline's
// children fill the span between them in frame order.
TEST(MovieClipTest, NewTimelineChildrenTakeTheTimelinesPlaceAmongCodeChildren) {
    auto strip = fixtures::make<MovieClip>("Strip");
    strip->stop();
    auto below = std::make_shared<rt::Sprite>();
    below->setName("bm");
    strip->addChildAt(below, 0);
    auto above = strip->addChild(std::make_shared<rt::Sprite>());
    above->setName("top");
    EXPECT_EQ(order(*strip), "bm a b top ");
    strip->gotoAndStop(2);
    EXPECT_EQ(order(*strip), "bm b c top ");
    strip->gotoAndStop(1);
    EXPECT_EQ(order(*strip), "bm a b top ");

    strip->removeChild(strip->getChildByName("a").get());
    strip->removeChild(strip->getChildByName("b").get());
    strip->gotoAndStop(2);  // no timeline child left: the new ones go to the bottom
    EXPECT_EQ(order(*strip), "b c bm top ");
}

// The child kept from the destroyed first clip is added by code to a second clip in the same
// storage. After the goto it must stay a code child on top, with frame 2's own b and c placed
// below it, so two children are named b.
TEST(MovieClipTest, AChildThatOutlivesItsClipIsNotClaimedByANewClipAtTheSameAddress) {
    // Both clips are made in one place, so the second has the first one's address.
    alignas(MovieClip) unsigned char place[sizeof(MovieClip)];
    // Placement new into the shared buffer; the deleter only runs the destructor, because the
    // buffer is stack storage and must not be freed.
    auto stripInPlace = [&place] {
        return std::shared_ptr<MovieClip>(new (place) MovieClip(fixtures::library().symbol("Strip")),
                                          [](MovieClip* clip) { clip->~MovieClip(); });
    };
    auto first = stripInPlace();
    auto kept = first->getChildByName("b");
    first.reset();
    auto second = stripInPlace();
    second->addChild(kept);  // a code child of the new clip
    second->gotoAndStop(2);
    EXPECT_EQ(kept->parent(), second.get());
    EXPECT_EQ(order(*second), "b c b ");
}

// The script is registered for Skin frame 1 and runs only inside runPending. Clips that left frame
// 1 or were destroyed before the pass are skipped, and a clip that left and came back still runs.
// So "stays" and "returns" give 2 runs, and a second pass adds none.
TEST(MovieClipTest, AFrameOneScriptRunsOnlyIfTheClipIsStillOnFrameOne) {
    int runs = 0;
    rt::FrameScripts::add("Skin", 1, [&](MovieClip& mc) {
        ++runs;
        EXPECT_EQ(mc.currentFrame(), 1);
    });
    auto stays = fixtures::make<MovieClip>("Skin");
    auto leaves = fixtures::make<MovieClip>("Skin");
    leaves->gotoAndStop(2);  // the creator's goto runs before the pass
    auto returns = fixtures::make<MovieClip>("Skin");
    returns->gotoAndStop(2);
    returns->gotoAndStop(1);
    auto dies = fixtures::make<MovieClip>("Skin");
    dies.reset();
    EXPECT_EQ(runs, 0);  // nothing runs before the pass
    rt::FrameScripts::runPending();
    EXPECT_EQ(runs, 2);
    rt::FrameScripts::runPending();
    EXPECT_EQ(runs, 2);

    // A script may send its clip to another scripted frame; that one runs in the same pass.
    rt::FrameScripts::add("Skin", 2, [&](MovieClip&) { runs += 10; });
    // This replaces the earlier frame-1 script, as the total of 12 rather than 13 shows. The
    // chained clip's frame-1 script jumps to frame 2, and that frame's script adds 10 within the
    // same pass.
    rt::FrameScripts::add("Skin", 1, [&](MovieClip& mc) { mc.gotoAndStop(2); });
    auto chained = fixtures::make<MovieClip>("Skin");
    rt::FrameScripts::runPending();
    EXPECT_EQ(runs, 12);
    // The registry is keyed by symbol and frame through static calls, so removing both scripts
    // stops them from reaching later tests that make Skin clips.
    rt::FrameScripts::remove("Skin", 1);
    rt::FrameScripts::remove("Skin", 2);
    EXPECT_FALSE(rt::FrameScripts::has("Skin", 1));
}

}  // namespace
