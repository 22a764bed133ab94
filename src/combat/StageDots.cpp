/*
 * Turns the level's state into a small progress value and lays a centred row of dots from it. Of
 * computes the value without touching the screen, Show compares it with the last one laid, and Lay
 * moves, resizes and recolours the nodes only when it differs. Lay takes its count from _shown
 * through DotsShown, so Show must store the new value before calling it.
 */
#include "combat/StageDots.h"

#include <algorithm>

#include "combat/LevelDesignController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick {

namespace {

void SetColor(engine::Node& node, const engine::Color& color) {
    if (auto* image = node.GetComponent<engine::Image>()) {
        image->color = color;
    }
}

void SetRect(engine::Node& node, glm::vec2 position, glm::vec2 size) {
    if (auto* rect = node.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
    }
}

}  // namespace

// Only the declared fields are copied: _shown and _laid keep their defaults, so the copy's first
// Show lays its own nodes.
StageDots::StageDots(const StageDots& original, engine::TemplateCopy) : Component(original) {
    engine::FieldsOf<StageDots>().Copy(original, *this);
}

void StageDots::DeclareFields(engine::FieldList<StageDots>& fields) {
    fields.Add("_dots", &StageDots::_dots).Required();
    fields.Add("_line", &StageDots::_line);
    fields.Add("_currentRing", &StageDots::_currentRing);
    fields.Add("_spacing", &StageDots::_spacing);
    fields.Add("_dotSize", &StageDots::_dotSize);
    fields.Add("_currentSize", &StageDots::_currentSize);
    fields.Add("_ringSize", &StageDots::_ringSize);
    fields.Add("_clearedColor", &StageDots::_clearedColor);
    fields.Add("_currentColor", &StageDots::_currentColor);
    fields.Add("_aheadColor", &StageDots::_aheadColor);
}

StageDots::Progress StageDots::Of(const LevelDesignController* level) {
    Progress progress;
    if (level == nullptr || level->Stages.empty()) {
        return progress;
    }
    progress.count = static_cast<int>(level->Stages.size());
    // The level's stage can lie outside the list, so it is held to a real index: with 5 stages, 7
    // becomes 4.
    progress.current = std::clamp(level->CurrentPlayerStage, 0, progress.count - 1);
    // At stage index 2, cleared is 2 while a zombie lives and 3 once none does.
    progress.cleared = progress.current + (level->AliveCount() == 0 ? 1 : 0);
    return progress;
}

int StageDots::DotsFor(const Progress& progress) const {
    return progress.count <= static_cast<int>(_dots.size()) ? progress.count : 0;
}

void StageDots::Show(const Progress& progress) {
    // _laid lets the first call through even when the progress equals the default _shown.
    if (_laid && progress == _shown) {
        return;
    }
    _shown = progress;
    _laid = true;
    Lay(progress);
}

void StageDots::Lay(const Progress& progress) {
    const int shown = DotsShown();
    // Centres the row on x = 0: five dots 90 apart run from -180 to 180.
    const float first = -0.5f * _spacing * static_cast<float>(std::max(shown - 1, 0));
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        engine::Node* dot = _dots[i].Get();
        if (dot == nullptr) {
            continue;
        }
        const int stage = static_cast<int>(i);
        dot->SetActive(stage < shown);
        if (stage >= shown) {
            continue;
        }
        // A current stage already cleared fails this test, so it gets the plain size and the
        // cleared colour.
        const bool current = stage == progress.current && stage >= progress.cleared;
        const float size = current ? _currentSize : _dotSize;
        SetRect(*dot, {first + _spacing * static_cast<float>(stage), 0.0f}, glm::vec2(size));
        SetColor(*dot, stage < progress.cleared ? _clearedColor : current ? _currentColor : _aheadColor);
        if (current && _currentRing) {
            SetRect(*_currentRing, {first + _spacing * static_cast<float>(stage), 0.0f},
                    glm::vec2(_ringSize));
        }
    }
    if (_currentRing) {
        _currentRing->SetActive(shown > 0 && progress.cleared <= progress.current);
    }
    if (_line) {
        _line->SetActive(shown > 1);
        if (auto* rect = _line->GetComponent<engine::RectTransform>()) {
            // The line joins the outer dots' centres, 360 long for five dots 90 apart, and keeps
            // its authored height.
            rect->SetSizeDelta({_spacing * static_cast<float>(std::max(shown - 1, 0)), rect->SizeDelta().y});
        }
    }
}

}  // namespace Tarnwick
