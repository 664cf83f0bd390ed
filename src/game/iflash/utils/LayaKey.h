#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "runtime/core/Object.h"

namespace game {

// A key of a LayaDictionary: null, an object (compared by identity), a
// string or a number.
class LayaKey {
public:
    LayaKey(std::nullptr_t = nullptr) {}
    template <class T>
        requires std::derived_from<T, rt::Object>
    LayaKey(std::shared_ptr<T> object) {
        if (object) value_ = std::shared_ptr<const rt::Object>(std::move(object));
    }
    LayaKey(std::string text) : value_(std::move(text)) {}
    LayaKey(const char* text) : value_(std::string(text)) {}
    LayaKey(double number) : value_(number) {}
    LayaKey(int number) : value_(static_cast<double>(number)) {}

    // Same object, same characters or same number; NaN equals nothing, a
    // string never equals a number, null equals only null.
    bool strictlyEquals(const LayaKey& other) const;
    // The key a lookup tries next: a string read as a number, a number written
    // as its shortest decimal string; none for null and objects.
    std::optional<LayaKey> fallback() const;

private:
    std::variant<std::monostate, std::shared_ptr<const rt::Object>, std::string, double> value_;
};

}  // namespace game
