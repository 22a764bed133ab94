/*
 * Reads colours, layer masks and template and sprite references from JSON values. Each Read checks
 * the form of the value, reports a problem through the reader and returns false when it could take
 * no value. The two reference types get their path from ReadContentPath, then ask the context's
 * ReferenceChecker, if there is one, whether the target exists. A missing target is reported, yet
 * the path is stored and the read still succeeds.
 */
#include "engine/content/ContentValue.h"

#include <limits>

#include <fmt/format.h>

#include "engine/content/ContentPath.h"
#include "engine/content/LayerNames.h"
#include "engine/content/ReferenceChecker.h"

namespace engine {
namespace {

constexpr std::string_view kColorNotation = R"(a colour "#rrggbb", "#rrggbbaa" or [r, g, b, a])";

bool ReadColorChannels(const JsonReader& reader, Color& out) {
    const nlohmann::json& value = reader.Value();
    if (value.size() != 3 && value.size() != 4) {
        reader.Expected(kColorNotation);
        return false;
    }
    // Channels are gathered here first, so a refused one leaves out unchanged. With three elements
    // the last keeps its 1.0: [1, 0, 0] gives opaque red.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The type test has to come first, because get<float>() throws on a string.
        if (!value[i].is_number() || value[i].get<float>() < 0.0f || value[i].get<float>() > 1.0f) {
            reader.Element(i).Expected("a colour channel in 0..1");
            return false;
        }
        channels[i] = value[i].get<float>();
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool ReadLayerNames(const JsonReader& reader, LayerMask& out) {
    // Stands in when the context carries no layer names; it must live as long as names, which may
    // refer to it.
    const LayerNames defaults;
    const LayerNames& names = reader.Context().Layers != nullptr ? *reader.Context().Layers : defaults;
    LayerMask mask;
    bool valid = true;
    for (std::size_t i = 0; i < reader.Value().size(); ++i) {
        const JsonReader element = reader.Element(i);
        std::string name;
        if (!element.ReadString(name)) {
            valid = false;
            // Carries on so that further bad names in the same array are reported too.
            continue;
        }
        std::optional<int> layer = names.Find(name);
        if (!layer) {
            element.Error(fmt::format("unknown layer {}", JsonReader::Describe(element.Value())));
            valid = false;
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; a repeated name sets the same bit again.
        mask.Bits |= 1u << *layer;
    }
    // One bad name discards the whole mask. An empty array passes and stores a default-constructed
    // mask.
    if (valid) {
        out = mask;
    }
    return valid;
}

}  // namespace

bool ContentValue<Color>::Read(const JsonReader& reader, Color& out) {
    const nlohmann::json& value = reader.Value();
    if (value.is_array()) {
        return ReadColorChannels(reader, out);
    }
    // A string that FromHex rejects falls through to the same message as a value of the wrong
    // type.
    if (value.is_string()) {
        if (std::optional<Color> color = Color::FromHex(value.get<std::string>())) {
            out = *color;
            return true;
        }
    }
    reader.Expected(kColorNotation);
    return false;
}

bool ContentValue<LayerMask>::Read(const JsonReader& reader, LayerMask& out) {
    const nlohmann::json& value = reader.Value();
    if (value.is_array()) {
        return ReadLayerNames(reader, out);
    }
    // The range is checked in the wider type before narrowing: 4294967295 is accepted, while -1
    // and 4294967296 are refused.
    if (value.is_number_integer() && value.get<long long>() >= 0 &&
        value.get<long long>() <= std::numeric_limits<std::uint32_t>::max()) {
        out.Bits = value.get<std::uint32_t>();
        return true;
    }
    reader.Expected("an array of layer names or an integer");
    return false;
}

bool ContentValue<TemplateRef>::Read(const JsonReader& reader, TemplateRef& out) {
    std::string path;
    if (!ReadContentPath(reader, path)) {
        return false;
    }
    if (!path.empty() && !path.ends_with(".json")) {
        reader.Error(
            fmt::format("a template path ends in .json, got {}", JsonReader::Describe(reader.Value())));
        return false;
    }
    // An empty path means no template, so it is not looked up.
    if (const ReferenceChecker* references = reader.Context().References;
        references != nullptr && !path.empty() && !references->TemplateExists(path)) {
        reader.Error(fmt::format("no template \"{}\"", path));
    }
    out.Path = std::move(path);
    return true;
}

bool ContentValue<SpriteRef>::Read(const JsonReader& reader, SpriteRef& out) {
    if (!ReadContentPath(reader, out.Path)) {
        return false;
    }
    if (const ReferenceChecker* references = reader.Context().References;
        references != nullptr && !out.Path.empty() && !references->SpriteExists(out.Path)) {
        // The path names a sprite without its extension: for "ui/star" the message expects
        // "ui/star.json".
        reader.Error(fmt::format("no sprite \"{}\" (expected {}.json)", out.Path, out.Path));
    }
    return true;
}

// Null counts as an empty path and succeeds. On failure out is left as it was, which lets the
// sprite reader pass its own Path directly.
bool ReadContentPath(const JsonReader& reader, std::string& out) {
    const nlohmann::json& value = reader.Value();
    if (value.is_null()) {
        out.clear();
        return true;
    }
    if (!value.is_string()) {
        reader.Expected("a content path");
        return false;
    }
    std::string path = value.get<std::string>();
    if (!ContentPath::IsValid(path)) {
        reader.Error(fmt::format("not a content path: {}", JsonReader::Describe(value)));
        return false;
    }
    out = std::move(path);
    return true;
}

// Only words the problem; the comparison is the caller's. Values 1.5, 0 and 1 with unit "s" give
// "1.5 is outside 0 to 1 s".
std::string RangeProblem(double value, double least, double most, std::string_view unit) {
    return fmt::format("{:g} is outside {:g} to {:g} {}", value, least, most, unit);
}

}  // namespace engine
