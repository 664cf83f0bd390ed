/*
 * Reads and writes the key-ordered map behind a store's `data` object.
 */
#include "StoreData.h"

namespace rt {

StoreValue StoreData::get(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? StoreValue() : found->second;
}

void StoreData::set(const std::string& key, StoreValue value) {
    // Undefined is never kept, so size() counts only keys that hold a value.
    if (value.isUndefined()) {
        values_.erase(key);
        return;
    }
    values_.insert_or_assign(key, std::move(value));
}

}  // namespace rt
