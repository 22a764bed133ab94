#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateCopy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/UICanvasPanel.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace Tarnwick {

// The screen root: one canvas on the interface camera holding every full-screen panel. The flow
// switches screens by naming a panel type; that panel is shown and every other one hidden, so at
// most one panel shows at a time. Panels are told apart by their exact run-time type: a panel
// derived from another panel's class counts as a type of its own.
class UIRootCanvas : public engine::Component {
public:
    struct PanelData {
        engine::Handle<UICanvasPanel> Panel;
    };

    UIRootCanvas() = default;
    UIRootCanvas(const UIRootCanvas& original, engine::TemplateCopy);

    // Once, when the flow is built: puts the canvas on `uiCamera`, initialises every panel below
    // (inactive ones too) in hierarchy order, then hides them all.
    void Init(IGlobalFlow& globalSM, const GameConfigs& gameConfigs, SaveBox& mainSB, engine::Camera* uiCamera);

    template <class T>
    void EnablePanel() {
        EnableOnly(typeid(T));
    }
    // Shows `panel` with the payload and hides every other panel.
    void EnablePanel(UICanvasPanel& panel, const PayloadData& payload);
    void DeactivatePanels();

    // The panel of exactly the type T; asking for a type no panel has is a programming error
    // (std::out_of_range).
    template <class T>
    T& GetPanel() const {
        return static_cast<T&>(PanelOfType(typeid(T)));
    }
    // The panel of exactly the type T, or null when the root has none (a test's root may lack a
    // screen). One look-up, whatever the number of panels.
    template <class T>
    T* FindPanel() const {
        return static_cast<T*>(FindPanelOfType(typeid(T)));
    }

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    const std::vector<PanelData>& Panels() const { return _uiPanels; }

protected:
    void OnDestroy() override;

private:
    void CollectPanels();
    void RegisterUiDump(engine::Engine& engine);
    void EnableOnly(const std::type_info& type);
    UICanvasPanel& PanelOfType(const std::type_info& type) const;
    UICanvasPanel* FindPanelOfType(const std::type_info& type) const;

    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::RectTransform> _rectTransform;
    std::vector<PanelData> _uiPanels;
    std::unordered_map<std::type_index, engine::Handle<UICanvasPanel>> _panelsMap;
    engine::Subscription _panelsDump;
    engine::Subscription _uiDump;
};

}  // namespace Tarnwick
