/*
 * Turns a JSON array of keys into an AnimationCurve in two passes. The first reads and checks the
 * keys in order and notes which came without tangents; the second fills those in, and has to wait
 * because a key's slope depends on the key after it. The target is assigned last, so a bad key
 * leaves it as it was.
 */
#include "engine/content/CurveValue.h"

#include <vector>

namespace engine {

namespace {

bool AllNumbers(const nlohmann::json& key) {
    for (const auto& number : key) {
        if (!number.is_number()) {
            return false;
        }
    }
    return true;
}

// The slope through the neighbours of key i; one-sided at the ends, flat for a lone key.
float NeighbourSlope(const std::vector<Keyframe>& keys, std::size_t i) {
    // At either end the key stands in for its missing neighbour. Keys (0, 0), (1, 2), (3, 3) get
    // slopes 2, 1 and 0.5.
    const std::size_t before = i == 0 ? i : i - 1;
    const std::size_t after = i + 1 == keys.size() ? i : i + 1;
    const float span = keys[after].time - keys[before].time;
    return span > 0.0f ? (keys[after].value - keys[before].value) / span : 0.0f;
}

}  // namespace

bool ContentValue<AnimationCurve>::Read(const JsonReader& reader, AnimationCurve& out) {
    const nlohmann::json& value = reader.Value();
    if (!value.is_array()) {
        reader.Expected("an array of curve keys");
        return false;
    }
    std::vector<Keyframe> keys;
    std::vector<bool> needsTangents;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& key = value[i];
        const JsonReader element = reader.Element(i);
        if (!key.is_array() || (key.size() != 2 && key.size() != 4) || !AllNumbers(key)) {
            element.Expected("[time, value] or [time, value, inTangent, outTangent]");
            return false;
        }
        Keyframe frame;
        float* const fields[] = {&frame.time, &frame.value, &frame.inTangent, &frame.outTangent};
        for (std::size_t k = 0; k < key.size(); ++k) {
            if (!element.Element(k).ReadFloat(*fields[k])) {
                return false;
            }
        }
        // Equal times are refused as well, which leaves NeighbourSlope a zero span only for a lone
        // key.
        if (!keys.empty() && frame.time <= keys.back().time) {
            element.Error("keys must be in increasing time order");
            return false;
        }
        keys.push_back(frame);
        needsTangents.push_back(key.size() == 2);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (needsTangents[i]) {
            keys[i].inTangent = keys[i].outTangent = NeighbourSlope(keys, i);
        }
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

}  // namespace engine
