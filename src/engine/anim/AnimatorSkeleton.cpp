/*
 * Gathers the distinct bone names used by a graph's clips, resolves them to nodes below a root,
 * and later writes poses onto those nodes. Bind sets the bone order, and the indices from IndexOf,
 * the mask, the rest pose and the pose given to Write all follow it. Binding again can renumber
 * the bones, so anything that stored indices has to be rebuilt.
 */
#include "engine/anim/AnimatorSkeleton.h"

#include <algorithm>

#include "engine/anim/AnimatorGraph.h"

namespace engine {

namespace {

void ClipBoneNames(const AnimationClip* clip, std::vector<std::string>& names) {
    if (clip == nullptr) {
        return;
    }
    for (const AnimationClip::Bone& bone : clip->bones) {
        // Names stay unique and in order of first use, so two clips that share a bone give it one
        // index.
        if (std::find(names.begin(), names.end(), bone.name) == names.end()) {
            names.push_back(bone.name);
        }
    }
}

}  // namespace

void AnimatorSkeleton::Bind(Node& root, const AnimatorGraph& graph) {
    _names.clear();
    _bones.clear();
    _rest.clear();
    _missing.clear();
    std::vector<std::string> wanted;
    for (const AnimatorGraph::Layer& layer : graph.layers) {
        for (const AnimatorGraph::State& state : layer.states) {
            ClipBoneNames(state.clip.Get(), wanted);
            for (const AnimatorGraph::Motion& motion : state.blend) {
                ClipBoneNames(motion.clip.Get(), wanted);
            }
        }
    }
    for (const std::string& name : wanted) {
        Add(root, name);
    }
}

void AnimatorSkeleton::Add(Node& root, const std::string& name) {
    Node* bone = root.FindInChildren(name, /*includeInactive=*/true);
    if (bone == nullptr) {
        _missing.push_back(name);
        return;
    }
    _names.push_back(name);
    _bones.emplace_back(bone);
    // Names, bones and rest poses grow together so that one index fits all three, which is why a
    // missing name returns before any push. The rest pose is whatever local pose the node has at
    // this moment.
    _rest.push_back({bone->LocalRotation(), bone->LocalPosition()});
}

int AnimatorSkeleton::IndexOf(std::string_view name) const {
    const auto found = std::find(_names.begin(), _names.end(), name);
    return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

std::vector<char> AnimatorSkeleton::Mask(const std::vector<std::string>& roots) const {
    std::vector<char> mask(_bones.size(), roots.empty() ? 1 : 0);
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Node* bone = _bones[i].Get();
        // Climbs from the bone to the scene root until a name matches. With the root "Spine", a
        // bone Hand below Arm below Spine gets 1 at the third node. A listed name may belong to a
        // node that no clip moves.
        for (const Node* node = bone; node != nullptr && mask[i] == 0; node = node->Parent()) {
            mask[i] = std::find(roots.begin(), roots.end(), node->Name()) != roots.end() ? 1 : 0;
        }
    }
    return mask;
}

void AnimatorSkeleton::Write(const BonePoses& pose) const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (Node* bone = _bones[i].Get()) {
            bone->SetLocalPose(pose[i].position, pose[i].rotation);
        }
    }
}

}  // namespace engine
