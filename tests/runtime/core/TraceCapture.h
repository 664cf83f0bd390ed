#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Trace.h"

// Collects the lines of the trace log while it lives.
class TraceCapture {
public:
    TraceCapture() : previous_(rt::Trace::setSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~TraceCapture() { rt::Trace::setSink(std::move(previous_)); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> lines;

private:
    rt::Trace::Sink previous_;
};
