#pragma once

#include <glm/vec3.hpp>

#include "core/flow/LevelLoadingType.h"
#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "screens/UICanvasPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Tarnwick {

// What the victory and defeat screens share: the level number, the entry where the two halves
// slide in from above and below while the background fades in, and one button that covers the
// screen with the curtain and then loads a level. They differ only in the button and the level.
class ResultPanel : public UICanvasPanel {
public:
    static constexpr float kAnimationRate = 2.0f;

    ResultPanel() = default;
    ResultPanel(const ResultPanel& original, engine::TemplateCopy);

    // Shows the saved level number and replays the entry from wherever the halves stand now.
    void Enable() override;
    // The button's click: the haptic, then the curtain, then the level.
    void RestartButtonPressed();

    bool IsAnimating() const { return _animation.IsRunning(); }

protected:
    template <class TPanel>
    static void DeclareSharedFields(engine::FieldList<TPanel>& fields) {
        fields.Add("_top", &ResultPanel::_top).Required();
        fields.Add("_bottom", &ResultPanel::_bottom).Required();
        fields.Add("_movementCurve", &ResultPanel::_movementCurve);
        fields.Add("_alphaCurve", &ResultPanel::_alphaCurve);
        fields.Add("_bg", &ResultPanel::_bg).Required();
        fields.Add("_currentLevel", &ResultPanel::_currentLevel).Required();
    }

    void LocalInit() override;
    virtual engine::Button* PanelButton() const = 0;
    // The level the button loads.
    virtual LevelLoadingType NextLoading() const = 0;

private:
    engine::Routine EnableAnimation();
    void FadeBackground(float t) const;

    engine::Handle<engine::CanvasGroup> _top;
    engine::Handle<engine::CanvasGroup> _bottom;
    engine::AnimationCurve _movementCurve;
    engine::AnimationCurve _alphaCurve;
    engine::Handle<engine::Image> _bg;
    engine::Handle<engine::Text> _currentLevel;

    glm::vec3 _startTopPos{0.0f};
    glm::vec3 _startBottomPos{0.0f};
    engine::Color _defaultBGColor;
    engine::Subscription _click;
    engine::RoutineHandle _animation;
};

}  // namespace Tarnwick
