#pragma once

#include <string>
#include <string_view>

namespace engine {

// Log text carries console markup such as "<color=#6b854a>" and "<b>". A tag is anything from a '<' to
// the next '>' (the pattern <[^>]*>), so a '<' that no '>' follows is plain text, and so is
// everything after it. Every consumer of log text cuts tags by this one rule so that a file, a
// terminal and the logger's own stripping agree on what was text.
class RichText {
public:
    static std::string StripTags(std::string_view text);
    // The same without a new string: the logger strips its reused builder before copying it out.
    static void StripTagsInPlace(std::string& text);

    // Walks the text in order: onText(run) for each stretch of plain text (never empty) and
    // onTag(inner) for each tag, given without its brackets ("color=#666666", "/b").
    template <class OnText, class OnTag>
    static void Visit(std::string_view text, OnText&& onText, OnTag&& onTag);
};

template <class OnText, class OnTag>
void RichText::Visit(std::string_view text, OnText&& onText, OnTag&& onTag) {
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('<', position);
        // A '<' that no '>' follows is text, and so is everything after it.
        const std::size_t close = open == std::string_view::npos ? open : text.find('>', open + 1);
        if (close == std::string_view::npos) {
            onText(text.substr(position));
            return;
        }
        if (open > position) {
            onText(text.substr(position, open - position));
        }
        onTag(text.substr(open + 1, close - open - 1));
        position = close + 1;
    }
}

}  // namespace engine
