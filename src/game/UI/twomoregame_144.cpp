#include "game/UI/twomoregame_144.h"

#include "game/App.h"
#include "game/UI/MoreGamesPages.h"
#include "runtime/display/FrameScripts.h"
#include "runtime/system/NavigateToURL.h"

namespace game {

namespace {

const bool frameScriptRegistered = [] {
    rt::FrameScripts::add(twomoregame_144::kClassName, 1, &twomoregame_144::frame1);
    return true;
}();

}  // namespace

void twomoregame_144::frame1(rt::MovieClip& clip) {
    App::instance().twoFrame(clip);
    clip.addEventListener(rt::MouseEvent::CLICK, &clip, "moreGames", [](rt::MouseEvent& e) { handler(e); });
}

// The window name is "blank", without the underscore of a new window's name.
void twomoregame_144::handler(rt::MouseEvent&) {
    const std::string address = MoreGamesPages::fromEnvironment().address(App::instance().version());
    rt::navigateToURL(rt::URLRequest(address), "blank");
}

}  // namespace game
