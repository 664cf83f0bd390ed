#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "fixtures/autoplay/PilotedGame.h"
#include "fixtures/autoplay/SavedProgress.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/platform/Input.h"
#include "runtime/system/Keyboard.h"
#include "runtime/system/Multitouch.h"
#include "runtime/system/SharedObject.h"
#include "runtime/system/StoreFormat.h"

// Every level under seeded random input: the game's keys, fingers on the
// touch stick and the virtual keys, the restart and return buttons, the
// buttons of the screens between levels, and the application losing and
// regaining focus. Nothing may crash, leak or misbehave (the sanitizer build
// runs the same cases), and the progress saved along the way reads back and
// starts the game. VELK_SOAK_FRAMES lengthens a run; VELK_SOAK_SEED replays one.
namespace {

using game::DataManager;
using game::GameManager;
using game::SceneName;
using Rng = std::mt19937_64;

constexpr std::uint64_t kFrames = 3000;
constexpr std::uint64_t kSeed = 29;
constexpr double kStageWidth = 800;
constexpr double kStageHeight = 480;

// The keys the game reads during a level, and Space, which also closes the
// level's end screen.
const std::vector<std::uint32_t> kGameKeys = {65, 68, 87, 83, 75, 74, 76, 73, 32};
constexpr std::uint32_t kCheatKey = 79;  // O, with Shift
// Any key at all now and then, the system Back key among them.
constexpr std::uint32_t kHighestKey = 255;
constexpr std::uint32_t kBackKey = rt::Keyboard::BACK;
constexpr int kStickFinger = 1;
constexpr int kStrayFinger = 4;
// How far a drag may go past the stick's edge.
constexpr double kPastStick = 30;
const std::vector<int> kKeyFingers = {2, 3};
// Off the level this long, the hands look for the way back into it.
constexpr int kOffLevelPatience = 120;

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const std::uint64_t value = std::strtoull(text, &end, 10);
    return *end == '\0' ? value : fallback;
}

rt::StoreData storedProgress() { return rt::SharedObject::getLocal(DataManager::kStoreName)->data(); }

rt::Rectangle widened(rt::Rectangle r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

rt::DisplayObjectPtr childOf(const rt::DisplayObjectContainer& parent, const char* name) {
    return parent.getChildByName<rt::DisplayObject>(name);
}

void collectShown(const rt::DisplayObjectPtr& object, std::vector<rt::DisplayObjectPtr>& into,
                  const std::function<bool(const rt::DisplayObject&)>& wanted) {
    if (!object->visible()) return;
    if (wanted(*object)) into.push_back(object);
    if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(object))
        for (int i = 0; i < container->numChildren(); ++i)
            collectShown(container->getChildAt<rt::DisplayObject>(i), into, wanted);
}

// A screen's buttons by their names, but not the title's confirmation of a
// new game, which rightly drops the progress the run checks.
bool isScreenButton(const rt::DisplayObject& o) {
    const std::string& name = o.name();
    return name.find("Btn") != std::string::npos && name != "yesBtn" && name != "vBtns";
}

// One stream of choices per seed and level.
Rng seeded(std::uint64_t seed, int level) {
    std::seed_seq sequence{seed, static_cast<std::uint64_t>(level)};
    return Rng(sequence);
}

// Random hands on the game: every choice comes from one seeded generator.
class RandomHands {
public:
    RandomHands(rt::Runtime& runtime, std::uint64_t seed, int level)
        : runtime(runtime), rng(seeded(seed, level)), level(level) {}

    void act() {
        if (chance(1.0 / 400)) focus(!active);
        toggleKeys();
        if (chance(0.01)) strayKey();
        if (auto pad = controls()) {
            offLevel = 0;
            ++inLevel;
            useTouchControls(*pad);
            if (chance(0.01)) strayPointer();
            if (chance(1.0 / 900)) clickCentreOf(childOf(*pad, "restartBtn"));
            if (chance(1.0 / 1200)) clickCentreOf(childOf(*pad, "returnBtn"));
        } else if (++offLevel > kOffLevelPatience && chance(1.0 / 15)) {
            findTheWayBack();
        }
    }

