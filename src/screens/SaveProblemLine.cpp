/*
 * Turns storage events into a timed message. A failed flush shows the line and starts a countdown
 * that Update runs down; a commit only rearms the message and does not hide a line still showing.
 * So the sequence fail, fail, commit, fail raises the line twice.
 */
#include "screens/SaveProblemLine.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"

namespace Tarnwick {

SaveProblemLine::SaveProblemLine(const SaveProblemLine& original, engine::TemplateCopy) : Component(original) {
    engine::FieldsOf<SaveProblemLine>().Copy(original, *this);
}

void SaveProblemLine::DeclareFields(engine::FieldList<SaveProblemLine>& fields) {
    fields.Add("_line", &SaveProblemLine::_line).Required();
    fields.Add("seconds", &SaveProblemLine::seconds).Range(0, 60, "seconds");
}

void SaveProblemLine::Awake() {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) {
        return;
    }
    if (engine::KeyValueStore* storage = engine->Storage()) {
        _failed = storage->FlushFailed().SubscribeScoped([this](const std::string&) { OnSaveFailed(); });
        _committed = storage->Committed().SubscribeScoped([this](int) { _saidSinceLastSave = false; });
    }
    _dump = engine->DumpSections().Register("saveProblem", [this] {
        return nlohmann::ordered_json{{"shown", IsShown()}, {"timesSaid", _timesSaid}};
    });
}

// Real time: a line the time scale hurried away would go unread.
void SaveProblemLine::Update() {
    // Only OnSaveFailed makes the countdown positive, and its subscription is made only when there
    // is an engine, which the code below relies on.
    if (_remaining <= 0.0f) {
        return;
    }
    _remaining -= GetEngine()->GetTime().UnscaledDeltaTime();
    // With 4 seconds set and frames of 0.5 seconds, the eighth frame reaches 0 and hides the line.
    if (_remaining <= 0.0f && _line) {
        _line->SetActive(false);
    }
}

void SaveProblemLine::OnSaveFailed() {
    // Without a line node the flag and the count stay as they are, since nothing was shown.
    if (_saidSinceLastSave || !_line) {
        return;
    }
    _saidSinceLastSave = true;
    ++_timesSaid;
    _remaining = seconds;
    _line->SetActive(true);
}

bool SaveProblemLine::IsShown() const {
    return _line && _line->ActiveSelf();
}

}  // namespace Tarnwick
