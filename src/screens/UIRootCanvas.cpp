/*
 * Owns the set of full-screen panels and switches between them. Init collects the panels below
 * this node, initialises them, hides them all, and then applies the saved settings. The list
 * drives each switch, while the map answers lookups by exact type; CollectPanels fills both from
 * the same search, so they hold the same panels. Panels are held by handles that are checked
 * before use in later calls, since a panel may be gone by then.
 */
#include "screens/UIRootCanvas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDump.h"
#include "framework/log/A.h"
#include "screens/PlayerSettings.h"
#include "screens/VibrationController.h"

namespace Tarnwick {

namespace {
constexpr std::string_view kSender = "[UIRootCanvas]";
}  // namespace

// A copy is a root of its own: its panels are collected when it is initialised.
UIRootCanvas::UIRootCanvas(const UIRootCanvas& original, engine::TemplateCopy) : Component(original) {}

void UIRootCanvas::Init(IGlobalFlow& globalSM, const GameConfigs& gameConfigs, SaveBox& mainSB,
                        engine::Camera* uiCamera) {
    _canvas = GetNode().GetComponent<engine::Canvas>();
    _rectTransform = GetNode().GetComponent<engine::RectTransform>();
    if (_canvas) {
        _canvas->SetWorldCamera(uiCamera);
    } else {
        Loom::A::Error(fmt::format("The screen root \"{}\" has no Canvas", GetNode().Name()), kSender);
    }
    // Must come before the loop, which initialises only what was collected. The panels are then
    // hidden after their Init, so an override of Disable can count on LocalInit having run.
    CollectPanels();
    for (const PanelData& data : _uiPanels) {
        data.Panel->Init(globalSM, *this, gameConfigs, mainSB);
    }
    // No panel is exactly the base type, so this hides them all: the game starts on no screen.
    EnablePanel<UICanvasPanel>();

    if (engine::Engine* engine = GetEngine()) {
        VibrationController::SetHaptics(&engine->GetHaptics());
        PlayerSettings::Apply(mainSB);
        // The function runs when a dump is taken, so it reports the panels as they are at that
        // moment.
        _panelsDump = engine->DumpSections().Register("panels", [this] {
            nlohmann::ordered_json panels = nlohmann::ordered_json::object();
            for (const PanelData& data : _uiPanels) {
                if (data.Panel) {
                    panels[std::string(data.Panel->TypeName())] = data.Panel->IsShown();
                }
            }
            return panels;
        });
        RegisterUiDump(*engine);
    }
}

// What a player sees of the interface, for layout checks: every button and text on the screen.
void UIRootCanvas::RegisterUiDump(engine::Engine& engine) {
    // Captures the engine rather than this object, because the whole interface is described, not
    // just the panels under this root.
    _uiDump = engine.DumpSections().Register("ui", [&engine] {
        return engine::UiDump::Build(engine.Scenes(), engine.UiEvents(), engine.GetInput().ScreenSize());
    });
}

void UIRootCanvas::CollectPanels() {
    std::vector<UICanvasPanel*> found;
    GetNode().GetComponentsInChildren(found, true);
    // Both are emptied first, so a repeated Init does not report each panel as a duplicate of
    // itself.
    _uiPanels.clear();
    _panelsMap.clear();
    for (UICanvasPanel* panel : found) {
        // Dereferencing the pointer makes typeid give the panel's actual class, not the base. With
        // two LobbyPanels the second insertion fails, and that panel is neither initialised nor
        // switched by this root.
        const auto [place, added] = _panelsMap.emplace(std::type_index(typeid(*panel)), panel);
        if (!added) {
            // Only the first counts, so EnablePanel never shows two screens at once.
            Loom::A::Error(fmt::format("Two panels of type {}: \"{}\" and \"{}\"; the second is left out",
                                       panel->TypeName(), place->second->GetNode().Name(),
                                       panel->GetNode().Name()),
                           kSender);
            continue;
        }
        _uiPanels.push_back(PanelData{panel});
    }
}

void UIRootCanvas::EnableOnly(const std::type_info& type) {
    for (const PanelData& data : _uiPanels) {
        if (!data.Panel) {
            continue;
        }
        // Compares exact types, so asking for a base class does not match a panel derived from it.
        // A panel that is already showing gets Enable again, which lets it refresh its content.
        if (typeid(*data.Panel) == type) {
            data.Panel->Enable();
        } else {
            data.Panel->Disable();
        }
    }
}

void UIRootCanvas::EnablePanel(UICanvasPanel& panel, const PayloadData& payload) {
    for (const PanelData& data : _uiPanels) {
        if (!data.Panel) {
            continue;
        }
        // Matches the object itself rather than its type. If the given panel is not in the list,
        // the others are still hidden and none is shown.
        if (data.Panel.Get() == &panel) {
            data.Panel->EnableWithPayload(payload);
        } else {
            // Calls the virtual Disable instead of switching the node directly, so a panel can
            // release what it holds, as PausePanel does with the pause.
            data.Panel->Disable();
        }
    }
}

void UIRootCanvas::DeactivatePanels() {
    for (const PanelData& data : _uiPanels) {
        if (data.Panel) {
            data.Panel->Disable();
        }
    }
}

UICanvasPanel& UIRootCanvas::PanelOfType(const std::type_info& type) const {
    UICanvasPanel* panel = FindPanelOfType(type);
    // Reached both when no such type was collected and when its handle is now empty. Callers that
    // can do without the panel use FindPanelOfType, which returns null instead.
    if (panel == nullptr) {
        throw std::out_of_range(fmt::format("{} No panel of type {}", kSender, type.name()));
    }
    return *panel;
}

UICanvasPanel* UIRootCanvas::FindPanelOfType(const std::type_info& type) const {
    const auto found = _panelsMap.find(std::type_index(type));
    return found != _panelsMap.end() ? found->second.Get() : nullptr;
}

void UIRootCanvas::OnDestroy() {
    if (engine::Engine* engine = GetEngine()) {
        // Pairs with SetHaptics in Init: the controller is static and outlives this root, so it is
        // told to let go of this engine's haptics.
        VibrationController::ReleaseHaptics(&engine->GetHaptics());
    }
}

}  // namespace Tarnwick
