#include "DataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "game/CastData.h"
#include "runtime/core/Number.h"
#include "runtime/core/ShownWord.h"
#include "runtime/core/Trace.h"
#include "runtime/system/Capabilities.h"

namespace game {

namespace {

constexpr std::array<bool, DataManager::kGunCount> kNewGameGuns{true, true, false, false, false, false, false};
constexpr std::array<const char*, 6> kNumberKeys{"passNum", "bulletNum", "coinNum", "killNum", "hp", "df"};
constexpr int kLargestCount = std::numeric_limits<int>::max();
constexpr double kLargestNumber = std::numeric_limits<double>::max();

std::string gunKey(int index) { return "gunAble" + std::to_string(index); }

int newGameGrenades() { return CastData::ins().player["bltNum"].toInt(); }
double newGameHp() { return CastData::ins().player["hp"].number(); }
double newGameDf() { return CastData::ins().player["df"].number(); }

// A number that is not usable (NaN or infinite, in a store edited by hand)
// reads as the new-game value, so the soldier never starts with NaN health;
// an absent key too, silently: older versions may not have written it.
double storedNumber(const rt::StoreData& data, const char* key, double newGameValue) {
    rt::StoreValue value = data.get(key);
    if (value.isUndefined()) return newGameValue;
    const double stored = value.toNumber();
    if (!std::isfinite(stored)) {
        rt::trace(std::string("saved ") + key + " " + rt::numberToString(stored) + " is not a usable number; read as " +
                  rt::numberToString(newGameValue));
        return newGameValue;
    }
    return stored;
}

// Brought into [low, high] before the int conversion, which would wrap 2^31
// to a negative count.
double storedInRange(const rt::StoreData& data, const char* key, double newGameValue, double low, double high) {
    const double stored = storedNumber(data, key, newGameValue);
    const double kept = std::clamp(stored, low, high);
    if (kept != stored)
        rt::trace(std::string("saved ") + key + " " + rt::numberToString(stored) + " is out of range; read as " +
                  rt::numberToString(kept));
    return kept;
}

int storedCount(const rt::StoreData& data, const char* key, int newGameValue, int high = kLargestCount) {
    return rt::toInt(storedInRange(data, key, newGameValue, 0, high));
}

// A missing ownership key reads as its new-game value: a game that owns no gun
// at all cannot be played.
bool storedGun(const rt::StoreData& data, int index) {
    rt::StoreValue value = data.get(gunKey(index));
    return value.isUndefined() ? kNewGameGuns[index] : value.toBoolean();
}

const char* typeName(const rt::StoreValue& value) {
    if (value.isBool()) return "a yes/no";
    return value.isString() ? "a text" : "a number";
}

std::optional<std::string> wrongType(const rt::StoreData& data, const std::string& key, bool yesNo) {
    rt::StoreValue value = data.get(key);
    if (value.isUndefined() || (yesNo ? value.isBool() : value.isNumber())) return std::nullopt;
    return key + " holds " + typeName(value) + " where " + (yesNo ? "a yes/no" : "a number") + " belongs";
}

// The game writes a yes/no or a number under each of its keys; anything else
// there is damage, not a value to convert. Absent keys are not.
std::optional<std::string> wrongTypedValue(const rt::StoreData& data) {
    std::optional<std::string> problem = wrongType(data, "played", true);
    for (const char* key : kNumberKeys)
        if (!problem) problem = wrongType(data, key, false);
    for (int i = 0; i < DataManager::kGunCount && !problem; ++i) problem = wrongType(data, gunKey(i), true);
    return problem;
}

bool isGameKey(const std::string& key) {
    if (key == "played") return true;
    for (const char* numberKey : kNumberKeys)
        if (key == numberKey) return true;
    for (int i = 0; i < DataManager::kGunCount; ++i)
        if (key == gunKey(i)) return true;
    return false;
}

// Without a checksum a flipped bit in a key ("plcyed") still reads: any key
// the game never writes is damage.
std::optional<std::string> foreignKey(const rt::StoreData& data) {
    for (const auto& [key, value] : data)
        if (!isGameKey(key)) return "it holds " + rt::shownWord(key) + ", a key the game never writes";
    return std::nullopt;
}

// Every store the game writes says played yes: a file without it holds no
// progress, and reading it as a new game would let the saves that follow
// replace the backup.
std::optional<std::string> noProgress(const rt::StoreData& data) {
    if (data.size() == 0) return "it holds no entries";
    if (!data.has("played")) return "it holds no played entry";
    if (!data.get("played").toBoolean()) return "played is false";
    return std::nullopt;
}

std::optional<std::string> damage(const rt::SharedObject& so) {
    using Origin = rt::SharedObject::Origin;
    std::optional<std::string> problem;
    if (so.origin() == Origin::olderFile) problem = foreignKey(so.data());
    if (!problem) problem = wrongTypedValue(so.data());
    if (!problem && so.origin() != Origin::none) problem = noProgress(so.data());
    return problem;
}

// The store, with what was read from it but is not the game's progress set
// aside. Each rejection moves on to the backup, then to no data, so this ends.
std::shared_ptr<rt::SharedObject> openStore() {
    auto so = rt::SharedObject::getLocal(DataManager::kStoreName);
    while (std::optional<std::string> problem = damage(*so)) so->rejectData(*problem);
    return so;
}

}  // namespace

void DataManager::init() {
    if (rt::Capabilities::language().find("zh") != std::string::npos) enType = fentype;
}

void DataManager::readCurrentData() {
    _so = openStore();
    const rt::StoreData& data = _so->data();
    // No store was read.
    if (!data.get("played").toBoolean()) {
        createNewData();
        return;
    }
    played = data.get("played").toBoolean();
    passNum = storedCount(data, "passNum", 0, totalLvNum);
    bulletNum = storedCount(data, "bulletNum", newGameGrenades());
    coinNum = storedCount(data, "coinNum", 0);
    hp = storedInRange(data, "hp", newGameHp(), 0, kLargestNumber);
    df = storedInRange(data, "df", newGameDf(), 0, kLargestNumber);
    killNum = storedCount(data, "killNum", 0);
    for (int i = 0; i < kGunCount; ++i) gunAble[i] = storedGun(data, i);
}

void DataManager::saveCurrentData() {
    // The store a save replaces becomes the backup: it must have been read as progress.
    _so = openStore();
    rt::StoreData data;
    data.set("played", true);
    data.set("passNum", passNum);
    data.set("bulletNum", bulletNum);
    data.set("coinNum", coinNum);
    data.set("killNum", killNum);
    data.set("hp", hp);
    data.set("df", df);
    for (int i = 0; i < kGunCount; ++i) data.set(gunKey(i), gunAble[i]);
    _so->data() = std::move(data);
    // A refused write keeps the values here; the next save writes them again.
    _so->flush();
}

void DataManager::createNewData() {
    played = true;
    passNum = 0;
    bulletNum = newGameGrenades();
    coinNum = 0;
    killNum = 0;
    hp = newGameHp();
    df = newGameDf();
    gunAble = kNewGameGuns;
    saveCurrentData();
}

void DataManager::uploadPassNum(int n) { passNum = n; }

void DataManager::resetLevelData() {
    runningReturn = false;
    runningRestart = false;
    gameLose = false;
    gameWin = false;
}

void DataManager::forceEnType() {
    enType = true;
    fentype = true;
}

bool DataManager::hasData() { return _so && _so->data().get("played").toBoolean(); }

}  // namespace game