    // The ticks acted on with the level's controls on screen.
    std::uint64_t ticksInLevel() const { return inLevel; }

    // Lets go of everything and comes back to the game.
    void rest() {
        for (std::uint32_t code : std::set<std::uint32_t>(held)) key(false, code);
        for (auto [finger, at] : std::map<int, rt::Point>(fingers)) touch(rt::Input::Kind::TouchEnd, finger, at);
        focus(true);
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); }
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    }
    rt::Point inside(const rt::Rectangle& r) { return {between(r.left(), r.right()), between(r.top(), r.bottom())}; }

    static std::shared_ptr<rt::DisplayObjectContainer> controls() {
        auto found = GameManager::scenes.find(SceneName::ctrlPad);
        if (found == GameManager::scenes.end() || !found->second) return nullptr;
        return found->second->body;
    }

    void key(bool down, std::uint32_t code, bool shift = false) {
        runtime.inject(rt::Input::key(down ? rt::Input::Kind::KeyDown : rt::Input::Kind::KeyUp, code, 0, shift));
        if (down)
            held.insert(code);
        else
            held.erase(code);
    }

    void toggleKeys() {
        if (chance(0.15)) {
            const std::uint32_t code = pick(kGameKeys);
            key(!held.count(code), code);
        }
        if (chance(1.0 / 1500)) {
            key(true, kCheatKey, true);
            key(false, kCheatKey, true);
        }
    }

    // A key outside the game's, as a player hits one by mistake.
    void strayKey() {
        const std::uint32_t code =
            chance(0.05) ? kBackKey : std::uniform_int_distribution<std::uint32_t>(0, kHighestKey)(rng);
        const bool shift = chance(0.5);
        key(true, code, shift);
        key(false, code, shift);
    }

    // A click, a tap or a move anywhere on the level's screen. Only there: on
    // the title a stray click may confirm a new game, which rightly drops the
    // progress the run checks.
    void strayPointer() {
        const rt::Point at = inside({0, 0, kStageWidth, kStageHeight});
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
            case 0:
                clickAt(at);
                break;
            case 1:
                touch(rt::Input::Kind::TouchBegin, kStrayFinger, at);
                touch(rt::Input::Kind::TouchEnd, kStrayFinger, at);
                break;
            default:
                runtime.inject(rt::Input::pointer(rt::Input::Kind::MouseMove, at.x, at.y));
        }
    }

    void touch(rt::Input::Kind kind, int finger, rt::Point at) {
        runtime.inject(rt::Input::pointer(kind, at.x, at.y, finger));
        if (kind == rt::Input::Kind::TouchEnd)
            fingers.erase(finger);
        else
            fingers[finger] = at;
    }

    // The stick is pushed, dragged (now and then past its edge) and let go;
    // the virtual keys are pressed and released by two more fingers.
    void useTouchControls(const rt::DisplayObjectContainer& pad) {
        if (auto stick = childOf(pad, "arrTouchPad")) {
            rt::Rectangle area = stick->getBounds(runtime.stage().get());
            const bool down = fingers.count(kStickFinger);
            if (!down && chance(0.05)) touch(rt::Input::Kind::TouchBegin, kStickFinger, inside(area));
            if (down && chance(0.2)) touch(rt::Input::Kind::TouchMove, kStickFinger, inside(widened(area, kPastStick)));
            if (down && chance(0.03)) touch(rt::Input::Kind::TouchEnd, kStickFinger, fingers[kStickFinger]);
        }
        auto keys = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childOf(pad, "vBtns"));
        if (!keys || keys->numChildren() == 0) return;
        const int finger = pick(kKeyFingers);
        if (fingers.count(finger)) {
            if (chance(0.1)) touch(rt::Input::Kind::TouchEnd, finger, fingers[finger]);
        } else if (chance(0.04)) {
            auto button = keys->getChildAt<rt::DisplayObject>(
                std::uniform_int_distribution<int>(0, keys->numChildren() - 1)(rng));
            touch(rt::Input::Kind::TouchBegin, finger, inside(button->getBounds(runtime.stage().get())));
        }
    }

    void clickAt(rt::Point at) {
        runtime.inject(rt::Input::pointer(rt::Input::Kind::MouseDown, at.x, at.y));
        runtime.inject(rt::Input::pointer(rt::Input::Kind::MouseUp, at.x, at.y));
    }

    void clickCentreOf(const rt::DisplayObjectPtr& object) {
        if (!object) return;
        const rt::Rectangle r = object->getBounds(runtime.stage().get());
        clickAt({r.x + r.width / 2, r.y + r.height / 2});
    }

    // The level's own button on level select, else any button of the screens
    // shown: next, shop, again, back, the shop's goods...
    void findTheWayBack() {
        std::vector<rt::DisplayObjectPtr> buttons;
        collectShown(GameManager::ctn, buttons,
                     [this](const rt::DisplayObject& o) { return o.propNumber("num") == level; });
        if (buttons.empty() || chance(0.3)) collectShown(GameManager::ctn, buttons, isScreenButton);
        if (!buttons.empty()) clickCentreOf(pick(buttons));
    }

    void focus(bool gained) {
        if (gained == active) return;
        runtime.inject(rt::Input::activation(gained));
        active = gained;
    }

    rt::Runtime& runtime;
    Rng rng;
    int level;
    std::set<std::uint32_t> held;
    std::map<int, rt::Point> fingers;
    bool active = true;
    int offLevel = 0;
    std::uint64_t inLevel = 0;
};

