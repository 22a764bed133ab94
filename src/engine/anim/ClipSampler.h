#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/BonePose.h"

namespace engine {

class AnimatorSkeleton;
class IAnimationEventReceiver;

// A clip bound to an animator's skeleton: its curves point at bone indices, so sampling looks
// nothing up.
class ClipSampler {
public:
    ClipSampler(const AnimationClip& clip, const AnimatorSkeleton& skeleton);

    const AnimationClip& Clip() const { return *_clip; }
    float Length() const { return _clip->length; }

    // The pose at `phase` (clip plays, 1 = the whole clip once): a looping clip wraps, another one
    // holds its last pose. Bones the clip does not move take their rest pose.
    void Sample(float phase, const BonePoses& rest, BonePoses& out) const;
    // Raises every event whose time passes in (from, to] of phase, once per play of the clip it
    // falls in; `fromStart` includes the phase `from` itself (the first step of a play).
    void RaiseEvents(float from, float to, bool fromStart, IAnimationEventReceiver& receiver) const;

private:
    struct Track {
        int bone;
        const AnimationClip::Bone* curves;
    };
    float ClipTime(float phase) const;

    const AnimationClip* _clip;
    std::vector<Track> _tracks;
};

}  // namespace engine
