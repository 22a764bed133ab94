#include "engine/platform/RichText.h"

namespace engine {

std::string RichText::StripTags(std::string_view text) {
    std::string result(text);
    StripTagsInPlace(result);
    return result;
}

void RichText::StripTagsInPlace(std::string& text) {
    // One pass instead of a search per tag: log lines are short and dense with tags, so repeated
    // searches cost more than the scan. A '<' opens a tag exactly when some '>' comes after it.
    const std::size_t lastClose = text.rfind('>');
    if (lastClose == std::string::npos) {
        return;
    }
    std::size_t kept = 0;
    bool isInTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInTag) {
            isInTag = c != '>';
        } else if (c == '<' && i < lastClose) {
            isInTag = true;
        } else {
            text[kept++] = c;
        }
    }
    text.resize(kept);
}

}  // namespace engine
