#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

class MovieClip;

// Frame scripts: C++ functions that the game registers for a library symbol
// and a frame number (the content holds no code):
//   FrameScripts::add("LoadingSkin", 1, [](MovieClip& skin) { App::instance().twoFrame(skin); });
// Entering a frame queues its script; the tick's frame-script pass runs each
// queued script if its clip is still on that frame.
class FrameScripts {
public:
    using Script = std::function<void(MovieClip&)>;

    // Defines or replaces the script of a symbol's frame.
    static void add(std::string symbolName, int frame, Script script);
    static void remove(std::string_view symbolName, int frame);
    static bool has(std::string_view symbolName, int frame);

    // The frame-script pass. Scripts queued while it runs run in the same pass.
    static void runPending();

private:
    friend class MovieClip;

    static void enqueue(MovieClip* clip, int frame);
    static void forget(const MovieClip* clip);
};

}  // namespace rt
