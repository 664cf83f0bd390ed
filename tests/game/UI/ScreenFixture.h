#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "fixtures/AppTestAccess.h"
#include "fixtures/DisplayFixtures.h"
#include "fixtures/RecordingAdService.h"
#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/Main.h"
#include "game/SceneName.h"
#include "game/app/event/AppEvent.h"
#include "game/media/SoundEngine.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/platform/Runtime.h"
#include "runtime/system/ApplicationDomain.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/ScopedSaveDirectory.h"

// The menu screens in a headless runtime, over the whole shipped library (a
// skin may place symbols of any file), with small stand-ins for the
// transition screen and the levels; everything global that a test changes is
// put back afterwards.
namespace screens {

using game::DataManager;
using game::GameManager;

using Lines = std::vector<std::string>;

// What the stand-ins and the ad messages saw, in order.
inline std::vector<std::string> log;

inline std::string nameOf(const std::string& scene) {
    return GameManager::scenes.count(scene) && GameManager::scenes[scene] ? scene + " open" : scene + " closed";
}

// Stand-in for the transition screen: it builds its target on the next frame
// and closes, as the real one does on its second frame.
struct StandInPassPad : game::GameScene {
    std::string target;

    StandInPassPad() { body = std::make_shared<rt::MovieClip>(); }
    void init(const rt::Any& data) override {
        GameScene::init(data);
        const std::string* text = data.get<std::string>();
        target = text ? *text : "(no target)";
        log.push_back("transition to " + target);
        body->addEventListener(rt::Event::ENTER_FRAME, this, &StandInPassPad::onframe);
    }
    void distory() override {
        GameScene::distory();
        body->removeEventListener(rt::Event::ENTER_FRAME, this, &StandInPassPad::onframe);
    }
    void onframe(rt::Event&) {
        if (target == game::SceneName::level) {
            GameManager::createLevel();
        } else {
            GameManager::createScene(target);
        }
        GameManager::distoryScene(game::SceneName::passPad);
    }
};

// Stand-in for a level: a full-stage world clip of its own colour at the
// bottom of the container, and the state check that opens the win or lose
// screen once a flag is raised (the end animations are left out).
struct StandInLevel : game::BaseLevel {
    static constexpr std::uint32_t kWorldColour = 0xFF4080C0;
    int number = 0;
    rt::MovieClipPtr world = std::make_shared<rt::MovieClip>();

