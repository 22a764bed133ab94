#pragma once

namespace Tarnwick {

// Analytics back-ends; 1 to 5 are back-ends this game has no adapter for.
enum class AdapterId {
    Undefined = 0,
    PublisherSdk = 6,
};

}  // namespace Tarnwick
