#pragma once

#include <string>
#include <utility>

#include "Event.h"

namespace rt {

// A load that failed; text says what and where.
class IOErrorEvent : public Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string_view type, std::string text = {}) : Event(type), text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace rt
