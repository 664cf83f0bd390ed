// Runs the game headless over the shipped content: the time from start-up to
// the first frame of the title, then each of the nine levels for a number of
// frames with the soldier running right, firing and jumping. Per level it
// prints the most objects on screen, and per frame the update pass, the
// render pass, the drawing of the stage and the whole tick (median and
// worst), and where the soldier got to; the busiest level (most objects on
// screen) is marked.
//   LevelRunBench [frames per level]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/Main.h"
#include "game/SceneName.h"
#include "game/inGame/Level1.h"
#include "game/inGame/Level2.h"
#include "game/inGame/Level3.h"
#include "game/inGame/Level4.h"
#include "game/inGame/Level5.h"
#include "game/inGame/Level6.h"
#include "game/inGame/Level7.h"
#include "game/inGame/Level8.h"
#include "game/inGame/Level9.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/Player.h"
#include "runtime/content/ContentPaths.h"
#include "runtime/content/Library.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/platform/Runtime.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/system/ApplicationDomain.h"
#include "runtime/system/SharedObject.h"

namespace {

using Clock = std::chrono::steady_clock;

// Used when no argument is given. main raises a zero, negative or non-numeric argument to 1.
constexpr int kDefaultFrames = 1200;
// Key codes injected as key events. Right and fire are held down for the whole level; jump is
// pressed and released again.
constexpr std::uint32_t kRight = 68, kFire = 74, kJump = 75;
// Jump goes down on frames 0, 45, 90, … and up one frame later (1, 46, 91, …), so each jump is a
// press lasting one frame.
constexpr int kJumpEvery = 45;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The frame's figures, in milliseconds.
struct Frame {
    double update = 0;
    double render = 0;
    double draw = 0;
    double tick = 0;
};

// Filled by the timed worlds during a tick.
Frame current;

// The object manager of the game, its two passes timed.
class TimedWorld : public game::ObjManager {
public:
    // The time is added, not assigned, so several calls within one tick add up. runLevel resets
    // current before each tick.
    void loopAction() override {
        const auto start = Clock::now();
        ObjManager::loopAction();
        current.update += msSince(start);
    }
    // Accumulates in the same way as loopAction.
    void render() override {
        const auto start = Clock::now();
        ObjManager::render();
        current.render += msSince(start);
    }
};

// The level class itself is unchanged; only the object manager it creates is swapped for one that
// times its two passes.
template <class Level>
class Timed : public Level {
protected:
    std::shared_ptr<game::ObjManager> newObjManager() override { return std::make_shared<TimedWorld>(); }
};

// Registers each timed level under the name of its level. main calls this after startUp, so these
// definitions come after everything start-up defines.
void defineTimedLevels() {
    auto& domain = rt::ApplicationDomain::currentDomain();
    domain.defineClass<Timed<game::Level1>>("inGame.Level1");
    domain.defineClass<Timed<game::Level2>>("inGame.Level2");
    domain.defineClass<Timed<game::Level3>>("inGame.Level3");
    domain.defineClass<Timed<game::Level4>>("inGame.Level4");
    domain.defineClass<Timed<game::Level5>>("inGame.Level5");
    domain.defineClass<Timed<game::Level6>>("inGame.Level6");
    domain.defineClass<Timed<game::Level7>>("inGame.Level7");
    domain.defineClass<Timed<game::Level8>>("inGame.Level8");
    domain.defineClass<Timed<game::Level9>>("inGame.Level9");
}

// True only when the scene is in the map and its entry is set.
bool isOpen(const char* scene) {
    auto found = game::GameManager::scenes.find(scene);
    return found != game::GameManager::scenes.end() && found->second;
}

// As the executable starts: the content, then Main, ticked
// (and drawn) until the title screen has been drawn once.
double startUp(rt::Runtime& runtime) {
    // The loop ticks with no limit until the title scene is open. The figure covers library
    // loading, sounds, CastData and every one of those ticks.
    const auto start = Clock::now();
    rt::Library::loadDirectories({rt::ContentPaths::contentDir() + "/library",
                                  rt::ContentPaths::generatedDir() + "/library"})
        .define(rt::ApplicationDomain::currentDomain());
    rt::SoundLibrary::loadShipped();
    // Called only for its effect; the result is discarded.
    game::CastData::ins();
    runtime.stage()->addChild(std::make_shared<game::Main>());
    while (!isOpen(game::SceneName::gameTitle)) runtime.tick();
    return msSince(start);
}

// Counts loopers whose box, x ± hw by y ± hh, overlaps screenRect with strict comparisons. For
// example, x = 100, hw = 10 and left = 105 gives 110 > 105, so it counts. Each true comparison
// adds 1.
int objectsOnScreen(const game::ObjManager& world) {
    int n = 0;
    for (const auto& object : world._loopers) {
        const rt::Rectangle& view = world.screenRect;
        n += object->x + object->hw > view.left() && object->x - object->hw < view.right() &&
             object->y + object->hh > view.top() && object->y - object->hh < view.bottom();
    }
    return n;
}

void press(rt::Runtime& runtime, std::uint32_t key, bool down) {
    runtime.inject(rt::Input::key(down ? rt::Input::Kind::KeyDown : rt::Input::Kind::KeyUp, key));
}

struct LevelFigures {
    int level;
    int framesRun;
    int mostOnScreen;
    double soldierX;
    std::vector<Frame> frames;
};

// Starts from fresh data with the level number set, then holds right and fire. The loop stops
// early when the level or its object manager is gone, so framesRun can be less than frames.
LevelFigures runLevel(rt::Runtime& runtime, int level, int frames) {
    game::DataManager::createNewData();
    game::DataManager::lvNum = level;
    game::GameManager::createLevel();
    press(runtime, kRight, true);
    press(runtime, kFire, true);
    LevelFigures figures{level, 0, 0, 0, {}};
    for (int f = 0; f < frames && game::GameManager::level && game::GameManager::level->objm; ++f) {
        if (f % kJumpEvery == 0) press(runtime, kJump, true);
        if (f % kJumpEvery == 1) press(runtime, kJump, false);
        // Reset before the tick so that the timed passes and the render hook add up from zero.
        current = Frame{};
        const auto start = Clock::now();
        runtime.tick();
        current.tick = msSince(start);
        figures.frames.push_back(current);
        ++figures.framesRun;
        // The tick may have ended the level, so this is checked again before world is read.
        if (!game::GameManager::level || !game::GameManager::level->objm) break;
        const game::ObjManager& world = *game::GameManager::level->objm;
        figures.mostOnScreen = std::max(figures.mostOnScreen, objectsOnScreen(world));
        // soldierX keeps the x of the first entry of _ps from the last frame in which _ps was not
        // empty.
        if (!world._ps.empty()) figures.soldierX = world._ps.front()->x;
    }
    press(runtime, kRight, false);
    press(runtime, kFire, false);
    // Walks a copy of the map, so destroying scenes cannot disturb the iteration. The title is
    // kept open for the next level.
    for (const auto& [name, scene] : std::map(game::GameManager::scenes))
        if (scene && name != game::SceneName::gameTitle) game::GameManager::distoryScene(name);
    if (game::GameManager::level) game::GameManager::distoryLevel();
    return figures;
}

// Takes the value at index p·(n−1), truncated, of the sorted copy. For n = 4 and p = 0.5 that is
// index 1, the lower of the two middle values; p = 1 gives the largest. An empty list gives 0.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * (values.size() - 1))];
}

