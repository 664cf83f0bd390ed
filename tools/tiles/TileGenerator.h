#pragma once

#include <filesystem>
#include <utility>

#include "ContentGenerator.h"

namespace contentgen {

// The background tiles of the nine levels, painted from the level layouts of
// the shipped library (Layout<n>.xml and LayoutMarkers.xml):
//   bin/resource/bgbmds/map<n>/map<n>_<column>_<row>.png, 400 x 240 each,
// for every column and row that the camera can show: columns 0 to
// int(max(width, 800) / 400) and rows 0 to int(max(height, 480) / 240), the
// right and bottom edges of the view counting even on a tile boundary.
class TileGenerator : public ContentGenerator {
public:
    static constexpr int kLevels = 9;
    static constexpr int kTileWidth = 400;
    static constexpr int kTileHeight = 240;

    // Reads the layouts from `libraryDir`.
    explicit TileGenerator(std::filesystem::path libraryDir) : libraryDir_(std::move(libraryDir)) {}

    std::string name() const override { return "tiles"; }
    void generate(const std::filesystem::path& generatedDir) const override;

    // The last column and row of a level's tile grid.
    static int lastColumn(double levelWidth);
    static int lastRow(double levelHeight);

private:
    std::filesystem::path libraryDir_;
};

}  // namespace contentgen
