/*
 * Builds navigation meshes and keeps the results in memory, so that asking again with the same
 * geometry and settings returns the stored one. Build feeds both through Fingerprint and uses the
 * hash and byte count as the key.
 */
#include "app/CheckedNavMeshes.h"

#include <cstdint>
#include <cstring>
#include <map>

#include "engine/nav/NavMesh.h"

namespace app {
namespace {

// A few levels' worth: the shipped content has ten.
constexpr std::size_t kKept = 64;

class Fingerprint {
public:
    // Hashes raw bytes, so T should have no padding, whose contents could differ between equal
    // values.
    template <class T>
    void Add(const T* values, std::size_t count) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(values);
        for (std::size_t i = 0; i < count * sizeof(T); ++i) {
            _hash = (_hash ^ bytes[i]) * 1099511628211ULL;
        }
        _length += count * sizeof(T);
    }
    std::pair<std::uint64_t, std::uint64_t> Value() const { return {_hash, _length}; }

private:
    std::uint64_t _hash = 14695981039346656037ULL;
    std::uint64_t _length = 0;
};

}  // namespace

const engine::NavMeshBuildResult& CheckedNavMeshes::Build(const engine::NavGeometry& geometry,
                                                          const engine::NavMeshBuildSettings& settings) {
    static std::map<std::pair<std::uint64_t, std::uint64_t>, engine::NavMeshBuildResult> built;
    Fingerprint fingerprint;
    fingerprint.Add(geometry.Vertices().data(), geometry.Vertices().size());
    fingerprint.Add(geometry.Triangles().data(), geometry.Triangles().size());
    fingerprint.Add(geometry.Walkable().data(), geometry.Walkable().size());
    // A setting missing from this list would not tell two builds apart, so one that affects the
    // mesh must be added here.
    const float knobs[] = {settings.agentRadius,   settings.agentHeight, settings.agentMaxClimb,
                           settings.agentMaxSlope, settings.cellSize,    settings.cellHeight};
    fingerprint.Add(knobs, std::size(knobs));
    const auto key = fingerprint.Value();
    if (auto found = built.find(key); found != built.end()) {
        return found->second;
    }
    if (built.size() >= kKept) {
        // Clearing destroys the stored results, so references returned earlier end here; a plain
        // insert leaves them valid.
        built.clear();
    }
    return built.emplace(key, engine::NavMeshBuilder::Build(geometry, settings)).first->second;
}

}  // namespace app
