#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick {

// An adapter that receives currency spends.
class ICurrencyTracker {
public:
    virtual ~ICurrencyTracker() = default;

    virtual void Spent(std::string_view itemName, std::int32_t cost, std::string_view currency) = 0;
};

}  // namespace Tarnwick
