/*
 * Checks the ImgCtn container symbol against a table of every image key the game looks up. Each
 * key must appear once, as a movie clip, with at least the listed number of frames, or exactly
 * that many where exact is set. Selected clips are also checked for art placed correctly about
 * their registration point. imageNamed() takes one key's clip out of a fresh container, and
 * boundsOn() measures one frame in the clip's own space, where the origin is the point the game
 * moves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ContentLibrary.h"

// The image container and its frame sets: every image key the game looks
// up, with the frames its clip plays, and art placed on the registration
// point the game moves it by.
namespace {

// One row of the frame table: frames is a minimum unless exact is set.
struct Image {
    const char* key;
    int frames;
    bool exact = false;  // the game removes the object on the clip's last frame
};

// The frame counts the game's frame ranges need.
const std::vector<Image>& images() {
    static const std::vector<Image> all = {
        {"footmanImg", 51},   {"throwerImg", 45},     {"rocketManImg", 62},  {"shieldManImg", 33},
        {"shieldImg", 1},     {"shootManImg", 41, true}, {"mortarManImg", 48, true}, {"fireManImg", 78, true},
        {"bigFootMan", 141},  {"smallRobotImg", 46},  {"flyRobotImg", 29},   {"tankImg", 48},
        {"airplaneImg", 1},   {"bunkerImg", 2},       {"drumImg", 10},       {"boxImg", 8},
        {"itemBoxImg", 15},   {"itemImg", 8, true},   {"nailImg", 1},        {"bltImg1", 1},
        {"bltImg2", 1},       {"bltImg3", 1},         {"bltImg4", 1},        {"bltImg5", 1},
        {"bltImg6", 2},       {"bltImg7", 1},         {"ebltImg1", 1},       {"ebltImg2", 1},
        {"ebltImg3", 1},      {"ebltImg4", 1},        {"ebltImg5", 1},       {"ebltImg6", 1},
        {"ebltImg7", 1},      {"ebltImg8", 1},        {"bossBltImg1", 1},    {"bossBltImg2", 1},
        {"bossImg1", 153},    {"bossImg2", 143},      {"bossImg3", 139},     {"bossImg4", 133},
        {"bossImg5", 157},    {"eftImg1", 2},         {"eftImg2", 2},        {"eftImg3", 2},
        {"eftImg4", 2},       {"eftImg5", 2},         {"eftImg6", 2},        {"eftImg7", 2},
        {"eftImg8", 2},       {"eftImg9", 2},         {"eftImg101", 2},      {"eftImg102", 2},
        {"eftImg103", 2},     {"eftImg104", 2},       {"eftImg105", 2},      {"eftImg106", 2},
        {"eftImg107", 2},
    };
    return all;
}

// Bodies that stand on the ground: the art's soles are on the bottom of the box.
struct Body {
    const char* key;
    // Half width and half height of the body's box. The soles must lie hh below the origin, and
    // the art's centre may drift at most hw sideways.
    double hw;
    double hh;
};

const std::vector<Body>& standingBodies() {
    static const std::vector<Body> all = {
        {"footmanImg", 12, 28}, {"throwerImg", 12, 28}, {"rocketManImg", 12, 28}, {"shieldManImg", 12, 28},
        {"shootManImg", 24, 28}, {"mortarManImg", 12, 24}, {"fireManImg", 12, 28}, {"bigFootMan", 22, 48},
        {"smallRobotImg", 9, 12}, {"tankImg", 58, 32}, {"bunkerImg", 45, 37}, {"drumImg", 21, 28},
        {"boxImg", 27, 26}, {"itemBoxImg", 19, 14}, {"itemImg", 12, 10}, {"bossImg1", 12, 35},
        {"bossImg2", 12, 33}, {"bossImg5", 31, 55},
    };
    return all;
}

// How many pixels the art's bottom may sit above or below the box's bottom.
constexpr double kSoleTolerance = 2;
// The length the laser and beam art must reach along x, give or take 20 px.
constexpr double kRayReach = 640;

// Taken out of its container, as the preloader does, so it outlives it.
std::shared_ptr<rt::MovieClip> imageNamed(const std::string& key) {
    auto container = content::make("ImgCtn");
    // Null when there is no container or it has no child with that key.
    auto clip = container ? container->getChildByName<rt::MovieClip>(key) : nullptr;
    if (clip) container->removeChild(clip.get());
    return clip;
}

rt::Rectangle boundsOn(rt::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame);
    // Measured in the clip's own space, so the result is relative to the registration point
    // wherever the clip sits.
    return clip.getBounds(&clip);
}

TEST(ImageContentTest, TheContainerHoldsEveryImageKeyOnceWithTheFramesItsClipPlays) {
    auto container = content::make("ImgCtn");
    ASSERT_TRUE(container) << "the library has no ImgCtn movie clip";
    // Equal counts, no duplicate names and every table key found together mean the container holds
    // exactly the table's keys.
    EXPECT_EQ(container->numChildren(), static_cast<int>(images().size()));
    std::set<std::string> names;
    for (int i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt<rt::MovieClip>(i);
        ASSERT_TRUE(child) << "child " << i << " of ImgCtn is not a MovieClip";
        EXPECT_TRUE(names.insert(child->name()).second) << "ImgCtn holds " << child->name() << " twice";
    }
    for (const Image& image : images()) {
        auto clip = container->getChildByName<rt::MovieClip>(image.key);
        // A missing key is reported and skipped, so the rest of the table is still checked.
        if (!clip) {
            ADD_FAILURE() << "ImgCtn has no child " << image.key;
            continue;
        }
        if (image.exact)
            EXPECT_EQ(clip->totalFrames(), image.frames) << image.key << " must end on frame " << image.frames;
        else
            EXPECT_GE(clip->totalFrames(), image.frames) << image.key << " lacks frames its clip plays";
    }
}

TEST(ImageContentTest, StandingBodiesAreCentredOnTheirBoxWithTheirSolesOnItsBottom) {
    for (const Body& body : standingBodies()) {
        auto clip = imageNamed(body.key);
        if (!clip) {
            ADD_FAILURE() << "no image " << body.key;
            continue;
        }
        const rt::Rectangle b = boundsOn(*clip, 1);
        // For example, footmanImg has hh 28, so its art's bottom must lie between y 26 and y 30.
        EXPECT_NEAR(b.bottom(), body.hh, kSoleTolerance) << body.key << ": the soles are off the box's bottom";
        EXPECT_TRUE(b.left() < 0 && b.right() > 0 && b.top() < 0) << body.key << ": the art does not cover its centre";
        // (left + right) / 2 is the art's horizontal centre, which may be at most hw from the
        // origin.
        EXPECT_LE(std::fabs(b.left() + b.right()) / 2, body.hw) << body.key << ": the art is off its box";
    }
}

TEST(ImageContentTest, TheLaserAndTheBeamRunFromTheirOriginAbout640PixelsAlongX) {
    for (const char* key : {"bltImg6", "bossBltImg2"}) {
        auto clip = imageNamed(key);
        ASSERT_TRUE(clip) << "no image " << key;
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            const rt::Rectangle b = boundsOn(*clip, f);
            // The art may start at most 20 px behind its origin.
            EXPECT_GE(b.left(), -20) << key << " frame " << f << " starts behind its origin";
            EXPECT_NEAR(b.right(), kRayReach, 20) << key << " frame " << f << " does not reach 640 px";
            // The vertical centre must lie within 2 px of the x axis.
            EXPECT_LT(std::fabs(b.top() + b.bottom()) / 2, 2) << key << " frame " << f << " is not centred on the x axis";
        }
    }
}

TEST(ImageContentTest, MuzzleFlashesStartAtTheMuzzleAndPointAlongX) {
    for (const char* key : {"eftImg1", "eftImg2", "eftImg3"}) {
        auto clip = imageNamed(key);
        ASSERT_TRUE(clip) << "no image " << key;
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            const rt::Rectangle b = boundsOn(*clip, f);
            EXPECT_GE(b.left(), -1) << key << " frame " << f << " reaches behind the muzzle";
            // A flash reaching further right than half its height points along +x rather than up
            // or down.
            EXPECT_GT(b.right(), b.height / 2) << key << " frame " << f << " does not point along +x";
        }
    }
}

}  // namespace
