#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// What a request for content at run time gives back: the thing asked for, or one line saying why
// there is none, for the caller to log under its own sender tag. `ContentResult<Node&>` refers to a
// node the scene owns.
template <class T>
class ContentResult {
public:
    static ContentResult Of(T value) { return ContentResult(std::move(value), {}); }
    static ContentResult Failed(std::string error) { return ContentResult(std::nullopt, std::move(error)); }

    explicit operator bool() const { return _value.has_value(); }
    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return &*_value; }
    const T* operator->() const { return &*_value; }
    const std::string& Error() const { return _error; }

private:
    ContentResult(std::optional<T> value, std::string error)
        : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

template <class T>
class ContentResult<T&> {
public:
    static ContentResult Of(T& value) { return ContentResult(&value, {}); }
    static ContentResult Failed(std::string error) { return ContentResult(nullptr, std::move(error)); }

    explicit operator bool() const { return _value != nullptr; }
    T& operator*() const { return *_value; }
    T* operator->() const { return _value; }
    const std::string& Error() const { return _error; }

private:
    ContentResult(T* value, std::string error) : _value(value), _error(std::move(error)) {}

    T* _value;
    std::string _error;
};

}  // namespace engine
