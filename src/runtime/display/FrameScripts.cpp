#include "FrameScripts.h"

#include <algorithm>
#include <deque>
#include <map>

#include "MovieClip.h"
#include "Symbol.h"

namespace rt {

namespace {

using ScriptTable = std::map<std::string, std::map<int, FrameScripts::Script>, std::less<>>;

// The runtime's tables are never destroyed: display objects kept by other
// statics may die after them at exit and still unregister themselves.
ScriptTable& scripts() {
    static ScriptTable& table = *new ScriptTable;
    return table;
}

struct Pending {
    MovieClip* clip;  // null once the clip has died
    int frame;
};

std::deque<Pending>& pending() {
    static std::deque<Pending>& queue = *new std::deque<Pending>;
    return queue;
}

// A script that keeps sending clips to scripted frames must not hang the tick:
// what is left over waits for the next pass.
constexpr int kMaxScriptsPerPass = 100000;

const FrameScripts::Script* find(std::string_view symbolName, int frame) {
    auto symbol = scripts().find(symbolName);
    if (symbol == scripts().end()) return nullptr;
    auto script = symbol->second.find(frame);
    return script == symbol->second.end() ? nullptr : &script->second;
}

}  // namespace

void FrameScripts::add(std::string symbolName, int frame, Script script) {
    scripts()[std::move(symbolName)][frame] = std::move(script);
}

void FrameScripts::remove(std::string_view symbolName, int frame) {
    auto symbol = scripts().find(symbolName);
    if (symbol != scripts().end()) symbol->second.erase(frame);
}

bool FrameScripts::has(std::string_view symbolName, int frame) { return find(symbolName, frame) != nullptr; }

void FrameScripts::enqueue(MovieClip* clip, int frame) {
    auto& queue = pending();
    bool queued = std::any_of(queue.begin(), queue.end(),
                              [&](const Pending& p) { return p.clip == clip && p.frame == frame; });
    if (!queued) queue.push_back({clip, frame});
}

void FrameScripts::forget(const MovieClip* clip) {
    for (Pending& p : pending())
        if (p.clip == clip) p.clip = nullptr;
}

void FrameScripts::runPending() {
    auto& queue = pending();
    for (int run = 0; run < kMaxScriptsPerPass && !queue.empty(); ++run) {
        Pending next = queue.front();
        queue.pop_front();
        if (!next.clip || next.clip->currentFrame() != next.frame || !next.clip->symbol()) continue;
        const Script* found = find(next.clip->symbol()->className, next.frame);
        if (!found) continue;
        Script script = *found;  // the script may replace itself
        auto held = next.clip->weak_from_this().lock();
        script(*next.clip);
    }
}

}  // namespace rt
