#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ReadContext.h"

namespace engine {

// A cursor over one JSON value that knows where it is ("_weapons[3].ShootingRate") and reports
// into the file's report. The Read operations leave their target untouched when the value has the
// wrong type, so a broken field keeps its default and loading goes on.
class JsonReader {
public:
    JsonReader(const nlohmann::json& value, ReadContext& context);

    const nlohmann::json& Value() const { return *_value; }
    const std::string& Path() const { return _path; }
    ReadContext& Context() const { return *_context; }
    // False for a field that the file leaves out; such a reader reads as null.
    bool IsPresent() const { return _present; }

    JsonReader Field(std::string_view name) const;
    JsonReader Element(std::size_t index) const;
    // The field, or `fallback` at the field's path when the file leaves it out (it then reads as
    // `fallback`, and IsPresent() is false). `fallback` must outlive the reader.
    JsonReader FieldOr(std::string_view name, const nlohmann::json& fallback) const;

    void Error(std::string_view text) const;
    void Warning(std::string_view text) const;
    // Reports "expected <what>, got <the value>".
    void Expected(std::string_view what) const;

    bool ReadBool(bool& out) const;
    bool ReadInt32(std::int32_t& out) const;
    bool ReadFloat(float& out) const;
    bool ReadString(std::string& out) const;

    // The value as an author would recognise it in a message: `"abc"`, `3`, `an object`.
    static std::string Describe(const nlohmann::json& value);

private:
    JsonReader(const nlohmann::json& value, ReadContext& context, std::string path, bool present);

    const nlohmann::json* _value;
    ReadContext* _context;
    std::string _path;
    bool _present = true;
};

}  // namespace engine
