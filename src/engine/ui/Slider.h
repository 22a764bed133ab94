#pragma once

#include <array>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline constexpr std::array<EnumName<SliderDirection>, 4> kSliderDirectionNames{{
    {SliderDirection::LeftToRight, "LeftToRight"},
    {SliderDirection::RightToLeft, "RightToLeft"},
    {SliderDirection::BottomToTop, "BottomToTop"},
    {SliderDirection::TopToBottom, "TopToBottom"},
}};

constexpr EnumNameTable<SliderDirection> EnumNames(SliderDirection) {
    return {"SliderDirection", kSliderDirectionNames};
}

// A value between a minimum and a maximum, shown by stretching the fill rectangle's anchors over
// that share of its parent (a health bar) and by moving the handle there. The value is clamped
// (and rounded, with wholeNumbers) whenever it is set.
class Slider : public Component {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    static void DeclareFields(FieldList<Slider>& fields);

    float Value() const { return _value; }
    void SetValue(float value);
    // 0 at the minimum, 1 at the maximum; 0 when the two are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void VisitReferences(ReferenceVisitor& visitor) override;

protected:
    void Awake() override { SetValue(_value); }

private:
    void UpdateVisuals();

    float _value = 1.0f;
};

}  // namespace engine
