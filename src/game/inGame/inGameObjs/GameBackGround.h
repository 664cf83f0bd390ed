#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/inGame/inGameObjs/TileLoader.h"
#include "runtime/core/Object.h"
#include "runtime/display/LoaderContext.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Event.h"
#include "runtime/events/IOErrorEvent.h"

namespace game {

class ObjManager;

// The painted background behind the world, streamed in 400 × 240 tiles under
// the part of the level the camera heads for (the manager's screenRect).
//
// Tile (h, v) of level n is the file
//   <generated content>/bin/resource/bgbmds/map<n>/map<n>_<h>_<v>.png
// drawn with its top-left corner at (h × 400, v × 240), beneath every skin of
// the world container. The grid has 256 columns and 256 rows; cells past it
// are never asked for.
//
// Every cell the view covers and that has no tile yet is queued; the queue
// loads one tile at a time, in order, each completion starting the next. A
// queued tile is loaded and placed even if the view has left it. A placed
// tile is dropped in the 120th consecutive update that finds it out of view,
// and fetched again if the view comes back later.
//
// A tile that fails to load is skipped, so the rest keep streaming; its cell
// stays taken, so it is not asked for again in this run. destroy closes the
// load in flight, so no completion reaches a destroyed background.
//
// Held by shared_ptr while it streams: the loaders' events only hold it weakly.
class GameBackGround : public rt::Object {
public:
    static constexpr int kGridSize = 256;

    // The world container.
    rt::SpritePtr _ctn;
    ObjManager* objm = nullptr;
    // [column][row]: the tile of a cell while it is queued, loading, placed or
    // failed; null otherwise.
    std::vector<std::vector<TileLoaderPtr>> mapidx;
    // The placed tiles, in the order they arrived.
    std::vector<TileLoaderPtr> acting;
    // The tiles still to load; the first one is loading.
    std::vector<TileLoaderPtr> waitLoad;
    std::int32_t hsize = 400;
    std::int32_t vsize = 240;
    // "map" + the level number when the background was made.
    std::string cntMap;
    rt::LoaderContext lc;

    GameBackGround();

    // Keeps the manager, which must outlive this background, and the world
    // container; queues the tiles of the view and starts the first load.
    virtual void init(ObjManager* objm, rt::SpritePtr ctn);
    // Once per render pass, after the camera has moved: queues what the view
    // lacks, starts loading when the queue was idle, drops tiles long out of view.
    virtual void update();
    // Places the tile that finished loading and starts the next.
    virtual void tileLoaded(rt::Event& e);
    // Removes and unloads every placed tile and closes the load in flight.
    virtual void destroy();

private:
    // Visits the cells under the view column by column, both ends included,
    // within the grid.
    template <class Visit>
    void forEachViewCell(Visit visit) const;
    std::string tilePath(std::int32_t h, std::int32_t v) const;
    // Appends a new tile of the cell to the queue and marks the cell.
    void queueTile(std::int32_t h, std::int32_t v);
    // Starts the load of the head of the queue.
    void loadHead();
    // A tile that cannot be loaded is skipped.
    void tileFailed(rt::IOErrorEvent& e);
    // The tile whose load the event ends, no longer listened to.
    TileLoaderPtr finishedTile(rt::Event& e);
    // Takes a finished tile off the queue and starts the next load.
    void leaveQueue(const TileLoader& tile);
    void stopListening(rt::LoaderInfo& info);
};

}  // namespace game
