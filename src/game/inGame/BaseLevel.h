#pragma once

#include <memory>
#include <string_view>

#include "runtime/core/Object.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

class ObjManager;

// The controller of one level run, the base of the level classes
// "inGame.Level1" to "inGame.Level9". The scene manager makes the level of
// DataManager::lvNum by name, calls init once, and later distory.
//
// init builds the world from the layout clip "Body" + level number: a new
// world container at the bottom of the game container, an object manager over
// it, terrain and world objects from the layout's markers, the camera, the
// listeners and the control screen. Then every frame runs the update pass,
// the render pass on every second frame, and the end test of the four flags
// of DataManager (win, loss, restart, return, in that order: the first set
// one acts). A win or a loss removes the live listeners and the control
// screen and plays only the player's end animation before the win, lose or
// final screen opens; the level is kept beneath the win and lose screens,
// which destroy it when they leave.
//
// Restart and return destroy the level inside its own frame handler, as the
// last step of the frame: the dispatcher keeps the object alive until the
// handler returns, and nothing of it is touched after checkState.
class BaseLevel : public rt::Object {
public:
    // Frames per render pass: the world renders on every second frame.
    static constexpr int kRenderPeriod = 2;

    BaseLevel();
    ~BaseLevel() override;

    // The world container: every skin of the run and the background tiles.
    rt::MovieClipPtr body;
    // Where marker classes are looked up; null, the current domain.
    const rt::ApplicationDomain* ad = nullptr;
    // Counts frames toward the next render pass; the win animation goes on with it.
    int rc = 0;
    // The object manager of the run; null after distory.
    std::shared_ptr<ObjManager> objm;
    // The control screen's skin, where the head-up display is written.
    rt::MovieClipPtr _ctrlPad;
    // The layout: read and stripped of its markers at set-up, never shown.
    rt::MovieClipPtr lvdata;

    // Builds and starts the run. Throws std::runtime_error, before anything
    // is shown, when the level has no layout class or its layout has no
    // corner marker "br" or no player marker.
    virtual void init();
    // Tears the run down: the object manager, the world container's children
    // and the world container itself.
    virtual void distory();

protected:
    virtual void mapDecoded();
    virtual void readMapInfo();
    // Turns every marker of the layout into terrain or a world object, from
    // the topmost child down, and takes every movie clip out of the layout.
    virtual void makeObjs();
    virtual void finalInit();
    virtual void addMainListener();
    virtual void removeMainListener();
    virtual void keydown(rt::KeyboardEvent& e);
    virtual void keyup(rt::KeyboardEvent& e);
    // Update pass, render pass on every second frame, end test. The level
    // classes run their trigger check first.
    virtual void onframe(rt::Event& e);
    virtual void gameLogic();
    virtual void render();
    // Shift+O: the soldier's health back to full.
    virtual void useCheat(rt::KeyboardEvent& e);
    virtual void checkState();
    virtual void playWin(rt::Event& e);
    virtual void playLose(rt::Event& e);

    // The object manager of the run, made at set-up.
    virtual std::shared_ptr<ObjManager> newObjManager();

    // The soldier's x in the world: the centre of element 0 of the player
    // list; NaN when there is none.
    double soldierX() const;
    // Starts the named sound of the sound registry as the music, looping from restartMs.
    static void playMusic(std::string_view name, int restartMs);
    // The start of a boss fight: the camera locks on the screen shown and the
    // boss music replaces the level's.
    void lockForBoss();

private:
    void validateLayout(int levelNumber) const;
    void makeObj(const rt::MovieClipPtr& marker);
    void leaveRun();
};

using BaseLevelPtr = std::shared_ptr<BaseLevel>;

}  // namespace game
