#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

// A value of any type: the payload of an application message, the data a
// screen is opened with. Empty means null. Text is always kept as
// std::string, whether it was given as a literal, a view or a string, so a
// reader asks for std::string and never misses a `const char*`.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) {
        if (text) value_ = std::string(text);
    }
    Any(std::string_view text) : value_(std::string(text)) {}
    Any(std::string text) : value_(std::move(text)) {}
    template <class T, class V = std::decay_t<T>>
        requires(!std::is_same_v<V, Any> && !std::is_same_v<V, std::nullptr_t> &&
                 !std::is_convertible_v<V, std::string_view>)
    Any(T&& value) : value_(std::forward<T>(value)) {}

    bool isNull() const { return !value_.has_value(); }
    // The value when it is a T, else null.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&value_);
    }

private:
    std::any value_;
};

}  // namespace rt
