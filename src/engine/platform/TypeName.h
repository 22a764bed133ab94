#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace engine {

namespace detail {

constexpr int NestingChange(char c) {
    switch (c) {
        case '<':
        case '(':
        case '[':
        case '{':
            return 1;
        case '>':
        case ')':
        case ']':
        case '}':
            return -1;
        default:
            return 0;
    }
}

// The template argument inside the compiler's function signature: GCC writes "[with T = ns::Game; ...]",
// Clang "[T = ns::Game]". The argument ends at the first ';' or unmatched closing bracket.
constexpr std::string_view TemplateArgument(std::string_view signature) {
    constexpr std::string_view kMarker = "T = ";
    const std::size_t start = signature.find(kMarker);
    if (start == std::string_view::npos) {
        return signature;
    }
    const std::string_view rest = signature.substr(start + kMarker.size());
    int depth = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        depth += NestingChange(rest[i]);
        if (depth < 0 || (depth == 0 && rest[i] == ';')) {
            return rest.substr(0, i);
        }
    }
    return rest;
}

// Drops the namespaces and enclosing scopes in front of the outermost name; qualifiers inside template
// arguments stay, so "ns::Box<ns::Game>" reads "Box<ns::Game>".
constexpr std::string_view WithoutQualifiers(std::string_view name) {
    std::size_t nameStart = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        depth += NestingChange(name[i]);
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') {
            nameStart = i + 2;
            ++i;
        }
    }
    return name.substr(nameStart);
}

template <class T>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

}  // namespace detail

// The name messages show for a type: its own name without namespaces, "Game" for Tarnwick::Game.
// C++ has no portable run-time type name, so it is read at compile time from the signature GCC and Clang
// give a function template; classes cannot override it (a static name member would be inherited by
// every derived class and silently name them all after the base).
template <class T>
constexpr std::string_view TypeName() {
    return detail::WithoutQualifiers(detail::TemplateArgument(detail::Signature<std::remove_cv_t<T>>()));
}

}  // namespace engine