// The render pass runs on every second frame: its figures are of those frames.
void print(const LevelFigures& figures, bool busiest) {
    // Only positive values are kept, so ticks in which a pass did not run do not pull its median
    // down to zero. The result is the pair (median, worst).
    auto column = [&](auto field) {
        std::vector<double> values;
        for (const Frame& f : figures.frames)
            if (field(f) > 0) values.push_back(field(f));
        return std::make_pair(percentile(values, 0.5), percentile(values, 1.0));
    };
    const auto update = column([](const Frame& f) { return f.update; });
    const auto render = column([](const Frame& f) { return f.render; });
    const auto draw = column([](const Frame& f) { return f.draw; });
    const auto tick = column([](const Frame& f) { return f.tick; });
    std::printf("level %d%s %5d %6.0f %4d  %6.3f %6.3f  %6.3f %6.3f  %6.3f %6.3f  %6.3f %6.3f\n", figures.level,
                busiest ? "*" : " ", figures.framesRun, figures.soldierX, figures.mostOnScreen, update.first,
                update.second, render.first, render.second, draw.first, draw.second, tick.first, tick.second);
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, and max turns that into 1.
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultFrames;
    // Saves go to a directory in the temporary directory, which is removed before exit.
    const auto saves = std::filesystem::temp_directory_path() / "velk-level-bench";
    rt::SharedObject::setSaveDirectory(saves.string());

    rt::Runtime runtime;
    rt::StageRenderer renderer;
    // Every StageRenderer::render during a tick adds its time to current.draw.
    runtime.setRenderHook([&renderer](rt::Stage& stage) {
        const auto start = Clock::now();
        renderer.render(stage);
        current.draw += msSince(start);
    });
    const double startUpMs = startUp(runtime);
    defineTimedLevels();

    std::vector<LevelFigures> levels;
    for (int level = 1; level <= game::DataManager::totalLvNum; ++level)
        levels.push_back(runLevel(runtime, level, frames));
    // On a tie max_element keeps the first such level, so only one row is marked.
    const auto busiest = std::max_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        return a.mostOnScreen < b.mostOnScreen;
    });

    std::printf("start-up to the first frame of the title: %.1f ms\n\n", startUpMs);
    std::printf("%d frames a level, the soldier running right, firing and jumping; times in ms (median, worst)\n",
                frames);
    std::printf("          frames  at x   on   update pass    render pass    stage drawing  whole tick\n");
    // Rows are matched by address, so exactly the row busiest points at gets the star.
    for (const LevelFigures& figures : levels) print(figures, &figures == &*busiest);
    std::printf("* the busiest level: the most objects on screen\n");
    std::filesystem::remove_all(saves);
    return 0;
}
