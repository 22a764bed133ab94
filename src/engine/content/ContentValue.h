#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/content/Color.h"
#include "engine/content/EnumNames.h"
#include "engine/content/JsonReader.h"
#include "engine/content/LayerMask.h"
#include "engine/content/SpriteRef.h"
#include "engine/content/TemplateRef.h"

namespace engine {

// How one kind of C++ value is written in content. Each specialisation has
//     static bool Read(const JsonReader& reader, V& out);
// which reports what is wrong and leaves `out` as it was when the value cannot be read.
// docs/content.md lists the notation of every kind. Records (types with DeclareFields) and
// record references are specialised in FieldList.h and RecordRef.h.
template <class V>
struct ContentValue;

template <>
struct ContentValue<bool> {
    static bool Read(const JsonReader& reader, bool& out) { return reader.ReadBool(out); }
};

template <>
struct ContentValue<std::int32_t> {
    static bool Read(const JsonReader& reader, std::int32_t& out) { return reader.ReadInt32(out); }
};

template <>
struct ContentValue<float> {
    static bool Read(const JsonReader& reader, float& out) { return reader.ReadFloat(out); }
};

template <>
struct ContentValue<std::string> {
    static bool Read(const JsonReader& reader, std::string& out) { return reader.ReadString(out); }
};

// By name ("M200") or by number (14); the number must be one the name table lists.
template <NamedEnum E>
struct ContentValue<E> {
    static bool Read(const JsonReader& reader, E& out) {
        const std::string_view typeName = NameTableOf<E>().TypeName;
        const nlohmann::json& value = reader.Value();
        if (value.is_string()) {
            return Accept(reader, FromName<E>(value.get<std::string>()), out, typeName);
        }
        if (value.is_number_integer()) {
            return Accept(reader, FromNumber<E>(value.get<long long>()), out, typeName);
        }
        reader.Expected(fmt::format("a {} name or number", typeName));
        return false;
    }

private:
    static bool Accept(const JsonReader& reader, std::optional<E> found, E& out, std::string_view typeName) {
        if (!found) {
            reader.Error(fmt::format("unknown {} {}", typeName, JsonReader::Describe(reader.Value())));
            return false;
        }
        out = *found;
        return true;
    }
};

// [x, y], [x, y, z], [x, y, z, w].
template <glm::length_t N>
struct ContentValue<glm::vec<N, float, glm::defaultp>> {
    static bool Read(const JsonReader& reader, glm::vec<N, float, glm::defaultp>& out) {
        const nlohmann::json& value = reader.Value();
        if (!value.is_array() || value.size() != N || !AllNumbers(value)) {
            reader.Expected(fmt::format("an array of {} numbers", N));
            return false;
        }
        glm::vec<N, float, glm::defaultp> read{};
        for (glm::length_t i = 0; i < N; ++i) {
            if (!reader.Element(static_cast<std::size_t>(i)).ReadFloat(read[i])) {
                return false;
            }
        }
        out = read;
        return true;
    }

private:
    static bool AllNumbers(const nlohmann::json& value) {
        for (const nlohmann::json& element : value) {
            if (!element.is_number()) {
                return false;
            }
        }
        return true;
    }
};

// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] with channels in 0..1.
template <>
struct ContentValue<Color> {
    static bool Read(const JsonReader& reader, Color& out);
};

// An array of layer names (["Ground", "Enemy"]) or the mask's integer value.
template <>
struct ContentValue<LayerMask> {
    static bool Read(const JsonReader& reader, LayerMask& out);
};

// A content path ending in ".json"; "" or null for none.
template <>
struct ContentValue<TemplateRef> {
    static bool Read(const JsonReader& reader, TemplateRef& out);
};

// A content path without extension; "" or null for none.
template <>
struct ContentValue<SpriteRef> {
    static bool Read(const JsonReader& reader, SpriteRef& out);
};

// A JSON array. An element that cannot be read keeps its default, so later elements keep their
// indices and the messages point at the right entry.
template <class V>
struct ContentValue<std::vector<V>> {
    static bool Read(const JsonReader& reader, std::vector<V>& out) {
        if (!reader.Value().is_array()) {
            reader.Expected("an array");
            return false;
        }
        std::vector<V> elements(reader.Value().size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            ContentValue<V>::Read(reader.Element(i), elements[i]);
        }
        out = std::move(elements);
        return true;
    }
};

// Shared by every kind of reference: a string path, "" or null for none, checked by ContentPath.
bool ReadContentPath(const JsonReader& reader, std::string& out);

// The message for a number outside the range a field allows: "1e+09 is outside 0 to 60 seconds".
std::string RangeProblem(double value, double least, double most, std::string_view unit);

}  // namespace engine
