#pragma once

namespace game {

// Radians (the world's directions) to degrees (skin and effect rotations)
// and back. They are these rounded values, not ones computed from pi
// (57.29578 is a hair above 180 / pi): every skin, effect and aimed shot
// converts with the same pair, so what is drawn and what is fired agree, and a
// seeded run replays to the bit.
inline constexpr double kDegreesPerRadian = 57.29578;
inline constexpr double kRadiansPerDegree = 0.0174533;

}  // namespace game