// Touch mode for the run: the controls build their stick and virtual keys.
struct TouchDevice {
    TouchDevice() { rt::Multitouch::setSupportsTouchEvents(true); }
    ~TouchDevice() { rt::Multitouch::reset(); }
};

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, RandomInputLeavesTheGameWholeAndItsProgressReadable) {
    const int level = GetParam();
    const std::uint64_t seed = setting("VELK_SOAK_SEED", kSeed), frames = setting("VELK_SOAK_FRAMES", kFrames);
    // Printed first, so that a run the sanitizers abort still names what to replay.
    std::cout << "soak: level " << level << ", seed " << seed << " (VELK_SOAK_SEED), " << frames
              << " frames (VELK_SOAK_FRAMES)" << std::endl;
    SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));

    rt::StoreData saved;
    autoplay::SavedFiles files;
    {
        TouchDevice touch;
        autoplay::PilotedGame run(seed);
        ASSERT_TRUE(run.game.reachTitle());
        // The progress of a player who has just won the level before.
        run.game.startLevel(level, [level] {
            DataManager::uploadPassNum(level - 1);
            DataManager::saveCurrentData();
        });
        RandomHands hands(run.game.runtime, seed, level);
        for (std::uint64_t frame = 0; frame < frames; ++frame) {
            hands.act();
            run.game.runtime.tick();
        }
        hands.rest();
        run.game.frames(2);
        EXPECT_GE(hands.ticksInLevel() * 2, frames) << "the hands spent most of the run away from the level";

        saved = storedProgress();
        rt::SharedObject::unloadAll();
        EXPECT_EQ(rt::StoreFormat::encode(storedProgress()), rt::StoreFormat::encode(saved))
            << "a fresh store over the save directory reads other values";
        files = autoplay::filesIn(run.game.saves.saves());
    }
    const autoplay::Progress progress = autoplay::Progress::of(saved);
    EXPECT_GE(progress.passNum, level - 1) << "levels passed were lost";
    EXPECT_EQ(autoplay::continuedFrom(files), progress) << "the game does not continue on the saved progress";
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakTest, ::testing::Range(1, DataManager::totalLvNum + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