    void init() override {
        number = DataManager::lvNum;
        DataManager::resetLevelData();
        world->addChild(fixtures::rectShape(0, 0, rt::Stage::WIDTH, rt::Stage::HEIGHT, kWorldColour));
        GameManager::ctn->addChildAt(world, 0);
        world->addEventListener(rt::Event::ENTER_FRAME, this, &StandInLevel::checkState);
        log.push_back("level " + std::to_string(number) + " init");
    }
    void distory() override {
        world->removeEventListener(rt::Event::ENTER_FRAME, this, &StandInLevel::checkState);
        GameManager::ctn->removeChild(world.get());
        log.push_back("level " + std::to_string(number) + " distory, " + nameOf("WinPad") + ", " + nameOf("LosePad"));
    }
    void checkState(rt::Event&) {
        if (DataManager::gameWin) {
            if (DataManager::passNum < number) DataManager::uploadPassNum(number);
            DataManager::saveCurrentData();
            stop();
            GameManager::createScene(game::SceneName::winPad);
        } else if (DataManager::gameLose) {
            DataManager::saveCurrentData();
            stop();
            GameManager::createScene(game::SceneName::losePad);
        }
    }
    void stop() { world->removeEventListener(rt::Event::ENTER_FRAME, this, &StandInLevel::checkState); }
};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        content::library().define(domain());
        // The sound classes, before a shipped screen first asks for a sound.
        rt::SoundLibrary::loadShipped();
        domain().defineClass<StandInPassPad>("UI.PassPad");
        for (int n = 1; n <= DataManager::totalLvNum; ++n)
            domain().defineClass<StandInLevel>("inGame.Level" + std::to_string(n));
        rt::Capabilities::setLanguage("en");
        runtime->stage()->addChild(ctn);
        GameManager::ctn = ctn;
        rt::AdService::install(service);
        bridge->initAdmob();
        service->clearCalls();
        game::App::dispatcher()->addMsg(game::AppEvent::AD_RECEVIE, bridge.get(), &game::Main::zt);
        game::App::dispatcher()->addEventListener(game::AppEvent::AD_RECEVIE, this, "log", [](game::AppEvent& e) {
            const std::string* request = e.data.get<std::string>();
            log.push_back("ad " + (request ? *request : std::string("?")));
        });
        log.clear();
        DataManager::createNewData();
    }
    ~ScreenTest() override {
        game::App::dispatcher()->removeEventListener(game::AppEvent::AD_RECEVIE, this, "log");
        game::App::dispatcher()->removeMsg(game::AppEvent::AD_RECEVIE, bridge.get(), &game::Main::zt);
        GameManager::ctn = nullptr;
        GameManager::scenes.clear();
        GameManager::level = nullptr;
        GameManager::isShowBanner = false;
        GameManager::aFunc = nullptr;
        // A shipped screen a test reaches may have started its music.
        game::SoundEngine::ins().stopAll();
        rt::AdService::install(nullptr);
        rt::Capabilities::reset();
        game::AppTestAccess::resetInstance();
        DataManager::lvNum = 0;
        DataManager::_so.reset();
        DataManager::resetLevelData();
        domain() = savedDomain;
    }

    static rt::ApplicationDomain& domain() { return rt::ApplicationDomain::currentDomain(); }

    // Opens the screen, lets its first frame script run, and forgets what that said.
    rt::MovieClipPtr open(const char* scene) {
        auto screen = GameManager::createScene(scene);
        EXPECT_TRUE(screen) << scene << " did not open";
        runtime->tick();
        log.clear();
        service->clearCalls();
        return screen ? screen->body : nullptr;
    }
    static bool isOpen(const char* scene) { return GameManager::scenes[scene] != nullptr; }

    template <class T = rt::DisplayObject>
    std::shared_ptr<T> find(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findIn(*ctn, name));
    }
    // A press or click on the named object, bubbling up from it as from the pointer.
    void dispatchOn(const std::string& name, std::string_view type) const {
        auto target = find(name);
        ASSERT_TRUE(target) << "nothing named " << name << " is shown";
        target->dispatchEvent(rt::MouseEvent(type, 0, 0, 0, 0));
    }
    void click(const std::string& name) const { dispatchOn(name, rt::MouseEvent::CLICK); }
    void press(const std::string& name) const { dispatchOn(name, rt::MouseEvent::MOUSE_DOWN); }
    // A pointer press and release at the centre of the named object, through hit testing.
    void tap(const std::string& name) {
        auto target = find(name);
        ASSERT_TRUE(target) << "nothing named " << name << " is shown";
        const rt::Rectangle box = target->getBounds(runtime->stage().get());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        runtime->inject(rt::Input::pointer(rt::Input::Kind::MouseDown, x, y));
        runtime->inject(rt::Input::pointer(rt::Input::Kind::MouseUp, x, y));
        runtime->tick();
    }
    void key(std::uint32_t code, bool shift = false) {
        runtime->inject(rt::Input::key(rt::Input::Kind::KeyDown, code, 0, shift));
        runtime->inject(rt::Input::key(rt::Input::Kind::KeyUp, code, 0, shift));
        runtime->tick();
    }
    // The progress as saved on the device.
    static rt::StoreValue stored(const char* key) {
        rt::SharedObject::unloadAll();
        return rt::SharedObject::getLocal(DataManager::kStoreName)->data().get(key);
    }

    ScopedSaveDirectory saves;
    rt::ApplicationDomain savedDomain = domain();
    std::unique_ptr<rt::Runtime> runtime = std::make_unique<rt::Runtime>();
    rt::MovieClipPtr ctn = std::make_shared<rt::MovieClip>();
    std::shared_ptr<fixtures::RecordingAdService> service = std::make_shared<fixtures::RecordingAdService>();
    std::shared_ptr<game::Main> bridge = std::make_shared<game::Main>();

private:
    static rt::DisplayObjectPtr findIn(const rt::DisplayObjectContainer& parent, const std::string& name) {
        for (const rt::DisplayObjectPtr& child : parent.children()) {
            if (child->name() == name) return child;
            if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
                if (auto found = findIn(*container, name)) return found;
        }
        return nullptr;
    }
};

}  // namespace screens
