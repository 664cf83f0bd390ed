#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "game/iflash/utils/LayaKey.h"

namespace game {

// Key-value pairs with linear lookup, kept in two parallel lists in the order
// the keys were first set. A lookup that misses a string key tries it as a
// number and the other way round, so "7" and 7 find each other (but not
// through contains). An absent key reads as a default V (null for pointers).
template <class V>
class LayaDictionary {
public:
    const std::vector<V>& elements() const { return _elements; }
    const std::vector<LayaKey>& keys() const { return _keys; }

    void set(const LayaKey& key, V value) {
        const int index = indexOf(key);
        if (index >= 0) {
            _elements[static_cast<std::size_t>(index)] = std::move(value);
            return;
        }
        _keys.push_back(key);
        _elements.push_back(std::move(value));
    }

    bool contains(const LayaKey& key) const { return strictIndexOf(key) >= 0; }

    // -1 when absent.
    int indexOf(const LayaKey& key) const {
        const int index = strictIndexOf(key);
        if (index >= 0) return index;
        const auto other = key.fallback();
        return other ? strictIndexOf(*other) : -1;
    }

    V get(const LayaKey& key) const {
        const int index = indexOf(key);
        return index >= 0 ? _elements[static_cast<std::size_t>(index)] : V{};
    }

    bool remove(const LayaKey& key) {
        const int index = indexOf(key);
        if (index < 0) return false;
        _keys.erase(_keys.begin() + index);
        _elements.erase(_elements.begin() + index);
        return true;
    }

    void clear() {
        _keys.clear();
        _elements.clear();
    }

private:
    int strictIndexOf(const LayaKey& key) const {
        for (std::size_t i = 0; i < _keys.size(); ++i)
            if (_keys[i].strictlyEquals(key)) return static_cast<int>(i);
        return -1;
    }

    std::vector<V> _elements;
    std::vector<LayaKey> _keys;
};

}  // namespace game
