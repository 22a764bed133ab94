#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

#include "engine/content/ApplicationAssets.h"
#include "engine/content/ContentResult.h"
#include "engine/content/RecordStore.h"
#include "engine/content/TemplateRef.h"

namespace engine {

class Node;
class SceneManager;
class TemplateLibrary;

// The content game code reaches while the game runs, in one place: copies of templates by
// reference, settings assets by name, the tuning records. The program sets it up on the engine
// (Engine::SetContent) over what it read and checked before the game started, so only checked
// templates are ever copied. Requests that cannot be met come back as errors, never as a crash.
class RuntimeContent {
public:
    RuntimeContent(SceneManager& scenes, const TemplateLibrary& templates, const RecordStore& records);
    RuntimeContent(const RuntimeContent&) = delete;
    RuntimeContent& operator=(const RuntimeContent&) = delete;

    // A copy of the template under `parent` (keeping the template root's local pose), or as a root
    // of the active scene. It wakes up as it enters the scene.
    ContentResult<Node&> Instantiate(const TemplateRef& ref, Node* parent = nullptr) const;
    // The same, placed at a world pose before it wakes up.
    ContentResult<Node&> Instantiate(const TemplateRef& ref, const glm::vec3& position,
                                     const glm::quat& rotation, Node* parent = nullptr) const;

    // The settings asset NAME (the file settings/NAME.json), read now through the type's fields.
    template <DeclaresFields T>
    ContentResult<T> LoadSettings(std::string_view name) const {
        if (std::string problem = CheckSettingsName(name); !problem.empty()) {
            return ContentResult<T>::Failed(std::move(problem));
        }
        ContentReport report;
        std::optional<T> asset = _settings.Load<T>(name, report);
        if (report.HasErrors() || !asset) {
            return ContentResult<T>::Failed(JoinLines(report));
        }
        return ContentResult<T>::Of(std::move(*asset));
    }

    // Every tuning record, read before the game started (RecordStore::Find).
    const RecordStore& Records() const { return _records; }

private:
    const Node* FindTemplate(const TemplateRef& ref, std::string& problem) const;
    static std::string CheckSettingsName(std::string_view name);
    static std::string JoinLines(const ContentReport& report);

    SceneManager& _scenes;
    const TemplateLibrary& _templates;
    const RecordStore& _records;
    ApplicationAssets _settings;
};

}  // namespace engine
