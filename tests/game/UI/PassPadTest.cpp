#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScopedClasses.h"
#include "fixtures/ScopedDefinitions.h"
#include "fixtures/ScreenStage.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/UI/PassPad.h"
#include "game/utils/GetObj.h"
#include "runtime/core/Trace.h"
#include "runtime/events/MouseEvent.h"

namespace {

using game::GameManager;
using game::GameScene;
using game::SceneName;

// What the fake screens and level saw, in order.
std::vector<std::string> events;

constexpr std::uint32_t kLeavingColour = 0xC00000;
constexpr std::uint32_t kTargetColour = 0x00A000;
constexpr const char* kLeaving = "TestLeaving";
constexpr const char* kOther = "TestOther";

// The skin under test: frame 1 clear, frame k (k > 1) an opaque blue of k * 16,
// every frame stopping and covering the stage.
std::string passSkin(int frames) {
    auto frame = [](const std::string& fill) {
        return R"(<frame stop="true"><rect x="0" y="0" width="800" height="480" fill=")" + fill + R"("/></frame>)";
    };
    std::string symbol = R"(<symbol class="PassSkin">)" + frame("#00000000");
    for (int k = 2; k <= frames; ++k) {
        char fill[16];
        std::snprintf(fill, sizeof fill, "#0000%02X", k * 16);
        symbol += frame(fill);
    }
    return symbol + "</symbol>";
}

const char* const kScreenSkins = R"(
  <symbol class="LeavingSkin"><frame stop="true"><rect x="0" y="0" width="800" height="480" fill="#C00000"/></frame></symbol>
  <symbol class="TargetSkin"><frame stop="true"><rect x="0" y="0" width="800" height="480" fill="#00A000"/></frame></symbol>)";

// The screen being left: a click on it opens the transition to `target` and
// destroys the screen in the same handler.
struct LeavingScreen : GameScene {
    LeavingScreen() { body = game::GetObj::byNameAs<rt::MovieClip>("LeavingSkin"); }
    void init(const rt::Any& data) override {
        GameScene::init(data);
        body->addEventListener(rt::MouseEvent::CLICK, this, &LeavingScreen::leave);
    }
    void leave(rt::MouseEvent&) {
        GameManager::createScene(SceneName::passPad, target);
        GameManager::distoryScene(kLeaving);
    }
    static inline std::string target;
};

template <int N>
struct TargetScreen : GameScene {
    TargetScreen() { body = game::GetObj::byNameAs<rt::MovieClip>("TargetSkin"); }
    void init(const rt::Any& data) override {
        GameScene::init(data);
        events.push_back(name() + " made, data " + (data.isNull() ? "null" : "given"));
        body->addEventListener(rt::MouseEvent::CLICK, this, "click",
                               [](rt::MouseEvent&) { events.push_back(name() + " clicked"); });
    }
    static std::string name() { return N == 0 ? SceneName::gameSelect : kOther; }
};

struct FakeLevel : game::BaseLevel {
    void init() override { events.push_back("level 3 made"); }
};

class PassPadTest : public ::testing::Test {
protected:
    explicit PassPadTest(int skinFrames = 8)
        : skins(passSkin(skinFrames) + kScreenSkins, {"PassSkin", "LeavingSkin", "TargetSkin"}) {
        auto& domain = fixtures::ScopedDefinitions::domain();
        domain.defineClass<LeavingScreen>("UI.TestLeaving");
        domain.defineClass<TargetScreen<0>>("UI.GameSelect");
        domain.defineClass<TargetScreen<1>>("UI.TestOther");
        domain.defineClass<FakeLevel>("inGame.Level3");
        events.clear();
    }
    ~PassPadTest() override { game::DataManager::lvNum = 0; }

    // Opens the transition to `target` from a click on the screen being left,
    // and runs the click's tick.
    void leaveFor(const std::string& target) {
        LeavingScreen::target = target;
        GameManager::createScene(kLeaving);
        stage.clickAt(400, 240);
        stage.tick();
    }

    std::shared_ptr<game::PassPad> openTransition() const {
        return std::dynamic_pointer_cast<game::PassPad>(GameManager::scenes[SceneName::passPad]);
    }
    // The transition skins in the container, bottom first.
    std::vector<rt::MovieClipPtr> skinsShown() const {
        std::vector<rt::MovieClipPtr> found;
        for (int i = 0; i < stage.ctn->numChildren(); ++i) {
            auto child = stage.ctn->getChildAt<rt::MovieClip>(i);
            if (child && child->symbol() && child->symbol()->className == "PassSkin") found.push_back(child);
        }
        return found;
    }
    // One tick as seen: the picture at the middle of the stage, the top
    // transition skin's frame, and whether the target exists.
    std::string seen() {
        const std::uint32_t colour = stage.colourAt(400, 240);
        std::string picture = colour == kLeavingColour  ? "leaving"
                              : colour == kTargetColour ? "target"
                              : (colour & 0xFFFF0F) == 0 ? "skin " + std::to_string(colour >> 4)
                                                         : "colour " + std::to_string(colour);
        const std::vector<rt::MovieClipPtr> shown = skinsShown();
        std::string skin = shown.empty() ? "no skin" : "skin " + std::to_string(shown.back()->currentFrame());
        const bool target = GameManager::scenes[SceneName::gameSelect] != nullptr;
        return picture + " | " + skin + " | " + (target ? "target" : "no target");
    }

