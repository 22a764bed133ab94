#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Random.h"

namespace zm::test {

// Breaks a JSON text the way careless edits and hostile files do: numbers out of every range, paths
// that climb out of the content folder, values of the wrong kind, cut or repeated pieces, stray
// bytes. Each mutation is a pure function of the generator's state, so a seed repeats a run.
class ContentMutator {
public:
    explicit ContentMutator(engine::Random& random) : _random(random) {}

    // One mutation of `text`; `description` says which, for the report of a failing run.
    std::string Mutate(std::string_view text, std::string& description);

private:
    struct Token {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    std::string ReplaceNumber(std::string_view text, std::string& description);
    std::string ReplaceString(std::string_view text, std::string& description);
    std::string ReplaceValue(std::string_view text, std::string& description);
    std::string CutOrRepeat(std::string_view text, std::string& description);
    std::string InsertByte(std::string_view text, std::string& description);

    // A random number or string token of the text, if it has one.
    bool PickNumber(std::string_view text, Token& token);
    bool PickString(std::string_view text, Token& token);
    std::string_view Choose(std::initializer_list<std::string_view> choices);
    std::size_t Below(std::size_t bound);

    engine::Random& _random;
};

}  // namespace zm::test
