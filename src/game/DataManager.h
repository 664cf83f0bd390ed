#pragma once

#include <array>
#include <memory>
#include <string>

#include "runtime/system/SharedObject.h"

namespace game {

// The game's shared state: the level being played, the progress kept on the
// device, the flags that end a level run and the edition flag. Static only.
class DataManager {
public:
    DataManager() = delete;

    static constexpr const char* kStoreName = "Velkandrost_2015_09_24_4";
    static constexpr int kGunCount = 7;

    static inline int lvNum = 0;
    static inline int passNum = 0;
    static constexpr int totalLvNum = 9;
    // The store as opened by the last read or save.
    static inline std::shared_ptr<rt::SharedObject> _so;
    static inline bool played = false;
    static inline bool gameWin = false;
    static inline bool gameLose = false;
    static inline bool runningRestart = false;
    static inline bool runningReturn = false;
    // The soldier's health and defence, carried from level to level.
    static inline double hp = 100;
    static inline double df = 0;
    static inline int killNum = 0;
    static inline int coinNum = 0;
    static inline int bulletNum = 500;
    // Entry i: the gun with id i + 1 is owned.
    static inline std::array<bool, kGunCount> gunAble{};
    // False for the Chinese edition.
    static inline bool enType = true;
    // What init gives enType for a Chinese system language.
    static inline bool fentype = false;

    // Chooses the edition from the device language.
    static void init();
    // Loads the progress, or starts and saves a new game when there is no
    // store. A store read that is not the game's progress (a value of the
    // wrong type, no played yes, a key the game never writes in a store
    // without the checksum) is set aside as damaged and its backup read.
    static void readCurrentData();
    // Writes the game's keys, and only those, over a store read as progress.
    static void saveCurrentData();
    static void createNewData();
    static void uploadPassNum(int n);
    static void resetLevelData();
    static void forceEnType();
    // The stored `played` of the store last opened; false before any read or save.
    static bool hasData();
};

}  // namespace game
