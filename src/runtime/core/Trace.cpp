/*
 * Keeps one process-wide sink, made on first use from the VELK_TRACE environment variable, and
 * sends trace lines and warnings through it. setSink swaps that sink and hands back the old one.
 */
#include "Trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt {

namespace {

void toStandardError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Trace::Sink defaultSink() {
    if (std::getenv("VELK_TRACE") == nullptr) return {};
    return toStandardError;
}

Trace::Sink& currentSink() {
    // A function-local static, so the environment is read once, on the first write, warn or
    // setSink call.
    static Trace::Sink sink = defaultSink();
    return sink;
}

}  // namespace

void Trace::write(std::string_view line) {
    if (auto& sink = currentSink()) sink(line);
}

void Trace::warn(std::string_view line) {
    std::string warning = "velkandrost: " + std::string(line);
    Sink& sink = currentSink();
    // Traced to standard error already, it is not written there twice.
    auto* target = sink.target<void (*)(std::string_view)>();
    // target() is non-null only when the sink holds exactly this plain function-pointer type, so
    // the default sink matches but a lambda that forwards to standard error does not.
    if (!target || *target != toStandardError) toStandardError(warning);
    write(line);
}

Trace::Sink Trace::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

}  // namespace rt
