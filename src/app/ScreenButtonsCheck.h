#pragma once

#include "engine/content/ContentReport.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateLibrary.h"

namespace app {

// Every button of the screens stands where a finger can reach it: laid out in the screen root's
// reference size, its centre lies on the canvas. A button pushed off the canvas (an anchored
// position of -1e9, say) reads well and leaves the player on a screen with no way on.
class ScreenButtonsCheck {
public:
    // The screen root is the boot scene's Game's `_uiRootCanvas` template.
    static void Check(const engine::SceneFile& boot, engine::TemplateLibrary& templates, engine::ContentReport& report);
};

}  // namespace app
