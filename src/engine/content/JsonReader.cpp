/*
 * Walks a parsed JSON value without copying it and reports problems with the path at which they
 * occur. Field and Element make child readers that share the context and extend the path; an
 * absent child reads as null and is marked not present, so lookups can be chained without checks.
 * The Read functions write their target only after every check has passed. Readers hold plain
 * pointers to the value and the context, so both must outlive them.
 */
#include "engine/content/JsonReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

const nlohmann::json& Missing() {
    // Static because readers keep a pointer to it; a local null would dangle once the function
    // returned.
    static const nlohmann::json null;
    return null;
}

constexpr std::size_t kLongestQuotedValue = 60;

}  // namespace

JsonReader::JsonReader(const nlohmann::json& value, ReadContext& context)
    : JsonReader(value, context, "", true) {}

JsonReader::JsonReader(const nlohmann::json& value, ReadContext& context, std::string path, bool present)
    : _value(&value), _context(&context), _path(std::move(path)), _present(present) {}

JsonReader JsonReader::Field(std::string_view name) const {
    // The root's path is empty, so its fields get no leading dot: "a" at the root, then "a.b"
    // below it.
    std::string path = _path.empty() ? std::string(name) : fmt::format("{}.{}", _path, name);
    if (!_value->is_object()) {
        return JsonReader(Missing(), *_context, std::move(path), false);
    }
    auto found = _value->find(name);
    if (found == _value->end()) {
        return JsonReader(Missing(), *_context, std::move(path), false);
    }
    return JsonReader(*found, *_context, std::move(path), true);
}

JsonReader JsonReader::FieldOr(std::string_view name, const nlohmann::json& fallback) const {
    JsonReader field = Field(name);
    // A field written as null counts as present and stays null; the fallback replaces only one
    // that is left out.
    if (!field.IsPresent()) {
        field._value = &fallback;
    }
    return field;
}

JsonReader JsonReader::Element(std::size_t index) const {
    std::string path = fmt::format("{}[{}]", _path, index);
    // The bounds check must come first, because indexing a const array past its end is undefined
    // in nlohmann::json.
    if (!_value->is_array() || index >= _value->size()) {
        return JsonReader(Missing(), *_context, std::move(path), false);
    }
    return JsonReader((*_value)[index], *_context, std::move(path), true);
}

void JsonReader::Error(std::string_view text) const {
    _context->Report.Error(_context->File, _path, std::string(text));
}

void JsonReader::Warning(std::string_view text) const {
    _context->Report.Warning(_context->File, _path, std::string(text));
}

void JsonReader::Expected(std::string_view what) const {
    Error(fmt::format("expected {}, got {}", what, Describe(*_value)));
}

bool JsonReader::ReadBool(bool& out) const {
    if (!_value->is_boolean()) {
        Expected("a boolean");
        return false;
    }
    out = _value->get<bool>();
    return true;
}

bool JsonReader::ReadInt32(std::int32_t& out) const {
    if (!_value->is_number()) {
        Expected("an integer");
        return false;
    }
    // Whole numbers written as 4.0 or 1e3 are still whole numbers.
    const double number = _value->get<double>();
    if (std::trunc(number) != number) {
        Expected("an integer");
        return false;
    }
    // Checked before the cast, since converting an out-of-range double to an integer is undefined.
    // A double holds every 32-bit integer exactly, so 2147483647 passes and 2147483648 is refused.
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        Expected("a 32-bit integer");
        return false;
    }
    out = _value->is_number_float() ? static_cast<std::int32_t>(number) : _value->get<std::int32_t>();
    return true;
}

bool JsonReader::ReadFloat(float& out) const {
    if (!_value->is_number()) {
        Expected("a number");
        return false;
    }
    // A double beyond the float range would become infinity, which nothing downstream survives.
    const double number = _value->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Expected("a finite number within the range of a float");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool JsonReader::ReadString(std::string& out) const {
    if (!_value->is_string()) {
        Expected("a string");
        return false;
    }
    out = _value->get<std::string>();
    return true;
}

std::string JsonReader::Describe(const nlohmann::json& value) {
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_array()) {
        return "an array";
    }
    // The replace handler substitutes invalid UTF-8, where the default one would throw while a
    // message is being built.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLongestQuotedValue) {
        text = text.substr(0, kLongestQuotedValue) + "...";
    }
    return text;
}

}  // namespace engine
