/*
 * Decodes an image synchronously in load() and hands the outcome as a task to a process-wide
 * poster set by the runtime, instead of delivering it directly. Each load first unloads, which
 * moves generation_ on. The posted task carries that generation and a weak pointer, and does
 * nothing if the loader died or was unloaded or reloaded since. complete() adds a Bitmap child and
 * fires COMPLETE on the LoaderInfo; fail() fires IO_ERROR, tracing the reason when no listener is
 * registered.
 */
#include "Loader.h"

#include <exception>
#include <stdexcept>

#include "Bitmap.h"
#include "ImageDecoder.h"
#include "runtime/core/Trace.h"
#include "runtime/events/IOErrorEvent.h"

namespace rt {

namespace {

// Never destroyed: a runtime kept by a static may hand it over at exit.
Loader::TaskPoster& taskPoster() {
    static Loader::TaskPoster& poster = *new Loader::TaskPoster;
    return poster;
}

}  // namespace

void Loader::setTaskPoster(TaskPoster poster) { taskPoster() = std::move(poster); }

Loader::Loader() : info_(std::make_shared<LoaderInfo>()) { info_->loader_ = this; }

Loader::~Loader() { info_->loader_ = nullptr; }

void Loader::load(const std::string& path, const LoaderContext&) {
    const TaskPoster& post = taskPoster();
    if (!post) throw std::logic_error("Loader::load(\"" + path + "\"): no Runtime is running to deliver it");
    unloadAndStop();
    BitmapDataPtr pixels;
    std::string failure;
    // Decoding errors are kept as text rather than thrown, so they reach listeners as IO_ERROR.
    try {
        pixels = ImageDecoder::decode(path);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Only a weak reference waits for the tick: a loader dropped meanwhile is never touched.
    post([self = weak_from_this(), generation = generation_, pixels, failure] {
        auto loader = std::static_pointer_cast<Loader>(self.lock());
        if (!loader || loader->generation_ != generation) return;
        if (pixels) loader->complete(pixels);
        else loader->fail(failure);
    });
}

void Loader::unloadAndStop(bool) {
    ++generation_;
    if (content_ && content_->parent() == this) removeChild(content_.get());
    content_ = nullptr;
}

void Loader::complete(const BitmapDataPtr& pixels) {
    content_ = addChild(std::make_shared<Bitmap>(pixels));
    info_->dispatchEvent(Event(Event::COMPLETE));
}

void Loader::fail(const std::string& reason) {
    if (!info_->hasEventListener(IOErrorEvent::IO_ERROR)) trace("Loader: unhandled ioError: " + reason);
    info_->dispatchEvent(IOErrorEvent(IOErrorEvent::IO_ERROR, reason));
}

}  // namespace rt
