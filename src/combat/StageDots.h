#pragma once

#include <vector>

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateCopy.h"

namespace Tarnwick {

class LevelDesignController;

// The level's progress on the fight screen: one dot per stage in a row, the stages cleared filled,
// the one under way ringed and larger, those ahead dim. A level with more stages than authored dots
// shows none rather than a false count.
class StageDots : public engine::Component {
public:
    struct Progress {
        int count = 0;
        // The stage under way, from 0.
        int current = 0;
        int cleared = 0;
        bool operator==(const Progress&) const = default;
    };

    StageDots() = default;
    StageDots(const StageDots& original, engine::TemplateCopy);
    static void DeclareFields(engine::FieldList<StageDots>& fields);

    // The stages before the current one are cleared, and the current one too once its zombies are
    // all dead.
    static Progress Of(const LevelDesignController* level);
    void Show(const Progress& progress);
    const Progress& Shown() const { return _shown; }
    // How many dots are drawn: the stage count, or 0 when there are more stages than dots.
    int DotsShown() const { return DotsFor(_shown); }
    int DotsFor(const Progress& progress) const;

private:
    void Lay(const Progress& progress);

    // --- authored ---
    std::vector<engine::Handle<engine::Node>> _dots;
    engine::Handle<engine::Node> _line;
    engine::Handle<engine::Node> _currentRing;
    // Canvas units between two dots' centres, and the dots' sizes.
    float _spacing = 90.0f;
    float _dotSize = 44.0f;
    float _currentSize = 60.0f;
    float _ringSize = 84.0f;
    engine::Color _clearedColor{1.0f, 0.8f, 0.25f, 1.0f};
    engine::Color _currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _aheadColor{1.0f, 1.0f, 1.0f, 0.35f};

    Progress _shown;
    bool _laid = false;
};

}  // namespace Tarnwick
