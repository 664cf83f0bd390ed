#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "BitmapData.h"
#include "DisplayObjectContainer.h"
#include "LoaderContext.h"
#include "LoaderInfo.h"

namespace rt {

// Loads an image file and shows it as its child. load() reads and decodes at
// once; the outcome is delivered at the next tick's input step, after its
// frame event (handed to the running runtime as a task): the content, a Bitmap, becomes
// the loader's child and contentLoaderInfo() dispatches Event::COMPLETE, or,
// for a missing or undecodable file, IOErrorEvent::IO_ERROR with a text naming
// the file.
// Nothing is delivered to a loader that has been unloaded, loaded again, or
// dropped by its last owner in between. Held by shared_ptr, as every display
// object is.
class Loader : public DisplayObjectContainer {
public:
    using Task = std::function<void()>;
    using TaskPoster = std::function<void(Task)>;

    // Where outcomes wait for their tick: set by the running runtime, empty
    // while none runs.
    static void setTaskPoster(TaskPoster poster);

    Loader();
    ~Loader() override;

    // Throws std::logic_error when no Runtime is running to deliver the outcome.
    void load(const std::string& path, const LoaderContext& context = LoaderContext());
    // Drops the content (taking it out of this loader if it is still here) and
    // cancels a pending delivery. The content's pixels are left alone: the
    // game may still show it elsewhere. The flag changes nothing: memory goes
    // with the last reference.
    void unloadAndStop(bool gc = true);

    // The loaded Bitmap; null before completion and after unloading.
    const DisplayObjectPtr& content() const { return content_; }
    const std::shared_ptr<LoaderInfo>& contentLoaderInfo() const { return info_; }

private:
    void complete(const BitmapDataPtr& pixels);
    void fail(const std::string& reason);

    std::shared_ptr<LoaderInfo> info_;
    DisplayObjectPtr content_;
    std::uint64_t generation_ = 0;  // moves on whenever a pending delivery is cancelled
};

using LoaderPtr = std::shared_ptr<Loader>;

}  // namespace rt
