/*
 * Generates background tiles level by level. It reads the terrain from the layout XML and builds
 * the backdrop sized to a whole grid of tiles. Every tile is then written as a PNG into a folder
 * made afresh for that level.
 */
#include "tiles/TileGenerator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/content/Library.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PngCodec.h"
#include "runtime/display/Stage.h"
#include "tiles/BackdropScene.h"
#include "tiles/LevelTerrain.h"
#include "tiles/TileTheme.h"

namespace contentgen {

namespace {

std::vector<std::string> layoutFiles(const std::filesystem::path& libraryDir) {
    // The markers file comes first, then one Layout file per level from 1 to kLevels.
    std::vector<std::string> files{(libraryDir / "LayoutMarkers.xml").string()};
    for (int level = 1; level <= TileGenerator::kLevels; ++level)
        files.push_back((libraryDir / ("Layout" + std::to_string(level) + ".xml")).string());
    return files;
}

void writeTiles(const rt::Sprite& scene, int level, int columns, int rows, const std::filesystem::path& folder) {
    const std::string prefix = "map" + std::to_string(level) + "_";
    for (int h = 0; h < columns; ++h) {
        for (int v = 0; v < rows; ++v) {
            rt::BitmapData tile(TileGenerator::kTileWidth, TileGenerator::kTileHeight, false, 0);
            // The translation shifts the scene so the tile's area, starting at (h * kTileWidth, v
            // * kTileHeight), lands at the bitmap's origin.
            tile.draw(scene, rt::Matrix(1, 0, 0, 1, -h * TileGenerator::kTileWidth, -v * TileGenerator::kTileHeight));
            // Level 2, column 3, row 0 gives map2_3_0.png.
            const std::string file = prefix + std::to_string(h) + "_" + std::to_string(v) + ".png";
            rt::PngCodec::write(tile, (folder / file).string());
        }
    }
}

}  // namespace

int TileGenerator::lastColumn(double levelWidth) {
    // Index of the column holding the right edge, with the level never narrower than the stage; a
    // width of 2.5 tiles gives 2, three columns in all.
    return static_cast<int>(std::max(levelWidth, double(rt::Stage::WIDTH)) / kTileWidth);
}

int TileGenerator::lastRow(double levelHeight) {
    return static_cast<int>(std::max(levelHeight, double(rt::Stage::HEIGHT)) / kTileHeight);
}

void TileGenerator::generate(const std::filesystem::path& generatedDir) const {
    const rt::Library library = rt::Library::loadFiles(layoutFiles(libraryDir_));
    for (int level = 1; level <= kLevels; ++level) {
        const LevelTerrain terrain = LevelTerrain::read(library, level);
        const int columns = lastColumn(terrain.width) + 1, rows = lastRow(terrain.height) + 1;
        // The scene spans the whole grid, so the last row and column of tiles are fully painted.
        const auto scene = BackdropScene::build(terrain, TileTheme::of(level), double(columns) * kTileWidth,
                                                double(rows) * kTileHeight, level);
        // A folder of its own, made afresh: no tile of an older, larger layout stays.
        const std::filesystem::path folder = generatedDir / "bin/resource/bgbmds" / ("map" + std::to_string(level));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeTiles(*scene, level, columns, rows, folder);
    }
}

}  // namespace contentgen
