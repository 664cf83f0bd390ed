#pragma once

#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class Loader;

// The events of a Loader's loads: Event::COMPLETE when the content is in
// place, IOErrorEvent::IO_ERROR when the file is missing or not an image.
class LoaderInfo : public EventDispatcher {
public:
    // The loader this belongs to; null once that loader has died.
    std::shared_ptr<Loader> loader() const;

private:
    friend class Loader;

    Loader* loader_ = nullptr;
};

}  // namespace rt
