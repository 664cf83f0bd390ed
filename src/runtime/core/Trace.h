#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

// The trace log: debug output of the game. Lines go to the installed sink;
// by default they go to standard error only when VELK_TRACE is set.
class Trace {
public:
    using Sink = std::function<void(std::string_view)>;

    static void write(std::string_view line);
    // A problem the player should hear of even without tracing: the line goes
    // to standard error as "velkandrost: <line>", and to the trace log.
    static void warn(std::string_view line);
    // Installs a sink and returns the previous one (tests capture lines this way).
    static Sink setSink(Sink sink);
};

inline void trace(std::string_view line) { Trace::write(line); }

}  // namespace rt
