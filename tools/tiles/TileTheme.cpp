/*
 * Hands out one fixed colour theme per level from a static table, looked up by level number and
 * rejecting numbers outside that table.
 */
#include "tiles/TileTheme.h"

#include <array>
#include <stdexcept>
#include <string>

namespace contentgen {

namespace {

// Row n is level n+1; aggregate initialisation fills each row's colours in the order the fields of
// TileTheme are declared, sky top first and plank last.
const std::array<TileTheme, 9> kThemes{{
    {0x6FA8DC, 0xCFE6F5, 0x8FB38A, 0x5E8C4E, 0x6B4A2E, 0x58A030, 0x8A6238},  // grassland
    {0xE8B060, 0xF6E0B0, 0xD09A5A, 0xB07840, 0xA8743C, 0xE0B070, 0x7A5030},  // desert
    {0x707880, 0xB8B0A0, 0x5A6068, 0x474D54, 0x4A4A4E, 0xC08020, 0x6A6A70},  // works
    {0x4A5A78, 0x9AA6B8, 0x6A7488, 0x4E5668, 0x5A5048, 0x8A9098, 0x6A5440},  // mountain
    {0x9CB8D0, 0xE8F0F6, 0xC0CCD8, 0x98A8B8, 0x70767C, 0xF4F8FC, 0x6A5A48},  // frontier in snow
    {0x101830, 0x2A3A60, 0x1E2A44, 0x141C30, 0x34343C, 0xD8C040, 0x50505A},  // city at night
    {0x5A9A78, 0xB8DCA8, 0x3E7A4A, 0x2A5A34, 0x5A4028, 0x4A9A30, 0x7A5A30},  // jungle
    {0xD06A48, 0xF2C088, 0x8A5A58, 0x5E3E44, 0x5A4440, 0xB07A50, 0x6A4A38},  // fortress at dusk
    {0x301018, 0x702830, 0x4A1E24, 0x32141A, 0x3A3034, 0xC04030, 0x5A3A30},  // the last arena
}};

}  // namespace

const TileTheme& TileTheme::of(int level) {
    // The bound follows the table size, so levels 1 to 9 pass while 0 or 10 throw.
    if (level < 1 || level > static_cast<int>(kThemes.size()))
        throw std::out_of_range("no tile theme for level " + std::to_string(level));
    // Level 1 maps to index 0; the reference points into static storage and stays valid.
    return kThemes[level - 1];
}

}  // namespace contentgen
