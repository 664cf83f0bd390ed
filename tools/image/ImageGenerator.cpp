/*
 * Writes the four families of frame sets (soldiers, machines, projectiles, effects) as XML files
 * in a "library" folder under the generated directory.
 */
#include "image/ImageGenerator.h"

#include "image/EffectFrames.h"
#include "image/LibraryFile.h"
#include "image/MachineFrames.h"
#include "image/ProjectileFrames.h"
#include "image/SoldierFrames.h"

namespace contentgen {

void ImageGenerator::generate(const std::filesystem::path& generatedDir) const {
    const std::filesystem::path folder = generatedDir / "library";
    // Succeeds when the folder already exists and throws std::filesystem::error on failure. The
    // files are written in order, so a write that throws leaves the later files unwritten.
    std::filesystem::create_directories(folder);
    LibraryFile::write(folder / "frames-soldiers.xml", SoldierFrames::all());
    LibraryFile::write(folder / "frames-machines.xml", MachineFrames::all());
    LibraryFile::write(folder / "frames-projectiles.xml", ProjectileFrames::all());
    LibraryFile::write(folder / "frames-effects.xml", EffectFrames::all());
}

}  // namespace contentgen
