/*
 * Preloads the images of the content clip ImgCtn while the LoadingSkin is shown in the game
 * container. Each child of ImgCtn becomes a TextureArray stored under the child's instance name.
 * initAndExecute needs GameManager::ctn to be set; it sets i to the last child index and hooks
 * imgloading to ENTER_FRAME. Each frame converts child i and decrements i. Once i drops below 0,
 * finish unhooks the listener, removes the skin and calls the done function; image then looks
 * results up by name.
 */
#include "game/ImgAsset.h"

#include <memory>
#include <new>
#include <stdexcept>

#include "game/App.h"
#include "game/DataManager.h"
#include "game/GameManager.h"
#include "game/utils/GetObj.h"
#include "runtime/core/ShownWord.h"
#include "runtime/display/FrameScripts.h"

namespace game {

namespace {

// The loading skin's first frame asks for the frame of the edition.
const bool loadingSkinScriptRegistered = [] {
    // Registered during static initialisation, before any LoadingSkin is made.
    rt::FrameScripts::add("LoadingSkin", 1, [](rt::MovieClip& skin) { App::instance().twoFrame(skin); });
    return true;
}();

rt::MovieClipPtr makeClip(const std::string& className) {
    auto clip = GetObj::byNameAs<rt::MovieClip>(className);
    if (!clip) throw std::runtime_error("ImgAsset: the content has no movie clip class \"" + className + "\"");
    return clip;
}

const rt::MovieClipPtr& gameContainer() {
    if (!GameManager::ctn) throw std::runtime_error("ImgAsset: GameManager::ctn must be set before preloading");
    return GameManager::ctn;
}

// A frame set too large to hold names the file that declares it.
[[noreturn]] void failForMemory(const rt::MovieClip& image) {
    const std::string where =
        image.symbol() ? image.symbol()->location : "ImgAsset: image " + rt::shownWord(image.name());
    throw std::runtime_error(where + ": out of memory");
}

}  // namespace

// Made on first use and kept for the whole run.
ImgAsset& ImgAsset::ins() {
    // The shared_ptr is allocated and never deleted, so the instance is never destroyed and the
    // returned reference stays valid even during static destruction.
    static const auto* const instance = new std::shared_ptr<ImgAsset>(std::make_shared<ImgAsset>());
    return **instance;
}

void ImgAsset::initAndExecute(std::function<void()> done) {
    const rt::MovieClipPtr ctn = gameContainer();
    initedFunc = std::move(done);
    // Clearing the map makes a second call rebuild every image from scratch.
    images.clear();
    loadingSkin = makeClip("LoadingSkin");
    loadingSkin->gotoAndStop(DataManager::enType ? 1 : 2);
    imgctn = makeClip("ImgCtn");
    ctn->addChild(loadingSkin);
    // For an ImgCtn with 3 children, i starts at 2: children 2, 1 and 0 are converted over three
    // frames and the fourth frame calls finish. An empty ImgCtn gives −1, so finish runs on the
    // first frame.
    i = imgctn->numChildren() - 1;
    ctn->addEventListener(rt::Event::ENTER_FRAME, this, &ImgAsset::imgloading);
}

const TextureArrayPtr& ImgAsset::image(const std::string& key) const {
    auto found = images.find(key);
    if (found == images.end()) throw std::out_of_range("ImgAsset: no image \"" + key + "\" in ImgCtn");
    return found->second;
}

void ImgAsset::imgloading(rt::Event&) {
    if (i < 0) {
        finish();
        return;
    }
    rasterise(i);
    --i;
}

// Taking the child out of the container leaves the lower indexes in place.
void ImgAsset::rasterise(int index) {
    auto child = imgctn->getChildAt<rt::MovieClip>(index);
    if (!child)
        throw std::runtime_error("ImgAsset: child " + rt::shownWord(imgctn->getChildAt(index)->name()) +
                                 " of ImgCtn is not a movie clip");
    try {
        // Children are converted from the highest index down, so when two children share a name
        // the one with the lower index wins.
        images[child->name()] = std::make_shared<TextureArray>(child);
    } catch (const std::bad_alloc&) {
        failForMemory(*child);
    } catch (const std::length_error&) {
        failForMemory(*child);
    }
}

void ImgAsset::finish() {
    const rt::MovieClipPtr ctn = gameContainer();
    ctn->removeEventListener(rt::Event::ENTER_FRAME, this, &ImgAsset::imgloading);
    ctn->removeChild(loadingSkin.get());
    // The function is copied before the call, so done can call initAndExecute again and replace
    // initedFunc without destroying the function that is running.
    const std::function<void()> done = initedFunc;
    if (done) done();
}

}  // namespace game
