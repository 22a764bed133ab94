#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"

namespace Loom {

// How much the logger lets through. Forced calls pass every level but Normal's ban on verbose calls;
// only A::enabled silences them.
enum class Verbosity : std::int32_t {
    None = 0,               // forced calls only
    Verbose = 1,            // everything
    Normal = 2,             // everything but verbose calls
    ErrorsAndWarnings = 3,  // warnings and errors, other calls when forced
    Errors = 4,             // errors, other calls when forced
};

inline constexpr std::array<engine::EnumName<Verbosity>, 5> kVerbosityNames{{
    {Verbosity::None, "None"},
    {Verbosity::Verbose, "Verbose"},
    {Verbosity::Normal, "Normal"},
    {Verbosity::ErrorsAndWarnings, "ErrorsAndWarnings"},
    {Verbosity::Errors, "Errors"},
}};

constexpr engine::EnumNameTable<Verbosity> EnumNames(Verbosity) {
    return {"Verbosity", kVerbosityNames};
}

}  // namespace Loom
