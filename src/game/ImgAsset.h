#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/display/TextureArray.h"
#include "runtime/core/Object.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"

namespace game {

// The frame sets of the world's images, by image key: the instance name of a
// child of the image container ImgCtn. The preloader rasterises one child per
// displayed frame, from the last child to the first, while the loading skin
// stands in the game container.
class ImgAsset : public rt::Object {
public:
    using Images = std::map<std::string, TextureArrayPtr, std::less<>>;

    // The registry of the run, made on first use.
    static ImgAsset& ins();

    // Shows the loading skin in GameManager::ctn and starts the preloading;
    // `done` runs on the frame after the last image is made, once the loading
    // skin and the frame listener are gone. Throws std::runtime_error when the
    // container is not set or LoadingSkin or ImgCtn is missing.
    void initAndExecute(std::function<void()> done);

    // The frame set of an image key; throws std::out_of_range naming a key
    // that the image container did not hold.
    const TextureArrayPtr& image(const std::string& key) const;

    Images images;

private:
    void imgloading(rt::Event& event);
    void rasterise(int index);
    void finish();

    int i = -1;
    rt::MovieClipPtr imgctn;
    std::function<void()> initedFunc;
    rt::MovieClipPtr loadingSkin;
};

}  // namespace game
