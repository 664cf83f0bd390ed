#pragma once

namespace game {

// Kept by the scene manager for the whole run; it holds nothing.
class VarAllLevel {};

}  // namespace game
