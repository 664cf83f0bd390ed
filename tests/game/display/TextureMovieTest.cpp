/*
 * Checks TextureMovie, which shows one texture of a TextureArray at a time. Its currentFrame is
 * one-based, bitmapData is that frame's texture, and x and y follow the texture's origin. The
 * tests cover construction and swapping the set, clamping in gotoAndStop, the stepping methods and
 * the answer from playAndStopAt. They also cover textures shared between movies and pixel-exact
 * agreement with the clip the set came from.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/display/TextureMovie.h"
#include "runtime/content/Library.h"
#include "runtime/display/Sprite.h"

namespace {

using game::TextureArray;
using game::TextureArrayPtr;
using game::TextureMovie;
using Frames = std::vector<std::uint32_t>;

// n one-pixel frames; frame k sits at x = k, so a wrong texture shows in x.
TextureArrayPtr framesOf(int n) {
    auto set = std::make_shared<TextureArray>();
    for (int k = 1; k <= n; ++k) {
        auto texture = std::make_shared<game::Texture>(1, 1);
        texture->x = k;
        texture->y = -k;
        set->texs.push_back(texture);
    }
    return set;
}

void expectShows(const TextureMovie& movie, std::uint32_t frame) {
    EXPECT_EQ(movie.currentFrame(), frame);
    // frame - 1 turns the one-based frame into an index into texs; the position checks catch a
    // wrong texture, because framesOf gives each frame a different x and y.
    EXPECT_EQ(movie.bitmapData(), movie.frames()->texs[frame - 1]);
    EXPECT_EQ(movie.x(), frame);
    EXPECT_EQ(movie.y(), -static_cast<double>(frame));
}

TEST(TextureMovieTest, ANewMovieShowsFrameOneAndNeedsAFrame) {
    TextureMovie movie(framesOf(12));
    expectShows(movie, 1);
    EXPECT_EQ(movie.totalFrames(), 12u);
    // Both a null set and a set with no textures are refused with invalid_argument.
    EXPECT_THROW(TextureMovie(nullptr), std::invalid_argument);
    EXPECT_THROW(TextureMovie(std::make_shared<TextureArray>()), std::invalid_argument);

    movie.gotoAndStop(7);
    // Swapping in a three-frame set puts the movie back on frame 1, even though it was showing
    // frame 7.
    movie.changeTexture(framesOf(3));
    expectShows(movie, 1);
    EXPECT_EQ(movie.totalFrames(), 3u);
}

TEST(TextureMovieTest, GotoAndStopClampsWithUnsignedFrames) {
    TextureMovie movie(framesOf(12));
    for (auto [asked, shown] : {std::pair<std::uint32_t, std::uint32_t>{5, 5}, {0, 1}, {12, 12}, {99, 12},
                                {static_cast<std::uint32_t>(-1), 12}}) {
        SCOPED_TRACE(asked);
        movie.gotoAndStop(asked);
        expectShows(movie, shown);
    }
}

struct Steps {
    std::string name;
    int frameCount;
    std::uint32_t start;
    std::function<void(TextureMovie&)> step;
    Frames shown;
};

TEST(TextureMovieTest, EachStepMovesOneFrameAndLoopsInsideItsRange) {
    // Traced from the cases: when the current frame lies outside the range, loopPlay jumps to its
    // first frame and antiLoopPlay to its last, with first raised to 1 and last cut to the frame
    // count. So loopPlay(3, 99) from 1 goes to 3, climbs to 12 and wraps to 3. antiLoopPlay(0, 99)
    // from 2 goes down to 1, then wraps to 12 and continues to 11.
    const std::vector<Steps> cases{
        {"loopPlay(3, 99) runs to the last frame and back to 3", 12, 1,
         [](TextureMovie& m) { m.loopPlay(3, 99); }, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3, 4}},
        {"loopPlay(5, 5) holds 5", 12, 9, [](TextureMovie& m) { m.loopPlay(5, 5); }, {5, 5, 5}},
        {"loopPlay(0, 3) starts at 1", 12, 2, [](TextureMovie& m) { m.loopPlay(0, 3); }, {3, 1, 2, 3}},
        {"loopPlay(1, 1) on one frame", 1, 1, [](TextureMovie& m) { m.loopPlay(1, 1); }, {1, 1}},
        {"antiLoopPlay(3, 6) runs down and back to 6", 12, 1, [](TextureMovie& m) { m.antiLoopPlay(3, 6); },
         {6, 5, 4, 3, 6}},
        {"antiLoopPlay(0, 99) from 2", 12, 2, [](TextureMovie& m) { m.antiLoopPlay(0, 99); }, {1, 12, 11}},
        {"nextFrame stops at the last frame", 12, 11, [](TextureMovie& m) { m.nextFrame(); }, {12, 12}},
        {"prevFrame stops at frame 1", 12, 2, [](TextureMovie& m) { m.prevFrame(); }, {1, 1}},
    };
    for (const Steps& c : cases) {
        SCOPED_TRACE(c.name);
        TextureMovie movie(framesOf(c.frameCount));
        movie.gotoAndStop(c.start);
        Frames shown;
        for (std::size_t n = 0; n < c.shown.size(); ++n) {
            // The step runs once for each expected frame, and the frame is read right after it.
            c.step(movie);
            shown.push_back(movie.currentFrame());
        }
        EXPECT_EQ(shown, c.shown);
        // The last frame is also checked for its texture and position, not just its number.
        expectShows(movie, shown.back());
    }
}

struct PlayOnce {
    std::string name;
    std::uint32_t start;
    std::function<bool(TextureMovie&)> step;
    Frames shown;
    std::vector<bool> answers;
};

TEST(TextureMovieTest, PlayAndStopAtPlaysTheRangeOnceThenHoldsAndAnswersTrue) {
    // playAndStopAt answers true only when called while already on last. So (1, 8) from 1 gives
    // false on the step that lands on 8 and true on each call after it. A start of 10 lies outside
    // the range and jumps to 1. A last of 20 is never reached, because stepping stops at frame 12.
    const std::vector<PlayOnce> cases{
        {"(1, 8) from 1", 1, [](TextureMovie& m) { return m.playAndStopAt(1, 8); },
         {2, 3, 4, 5, 6, 7, 8, 8, 8},
         {false, false, false, false, false, false, false, true, true}},
        {"(1, 8) from 10 jumps to 1", 10, [](TextureMovie& m) { return m.playAndStopAt(1, 8); }, {1, 2},
         {false, false}},
        {"no arguments hold frame 1", 5, [](TextureMovie& m) { return m.playAndStopAt(); }, {1, 1},
         {false, true}},
        {"(0, 3) starts at 1", 12, [](TextureMovie& m) { return m.playAndStopAt(0, 3); }, {1, 2, 3, 3},
         {false, false, false, true}},
        {"a last beyond the frames is never reached", 11, [](TextureMovie& m) { return m.playAndStopAt(3, 20); },
         {12, 12}, {false, false}},
    };
    for (const PlayOnce& c : cases) {
        SCOPED_TRACE(c.name);
        TextureMovie movie(framesOf(12));
        movie.gotoAndStop(c.start);
        Frames shown;
        std::vector<bool> answers;
        for (std::size_t n = 0; n < c.shown.size(); ++n) {
            // The answer comes from the call itself, and the frame is read after the move it made.
            answers.push_back(c.step(movie));
            shown.push_back(movie.currentFrame());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(answers, c.answers);
    }
}

TEST(TextureMovieTest, MoviesShareTheTexturesOfTheirSet) {
    TextureArrayPtr set = framesOf(4);
    TextureMovie a(set);
    TextureMovie b(set);
    a.gotoAndStop(3);
    b.gotoAndStop(3);
    // Both movies hand out the very texture object held in the set, not a copy of it.
    EXPECT_EQ(a.bitmapData(), b.bitmapData());
    EXPECT_EQ(a.bitmapData(), set->texs[2]);
}

// Frames of different bounds, on whole pixels: a movie shows each exactly
// where the clip itself draws it.
TEST(TextureMovieTest, FramesOfDifferentBoundsStayOnTheClipsRegistrationPoint) {
    const rt::Library art = rt::Library::parse(R"(
<library>
  <symbol class="Walker">
    <frame><rect x="-6" y="-8" width="12" height="16" fill="#FF0000"/></frame>
    <frame>
      <rect x="3" y="-20" width="5" height="4" fill="#0000FF"/>
      <rect x="-14" y="2" width="6" height="7" fill="#8000FF00"/>
    </frame>
  </symbol>
</library>)",
                                               "walker.xml");
    // The two frames have different bounds, and frame 2 is split into two parts on opposite sides
    // of the registration point, so each texture needs its own offset.
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(art.symbol("Walker")->instantiate());
    auto set = std::make_shared<TextureArray>(clip);
    auto skin = std::make_shared<rt::Sprite>();
    auto movie = skin->addChild(std::make_shared<TextureMovie>(set));
    // Translating by (30, 25) keeps every shape inside the 60 x 50 bitmaps; for example frame 2's
    // left edge at -14 lands at x = 16 and its top at -20 lands at y = 5.
    const rt::Matrix placed(1, 0, 0, 1, 30, 25);

    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        // The clip and the movie are put on the same frame before each pair of draws.
        clip->gotoAndStop(frame);
        movie->gotoAndStop(static_cast<std::uint32_t>(frame));
        rt::BitmapData fromClip(60, 50, true, 0);
        rt::BitmapData fromMovie(60, 50, true, 0);
        fromClip.draw(*clip, placed);
        fromMovie.draw(*skin, placed);
        int inked = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) {
                ASSERT_EQ(fromMovie.getPixel32(x, y), fromClip.getPixel32(x, y)) << x << ", " << y;
                if (fromClip.getPixel32(x, y) != 0) ++inked;
            }
        // Requiring some inked pixels rules out two blank bitmaps passing the comparison.
        EXPECT_GT(inked, 0);
    }
}

}  // namespace
