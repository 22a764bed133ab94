/*
 * Answers requests made while the game runs with a result that holds either the value or a text
 * saying why there is none. Both Instantiate overloads look the template up first and go to the
 * scene manager only when it was found, so a failed request leaves the scene untouched. The static
 * helpers serve LoadSettings in the header: one rejects a name before a report or file is
 * involved, the other folds a report into one message.
 */
#include "engine/content/RuntimeContent.h"

#include <fmt/format.h>

#include "engine/content/ContentPath.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/scene/SceneManager.h"

namespace engine {

RuntimeContent::RuntimeContent(SceneManager& scenes, const TemplateLibrary& templates,
                               const RecordStore& records)
    : _scenes(scenes), _templates(templates), _records(records), _settings(records.Root()) {}

ContentResult<Node&> RuntimeContent::Instantiate(const TemplateRef& ref, Node* parent) const {
    std::string problem;
    const Node* original = FindTemplate(ref, problem);
    if (original == nullptr) {
        return ContentResult<Node&>::Failed(std::move(problem));
    }
    return ContentResult<Node&>::Of(_scenes.Instantiate(*original, parent));
}

ContentResult<Node&> RuntimeContent::Instantiate(const TemplateRef& ref, const glm::vec3& position,
                                                 const glm::quat& rotation, Node* parent) const {
    std::string problem;
    const Node* original = FindTemplate(ref, problem);
    if (original == nullptr) {
        return ContentResult<Node&>::Failed(std::move(problem));
    }
    return ContentResult<Node&>::Of(_scenes.Instantiate(*original, position, rotation, parent));
}

// Writes `problem` only when it returns null, so callers test the pointer and then move the text
// into their result.
const Node* RuntimeContent::FindTemplate(const TemplateRef& ref, std::string& problem) const {
    if (ref.IsEmpty()) {
        problem = "no template given";
        return nullptr;
    }
    // Only templates read and checked with the rest of the content: nothing is read mid-game.
    const Node* original = _templates.Find(ref.Path);
    if (original == nullptr) {
        problem = fmt::format("no template \"{}\" among the checked content", ref.Path);
    }
    return original;
}

std::string RuntimeContent::CheckSettingsName(std::string_view name) {
    // The name is judged by the content path it would become. An empty name is refused first,
    // whatever path it would give.
    if (name.empty() || !ContentPath::IsValid(ApplicationAssets::ContentPathOf(name))) {
        return fmt::format("\"{}\" is not the name of a settings asset", name);
    }
    return {};
}

std::string RuntimeContent::JoinLines(const ContentReport& report) {
    std::string joined;
    for (const std::string& line : report.Lines()) {
        // The separator goes before each line but the first: "a" and "b" become "a; b", and a
        // report without lines gives an empty text.
        joined += joined.empty() ? line : "; " + line;
    }
    return joined;
}

}  // namespace engine
