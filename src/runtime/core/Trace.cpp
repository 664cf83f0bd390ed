#include "Trace.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {

Trace::Sink defaultSink() {
    if (std::getenv("VELK_TRACE") == nullptr) return {};
    return [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
}

Trace::Sink& currentSink() {
    static Trace::Sink sink = defaultSink();
    return sink;
}

}  // namespace

void Trace::write(std::string_view line) {
    if (auto& sink = currentSink()) sink(line);
}

Trace::Sink Trace::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace rt
