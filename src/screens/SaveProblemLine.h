#pragma once

#include "engine/content/FieldList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {
class Node;
}  // namespace engine

namespace Tarnwick {

// Tells the player that the game could not save (a full disk, a save file that refuses the write):
// a short line over whatever screen shows, for `seconds` of real time after the first failed save,
// and not again until a save has gone through. The log names each failure; the player hears of it
// once. It sits on the root of its own overlay canvas, which stays active; the line is a child.
class SaveProblemLine : public engine::Component {
public:
    SaveProblemLine() = default;
    SaveProblemLine(const SaveProblemLine& original, engine::TemplateCopy);

    static void DeclareFields(engine::FieldList<SaveProblemLine>& fields);

    bool IsShown() const;
    // How many times the line came up in this run.
    int TimesSaid() const { return _timesSaid; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnSaveFailed();

    engine::Handle<engine::Node> _line;
    float seconds = 4.0f;
    float _remaining = 0.0f;
    bool _saidSinceLastSave = false;
    int _timesSaid = 0;
    engine::Subscription _failed;
    engine::Subscription _committed;
    engine::Subscription _dump;
};

}  // namespace Tarnwick
