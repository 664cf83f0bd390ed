#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "StoreValue.h"

namespace rt {

// The `data` object of a local store: typed values by key. Reading a key that
// is not there gives undefined; writing undefined removes the key.
class StoreData {
public:
    using Map = std::map<std::string, StoreValue, std::less<>>;

    StoreValue get(std::string_view key) const;
    void set(const std::string& key, StoreValue value);
    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    std::size_t size() const { return values_.size(); }

    Map::const_iterator begin() const { return values_.begin(); }
    Map::const_iterator end() const { return values_.end(); }

private:
    Map values_;
};

}  // namespace rt
