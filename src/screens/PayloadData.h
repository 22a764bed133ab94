#pragma once

namespace Tarnwick {

// What a screen switch hands to the panel it shows.
struct PayloadData {
    explicit PayloadData(bool isShowAnimation) : IsShowAnimation(isShowAnimation) {}

    bool IsShowAnimation;
};

}  // namespace Tarnwick
