/*
 * Tests ImgAsset's preload. initAndExecute puts a LoadingSkin clip on top of GameManager::ctn.
 * Then, on each ENTER_FRAME, it turns one child of an ImgCtn clip into a named image entry,
 * working backwards from the last child. On the frame after the last child it removes the skin and
 * calls the done callback once. Content comes from small symbol libraries installed by
 * fixtures::ScopedClasses, and runtime.tick() advances one frame; other tests cover the skin frame
 * chosen for each language edition and the errors for missing symbols, a missing container, a
 * non-clip child and frames too large to allocate, each naming what failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/AppTestAccess.h"
#include "fixtures/ScopedClasses.h"
#include "fixtures/ScopedDefinitions.h"
#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/ImgAsset.h"
#include "runtime/content/Library.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/Runtime.h"
#include "runtime/system/Capabilities.h"

namespace {

using game::ImgAsset;

// Two full-stage frames labelled by language, used by the edition test.
const char* const kLabelledSkin = R"(
  <symbol class="LoadingSkin">
    <frame label="en"><rect x="0" y="0" width="800" height="480" fill="#000040"/></frame>
    <frame label="zh"><rect x="0" y="0" width="800" height="480" fill="#400000"/></frame>
  </symbol>)";
// The same class with two frames but no labels.
const char* const kUnlabelledSkin = R"(
  <symbol class="LoadingSkin"><frame/><frame/></symbol>)";
// A container holding three instances a, b and c of a two-frame pose; the pose's second frame
// starts at -1, which shows up in each image's second texture.
const char* const kThreeImages = R"(
  <symbol class="Pose">
    <frame><rect x="0" y="0" width="2" height="2" fill="#FF0000"/></frame>
    <frame><rect x="-1" y="-1" width="3" height="3" fill="#FF0000"/></frame>
  </symbol>
  <symbol class="ImgCtn">
    <frame>
      <place symbol="Pose" name="a"/>
      <place symbol="Pose" name="b" x="10"/>
      <place symbol="Pose" name="c" x="20"/>
    </frame>
  </symbol>)";
// An ImgCtn with no children, so there is nothing to convert.
const char* const kNoImages = R"(
  <symbol class="ImgCtn"/>)";

using fixtures::ScopedClasses;

// Class names handed to ScopedClasses alongside the content.
const std::vector<std::string> kPreloadClasses{"LoadingSkin", "ImgCtn", "Pose"};

// A fresh registry over a fresh game container; the edition, the container and
// the App of the run are put back afterwards.
class ImgAssetTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so savedCtn already holds the previous
    // container when it is replaced.
    ImgAssetTest() { game::GameManager::ctn = ctn; }
    // Also resets Capabilities and the App instance, which setEdition changes.
    ~ImgAssetTest() override {
        game::GameManager::ctn = savedCtn;
        game::DataManager::enType = savedEnType;
        rt::Capabilities::reset();
        game::AppTestAccess::resetInstance();
    }

    // Sets the language first, then resets the App instance and reruns DataManager::init with
    // enType set; the destructor undoes all three.
    void setEdition(const std::string& language) {
        rt::Capabilities::setLanguage(language);
        game::AppTestAccess::resetInstance();
        game::DataManager::enType = true;
        game::DataManager::init();
    }

    // Image names in the order the images container iterates them.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& entry : assets->images) out.push_back(entry.first);
        return out;
    }

    rt::MovieClipPtr savedCtn = game::GameManager::ctn;
    bool savedEnType = game::DataManager::enType;
    rt::MovieClipPtr ctn = std::make_shared<rt::MovieClip>();
    rt::Runtime runtime;
    std::shared_ptr<ImgAsset> assets = std::make_shared<ImgAsset>();
};

TEST_F(ImgAssetTest, OneImagePerFrameFromTheLastChildThenDoneOnTheNextFrame) {
    ScopedClasses content(std::string(kLabelledSkin) + kThreeImages, kPreloadClasses);
    // A sprite placed first lets the test check that the skin goes above existing children and
    // that the sprite is what remains afterwards.
    auto beneath = ctn->addChild(std::make_shared<rt::Sprite>());
    int doneCalls = 0;
    // Checked inside the callback: by the time done runs, the frame listener is gone and only the
    // sprite remains.
    assets->initAndExecute([&] {
        ++doneCalls;
        EXPECT_FALSE(ctn->hasEventListener(rt::Event::ENTER_FRAME));
        EXPECT_EQ(ctn->numChildren(), 1);
    });
    ASSERT_EQ(ctn->numChildren(), 2);
    auto skin = ctn->getChildAt<rt::MovieClip>(1);  // on top
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->symbol()->className, "LoadingSkin");
    EXPECT_TRUE(keys().empty());

    // Each tick adds one image, starting from the last child: c, then b, then a.
    const std::vector<std::vector<std::string>> afterTick{{"c"}, {"b", "c"}, {"a", "b", "c"}};
    for (const auto& expected : afterTick) {
        runtime.tick();
        EXPECT_EQ(keys(), expected);
        EXPECT_EQ(doneCalls, 0);
    }
    // The fourth tick, after all three images exist, removes the skin and calls done; a fifth tick
    // must not call it again.
    runtime.tick();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(skin->parent(), nullptr);
    EXPECT_EQ(ctn->getChildAt(0), beneath);
    runtime.tick();
    EXPECT_EQ(doneCalls, 1);

    // Each image keeps one texture per pose frame, and b's second texture sits at -1 from its rect
    // at -1.
    for (const char* key : {"a", "b", "c"}) EXPECT_EQ(assets->image(key)->texs.size(), 2u) << key;
    EXPECT_EQ(assets->image("b")->texs[1]->x, -1);
    // Unknown keys throw out_of_range rather than returning null.
    EXPECT_THROW(assets->image("eftImg1"), std::out_of_range);
}

TEST_F(ImgAssetTest, AnEmptyContainerIsDoneOnTheFirstFrame) {
    ScopedClasses content(std::string(kLabelledSkin) + kNoImages, {"LoadingSkin", "ImgCtn"});
    int doneCalls = 0;
    assets->initAndExecute([&] { ++doneCalls; });
    // Even with no images, done waits for the first tick.
    EXPECT_EQ(doneCalls, 0);
    runtime.tick();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(ctn->numChildren(), 0);
}

// One case: the skin library, the language, the skin's frame right after initAndExecute and after
// one tick, and the lines that tick traces.
struct Edition {
    const char* skin;
    const char* language;
    int frameWhenShown;
    int frameAfterItsScript;
    std::vector<std::string> traced;
};

// The preloader shows frame 1 for the English edition and 2 for the Chinese
// one; the skin's frame-1 script then applies the language-label rule.
TEST_F(ImgAssetTest, TheLoadingSkinShowsTheFrameOfTheEdition) {
    // Labelled skins stay on their frame, with English tracing its label; unlabelled skins end on
    // frame 2, with English tracing null.
    for (const Edition& e : {Edition{kLabelledSkin, "en-GB", 1, 1, {"en"}},
                             Edition{kLabelledSkin, "zh-CN", 2, 2, {}},
                             Edition{kUnlabelledSkin, "en", 1, 2, {"null"}},
                             Edition{kUnlabelledSkin, "zh-TW", 2, 2, {}}}) {
        SCOPED_TRACE(std::string(e.language) + (e.skin == kLabelledSkin ? ", labelled" : ", unlabelled"));
        ScopedClasses content(std::string(e.skin) + kNoImages, {"LoadingSkin", "ImgCtn"});
        setEdition(e.language);
        std::vector<std::string> traced;
        // Only this case's trace lines are captured; the previous sink is restored before the
        // extra tick.
        rt::Trace::Sink previous = rt::Trace::setSink([&](std::string_view line) { traced.emplace_back(line); });

        auto assets = std::make_shared<ImgAsset>();
        assets->initAndExecute([] {});
        auto skin = ctn->getChildAt<rt::MovieClip>(0);
        EXPECT_EQ(skin->currentFrame(), e.frameWhenShown);
        runtime.tick();
        EXPECT_EQ(skin->currentFrame(), e.frameAfterItsScript);
        EXPECT_EQ(traced, e.traced);
        rt::Trace::setSink(previous);
        // Runs one more frame with the previous sink restored, so anything it traces is not part
        // of this case's list.
        runtime.tick();
    }
}

TEST_F(ImgAssetTest, MissingContentIsAnErrorNamingWhatIsMissing) {
    struct Missing {
        std::string symbols;
        std::string message;
    };
    // Without LoadingSkin or without ImgCtn, the error names the missing class in quotes, and
    // nothing is left on the container or listening for frames.
    for (const Missing& m : {Missing{kThreeImages, "\"LoadingSkin\""},
                             Missing{kLabelledSkin, "\"ImgCtn\""}}) {
        ScopedClasses content(m.symbols, kPreloadClasses);
        try {
            assets->initAndExecute([] {});
            ADD_FAILURE() << "no error for " << m.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(m.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(ctn->numChildren(), 0);
        EXPECT_FALSE(ctn->hasEventListener(rt::Event::ENTER_FRAME));
    }

    ScopedClasses content(std::string(kLabelledSkin) + kThreeImages, kPreloadClasses);
    // With all the content present but no game container, initAndExecute still throws
    // runtime_error.
    game::GameManager::ctn = nullptr;
    EXPECT_THROW(assets->initAndExecute([] {}), std::runtime_error);
}

TEST_F(ImgAssetTest, AChildThatIsNoClipIsAnErrorNamingIt) {
    // A text child in ImgCtn gets through initAndExecute; the error comes on the first tick and
    // names the child.
    ScopedClasses content(std::string(kLabelledSkin) +
                              R"(<symbol class="ImgCtn"><frame><text name="caption"/></frame></symbol>)",
                          {"LoadingSkin", "ImgCtn"});
    assets->initAndExecute([] {});
    try {
        runtime.tick();
        ADD_FAILURE() << "no error for a text child";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"caption\""), std::string::npos) << e.what();
    }
}

// Frames that cannot be drawn for want of memory, as those of a frame set
// with a point at 1e9 cannot: their texture is larger than can be allocated.
class FramesTooLargeToHold : public rt::MovieClip {
public:
    FramesTooLargeToHold(std::shared_ptr<const rt::Symbol> symbol, std::function<void()> fail)
        : rt::MovieClip(std::move(symbol)), fail_(std::move(fail)) {}

protected:
    // Runs fail_ whenever bounds are measured, so every attempt to draw this clip throws.
    rt::Rectangle contentBounds(const rt::Matrix&) const override {
        fail_();
        return {};
    }

private:
    std::function<void()> fail_;
};

TEST_F(ImgAssetTest, AFrameSetTooLargeToHoldIsAnErrorNamingItsFile) {
    const rt::Library frames = rt::Library::parse("<library>\n<symbol class='frames.huge'/>\n</library>", "frames-huge.xml");
    // Both bad_alloc and length_error must come out as the same out-of-memory runtime_error.
    const std::function<void()> failures[] = {[] { throw std::bad_alloc(); },
                                              [] { throw std::length_error("cannot create std::vector"); }};
    for (const auto& fail : failures) {
        assets = std::make_shared<ImgAsset>();  // the one that failed stops listening as it goes
        ScopedClasses content(kLabelledSkin, {"LoadingSkin", "ImgCtn"});
        // Redefines ImgCtn to build a container with one child named huge, made from the huge
        // symbol; the second function returns false for any object.
        fixtures::ScopedDefinitions::domain().define(
            "ImgCtn", {[&] {
                           auto container = std::make_shared<rt::MovieClip>();
                           auto huge = std::make_shared<FramesTooLargeToHold>(frames.symbol("frames.huge"), fail);
                           huge->setName("huge");
                           container->addChild(huge);
                           return container;
                       },
                       [](const rt::Object&) { return false; }});
        assets->initAndExecute([] {});
        try {
            runtime.tick();
            ADD_FAILURE() << "no error for frames too large to hold";
        } catch (const std::runtime_error& e) {
            // The message is compared whole, quoting the file and the line of the symbol.
            EXPECT_EQ(std::string(e.what()), "\"frames-huge.xml\":2: out of memory");
        }
    }
}

}  // namespace