    fixtures::ScopedDefinitions screens{{"UI.TestLeaving", "UI.GameSelect", "UI.TestOther", "inGame.Level3"}};
    fixtures::ScopedClasses skins;
    fixtures::ScreenStage stage;
};

class TransitionCourseTest : public PassPadTest, public ::testing::WithParamInterface<int> {
protected:
    TransitionCourseTest() : PassPadTest(GetParam()) {}
};

// The click's own tick shows the frozen picture under the clear first frame;
// the next frame event makes the target beneath the skin's frame 2; the skin
// is gone on the frame event that reaches its last frame, before it is drawn.
TEST_P(TransitionCourseTest, TheTargetIsMadeOnFrameTwoAndTheSkinGoesAtItsLastFrame) {
    const int frames = GetParam();
    leaveFor(SceneName::gameSelect);
    std::vector<std::string> course{seen()};
    auto pass = openTransition();
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->readyUI, SceneName::gameSelect);
    EXPECT_EQ(pass->body->getChildIndex(pass->bm.get()), 0) << "the picture lies beneath the skin's art";
    for (int tick = 1; tick < frames + 1; ++tick) {
        stage.tick();
        course.push_back(seen());
        if (tick == 1) {
            EXPECT_TRUE(pass->bmd->disposed());
            EXPECT_EQ(pass->bm, nullptr);
            EXPECT_EQ(pass->body->numChildren(), 1) << "only the skin's own art is left";
            EXPECT_LT(stage.ctn->getChildIndex(GameManager::scenes[SceneName::gameSelect]->body.get()),
                      stage.ctn->getChildIndex(pass->body.get()));
        }
    }

    std::vector<std::string> expected{"leaving | skin 1 | no target"};
    for (int k = 2; k < std::max(frames, 3); ++k) {
        const std::string skin = "skin " + std::to_string(k);
        expected.push_back(skin + " | " + skin + " | target");
    }
    while (expected.size() < static_cast<std::size_t>(frames) + 1) expected.push_back("target | no skin | target");
    EXPECT_EQ(course, expected);
    EXPECT_EQ(events, (std::vector<std::string>{"GameSelect made, data null"}));
    EXPECT_EQ(GameManager::scenes[SceneName::passPad], nullptr);
    EXPECT_EQ(stage.ctn->numChildren(), 1);
}

// A two-frame skin is too short for the shipped course, but it still makes the
// target once and ends.
INSTANTIATE_TEST_SUITE_P(SkinLengths, TransitionCourseTest, ::testing::Values(2, 3, 8));

TEST_F(PassPadTest, TheSkinTakesEveryClickWhileTheScreenBeneathIsCovered) {
    leaveFor(SceneName::gameSelect);
    for (int frame = 2; frame < 8; ++frame) {
        stage.clickAt(400, 240);
        stage.tick();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"GameSelect made, data null"}));
    // The skin ends on the next frame event, before that tick's click arrives.
    stage.clickAt(400, 240);
    stage.tick();
    EXPECT_EQ(events, (std::vector<std::string>{"GameSelect made, data null", "GameSelect clicked"}));
}

class ShortSkinTest : public PassPadTest {
protected:
    ShortSkinTest() : PassPadTest(3) {}
};

// A second transition opened while the first still covers the screen (as a
// screen made beneath it could, from a key) takes over the name. The first
// then removes only itself when its skin ends, and the second still makes its
// target.
TEST_F(ShortSkinTest, ASecondTransitionOutlivesTheFirst) {
    leaveFor(SceneName::gameSelect);
    stage.tick();
    auto first = openTransition();
    auto second = std::dynamic_pointer_cast<game::PassPad>(GameManager::createScene(SceneName::passPad, kOther));
    ASSERT_TRUE(second);
    stage.tick();
    EXPECT_EQ(skinsShown(), (std::vector<rt::MovieClipPtr>{second->body}));
    EXPECT_EQ(openTransition(), second);
    EXPECT_FALSE(first->body->hasEventListener(rt::Event::ENTER_FRAME));
    stage.tick();
    EXPECT_TRUE(skinsShown().empty());
    EXPECT_EQ(GameManager::scenes[SceneName::passPad], nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"GameSelect made, data null", "TestOther made, data null"}));
}

// "level" makes the level of the current level number; a name without a
// screen class is reported and the transition still ends.
TEST_F(ShortSkinTest, TheLevelIsATargetAndAnUnknownTargetOnlyEndsTheTransition) {
    std::vector<std::string> traced;
    rt::Trace::Sink previous = rt::Trace::setSink([&](std::string_view line) { traced.emplace_back(line); });
    game::DataManager::lvNum = 3;
    leaveFor(SceneName::level);
    stage.tick();
    EXPECT_EQ(events, (std::vector<std::string>{"level 3 made"}));
    EXPECT_NE(GameManager::level, nullptr);
    stage.tick();
    leaveFor("Nowhere");
    stage.tick(2);
    rt::Trace::setSink(previous);
    EXPECT_TRUE(skinsShown().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"level 3 made"}));
    EXPECT_NE(std::find(traced.begin(), traced.end(), "GameManager: no screen class UI.Nowhere"), traced.end());
}

}  // namespace
