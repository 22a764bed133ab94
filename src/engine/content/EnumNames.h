#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumName {
    E Value;
    std::string_view Name;
};

// The names of an enumeration's values, kept next to the enumeration by a function found by
// argument-dependent lookup:
//     constexpr engine::EnumNameTable<WeaponType> EnumNames(WeaponType) { return {"WeaponType", kNames}; }
// Content reads such enumerations by name or by number, and messages show the names.
template <class E>
struct EnumNameTable {
    std::string_view TypeName;
    std::span<const EnumName<E>> Entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumNames(value) } -> std::convertible_to<EnumNameTable<E>>;
};

template <NamedEnum E>
constexpr EnumNameTable<E> NameTableOf() {
    return EnumNames(E{});
}

// The value's name, or an empty view for a number outside the table.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (const EnumName<E>& entry : NameTableOf<E>().Entries) {
        if (entry.Value == value) {
            return entry.Name;
        }
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> FromName(std::string_view name) {
    for (const EnumName<E>& entry : NameTableOf<E>().Entries) {
        if (entry.Name == name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

// Only numbers that the table names are values: a stored 42 is not a weapon.
template <NamedEnum E>
constexpr std::optional<E> FromNumber(long long number) {
    for (const EnumName<E>& entry : NameTableOf<E>().Entries) {
        if (static_cast<long long>(entry.Value) == number) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
