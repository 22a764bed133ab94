#pragma once

#include <cstddef>
#include <iterator>
#include <memory>

#include "data/GameData.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayerNames.h"
#include "engine/content/RuntimeContent.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/scene/Node.h"

namespace zm::bench {

// The shipped zombie templates (their model, hit zones and controller), and any other template or
// level root a benchmark asks for, read once per benchmark program from the content of the source
// tree it was built from. Missing or broken content stops the program with a message and status 1,
// so no benchmark times an empty scene.
class ZombieContent {
public:
    static ZombieContent& Get();

    const engine::Node& Zombie(std::size_t index) const { return *_zombies[index % std::size(_zombies)]; }
    // The template at `path` (e.g. "templates/PlayerCharacter.json").
    const engine::Node& Template(const char* path);
    // A fresh copy of the root named `rootName` of the scene file `level`, as the file has it.
    std::unique_ptr<engine::Node> LevelRoot(const char* level, const char* rootName);
    // What an engine over `scenes` instantiates from at run time: a zombie wakes into one of its
    // kind's skins through it. It must outlive the engine's objects.
    std::unique_ptr<engine::RuntimeContent> RuntimeFor(engine::SceneManager& scenes) const;

private:
    ZombieContent();
    engine::LayerNames LoadLayers();

    engine::ContentRoot _root;
    engine::ContentReport _report;
    engine::LayerNames _layers;
    Tarnwick::GameData _data;
    engine::TemplateLibrary _templates;
    const engine::Node* _zombies[4] = {};
};

}  // namespace zm::bench
