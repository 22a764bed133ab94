/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and the handle.
 * Awake and SetNormalizedValue both go through SetValue, which stores the value and then refreshes
 * the visuals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalars.h"
#include "engine/scene/ReferenceVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::DeclareFields(FieldList<Slider>& fields) {
    fields.Add("fillRect", &Slider::fillRect);
    fields.Add("handleRect", &Slider::handleRect);
    fields.Add("direction", &Slider::direction);
    fields.Add("minValue", &Slider::minValue);
    fields.Add("maxValue", &Slider::maxValue);
    fields.Add("wholeNumbers", &Slider::wholeNumbers);
    // Bound straight to the member, bypassing SetValue; Awake applies the clamping and rounding.
    fields.Add("value", &Slider::_value);
}

void Slider::VisitReferences(ReferenceVisitor& visitor) {
    visitor.Visit(fillRect);
    visitor.Visit(handleRect);
}

void Slider::SetValue(float value) {
    // The bounds may be given in descending order, but std::clamp requires low not to exceed high.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) {
        value = std::round(value);
    }
    _value = value;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return Scalars::InverseLerp(minValue, maxValue, _value);
}

// With wholeNumbers the share read back can differ: 0.26 of 0 to 10 is 2.6, stored as 3, which
// reads as 0.3.
void Slider::SetNormalizedValue(float share) {
    SetValue(Scalars::Lerp(minValue, maxValue, share));
}

void Slider::UpdateVisuals() {
    const float share = NormalizedValue();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        if (reversed) {
            // At a share of 0.25 the fill spans 0.75 to 1, growing from the far end.
            min[axis] = 1.0f - share;
        } else {
            max[axis] = share;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        // Equal anchors pin the handle along the axis, while across it the handle still stretches
        // with its parent.
        min[axis] = max[axis] = reversed ? 1.0f - share : share;
        handle->SetAnchors(min, max);
    }
}

}  // namespace engine
