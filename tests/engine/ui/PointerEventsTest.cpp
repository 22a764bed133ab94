// The UI's pointer events as a finger gives them: what is hit, what each element hears, and when.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The input events of the next frame, applied as a backend does.
class QueuedInput : public InputBackend {
public:
    void Poll(Input& input) override {
        for (const InputEvent& event : next) {
            input.Apply(event);
        }
        next.clear();
    }
    std::vector<InputEvent> next;
};

InputEvent Down(float x, float y) {
    return {InputEvent::Type::PointerDown, {x, y}};
}
InputEvent Move(float x, float y) {
    return {InputEvent::Type::PointerMove, {x, y}};
}
InputEvent Up(float x, float y) {
    return {InputEvent::Type::PointerUp, {x, y}};
}

// Tells, during the per-frame work of a release frame, which cell the finger was over as the
// board tracks it: the last cell entered, until it is exited.
class ReleaseProbe : public Component {
public:
    std::function<void()> onRelease;

protected:
    void Update() override {
        if (GetEngine()->GetInput().GetPointerUp() && onRelease) {
            onRelease();
        }
    }
};

// UI on a 540 x 960 screen whose canvases are 540 x 960 units, so canvas units are pixels; it
// logs what the elements it listens to hear, frame by frame.
class UiScreen {
public:
    UiScreen() {
        engine.GetInput().SetScreenSize({540, 960});
        engine.SetInputBackend(&input);
    }
    virtual ~UiScreen() = default;

    Canvas& AddCanvas(const std::string& name, std::int32_t sortingOrder = 0, Camera* camera = nullptr) {
        Canvas& canvas = scene.CreateNode(name).AddComponent<Canvas>();
        canvas.referenceResolution = {540.0f, 960.0f};
        canvas.sortingOrder = sortingOrder;
        canvas.SetWorldCamera(camera);
        return canvas;
    }

    // A picture taking the pointer, its bottom-left corner at `corner` from its parent's.
    static Node& AddElement(Node& parent, const std::string& name, glm::vec2 corner,
                            glm::vec2 size = {100.0f, 100.0f}) {
        Node& node = parent.CreateChild(name);
        RectTransform& rect = node.AddComponent<RectTransform>();
        rect.pivot = glm::vec2(0.0f);
        rect.sizeDelta = size;
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetAnchoredPosition(corner);
        node.AddComponent<Image>();
        return node;
    }

    // A node without a picture, stretched over its parent.
    static Node& AddGroup(Node& parent, const std::string& name) {
        Node& node = parent.CreateChild(name);
        RectTransform& rect = node.AddComponent<RectTransform>();
        rect.sizeDelta = glm::vec2(0.0f);
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        return node;
    }

    Node& Find(const std::string& name) {
        for (const auto& root : scene.Roots()) {
            if (Node* found = root->FindInChildren(name, true)) {
                return *found;
            }
        }
        throw std::runtime_error("no node " + name);
    }

    // Logs every pointer event the element hears, and tracks the last element entered until it is
    // exited (what the board knows of the finger).
    void Listen(Node& node) {
        PointerEvents& events = PointerEvents::Of(node);
        const std::string name = node.Name();
        events.onDown.Subscribe([this, name](const PointerEventData&) { Log("down " + name); });
        events.onUp.Subscribe([this, name](const PointerEventData&) { Log("up " + name); });
        events.onClick.Subscribe([this, name](const PointerEventData&) { Log("click " + name); });
        events.onEnter.Subscribe([this, name](const PointerEventData&) {
            Log("enter " + name);
            over = name;
        });
        events.onExit.Subscribe([this, name](const PointerEventData&) {
            Log("exit " + name);
            if (over == name) {
                over.clear();
            }
        });
    }

    void Log(const std::string& entry) { _frameLog.push_back(entry); }

    // Runs a frame per entry and gives what was heard, frames separated by " / ".
    std::string Run(const std::vector<std::vector<InputEvent>>& frames) {
        std::string heard;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            input.next = frames[i];
            _frameLog.clear();
            engine.RunFrame(1.0f / 60.0f);
            heard += i == 0 ? "" : " / ";
            for (std::size_t e = 0; e < _frameLog.size(); ++e) {
                heard += (e == 0 ? "" : ", ") + _frameLog[e];
            }
        }
        return heard;
    }

    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("UI", 1);
    QueuedInput input;
    std::string over;

private:
    std::vector<std::string> _frameLog;
};

// The merge screen in miniature, in pixels: cells A (0..100, 0..100) and B (200..300, 0..100), A
// holding an icon that takes no events itself; a button at (0, 300) with a label that takes no
// pointer; two elements stacked at (0, 600); a glass over B that lets the pointer through; a
// locked button over an element at (300, 300); a popup canvas created first but sorted above,
// over an element at (400, 600); and, inactive until a case wants them, a blocker over the whole
// screen and a floating element over B. A probe logs, in the per-frame work of a release frame,
// which element the finger was last over.
class MergeScreen : public UiScreen {
public:
    MergeScreen() {
        Node& popup = AddCanvas("Popup", 5).GetNode();
        Node& root = AddCanvas("Screen").GetNode();
        Node& board = AddGroup(root, "Board");
        AddElement(AddElement(board, "A", {0, 0}), "Icon", {0, 0});
        AddElement(board, "B", {200, 0});
        button = &AddElement(root, "Button", {0, 300}).AddComponent<Button>();
        AddElement(button->GetNode(), "Label", {0, 0}).GetComponent<Image>()->raycastTarget = false;
        AddElement(root, "Under", {0, 600});
        AddElement(root, "Over", {0, 600});
        AddElement(root, "Glass", {200, 0}).AddComponent<CanvasGroup>().blocksRaycasts = false;
        AddElement(root, "Back", {300, 300});
        Node& locked = AddGroup(root, "Locked");
        locked.AddComponent<CanvasGroup>().interactable = false;
        Button& lockedButton = AddElement(locked, "LockedButton", {300, 300}).AddComponent<Button>();
        AddElement(root, "Behind", {400, 600});
        AddElement(popup, "PopupPanel", {400, 600});
        blocker = &AddElement(root, "Blocker", {0, 0}, {540, 960});
        blocker->GetComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
        blocker->SetActive(false);
        floating = &AddElement(root, "Floating", {200, 0});
        floating->SetActive(false);

        for (const char* name : {"A", "B", "Under", "Over", "Glass", "Back", "Behind", "PopupPanel", "Floating"}) {
            Listen(Find(name));
        }
        button->onClick.Subscribe([this] { Log("Button clicked"); });
        lockedButton.onClick.Subscribe([this] { Log("LockedButton clicked"); });
        root.AddComponent<ReleaseProbe>().onRelease = [this] {
            Log("released over " + (over.empty() ? std::string("nothing") : over));
        };
    }

    Node* blocker = nullptr;
    Node* floating = nullptr;
    Button* button = nullptr;
};

TEST(PointerEventsTest, EventsFollowTheFingerAsTouchGivesThem) {
    struct Case {
        const char* what;
        std::function<void(MergeScreen&)> setUp;
        std::vector<std::vector<InputEvent>> frames;
        const char* heard;
    };
    const auto asBuilt = [](MergeScreen&) {};
    const Case cases[] = {
        {"a tap on the icon is its cell's: events bubble up to the nearest listener", asBuilt,
         {{Down(50, 50)}, {Up(50, 50)}},
         "enter A, down A / up A, click A, released over A, exit A"},
        {"the topmost target wins", asBuilt, {{Down(50, 650)}, {Up(50, 650)}},
         "enter Over, down Over / up Over, click Over, released over Over, exit Over"},
        {"a canvas sorted higher is above one created later", asBuilt, {{Down(450, 650)}, {Up(450, 650)}},
         "enter PopupPanel, down PopupPanel / up PopupPanel, click PopupPanel, released over PopupPanel, "
         "exit PopupPanel"},
        {"inactive elements are passed over", [](MergeScreen& s) { s.Find("Over").SetActive(false); },
         {{Down(50, 650)}, {Up(50, 650)}},
         "enter Under, down Under / up Under, click Under, released over Under, exit Under"},
        {"a blocker swallows the press", [](MergeScreen& s) { s.blocker->SetActive(true); },
         {{Down(50, 50)}, {Up(50, 50)}, {Down(50, 350), Up(50, 350)}},
         " / released over nothing / released over nothing"},
        {"a group that does not block raycasts lets the press through", asBuilt,
         {{Down(250, 50)}, {Up(250, 50)}}, "enter B, down B / up B, click B, released over B, exit B"},
        {"a floating element takes the press", [](MergeScreen& s) { s.floating->SetActive(true); },
         {{Down(250, 50)}, {Up(250, 50)}},
         "enter Floating, down Floating / up Floating, click Floating, released over Floating, exit Floating"},
        {"the dragged element is left out, so the cell beneath it gets the events",
         [](MergeScreen& s) {
             s.floating->SetActive(true);
             s.engine.UiEvents().SetDraggedElement(s.floating);
         },
         {{Down(250, 50)}, {Up(250, 50)}}, "enter B, down B / up B, click B, released over B, exit B"},
        {"a button clicks on a tap within one frame", asBuilt, {{Down(50, 350), Up(50, 350)}},
         "Button clicked, released over nothing"},
        {"a button that is not interactable does not click",
         [](MergeScreen& s) { s.button->interactable = false; }, {{Down(50, 350)}, {Up(50, 350)}},
         " / released over nothing"},
        {"a locked group's button takes the hit from what is behind it but does not click", asBuilt,
         {{Down(350, 350)}, {Up(350, 350)}}, " / released over nothing"},
        {"down and up on different elements is no click", asBuilt, {{Down(50, 50)}, {Up(250, 50)}},
         "enter A, down A / exit A, enter B, up A, released over B, exit B"},
        {"a press dragged from A over B to empty space", asBuilt,
         {{Down(50, 50)}, {Move(250, 50)}, {Move(150, 50)}, {Up(150, 50)}},
         "enter A, down A / exit A, enter B / exit B / up A, released over nothing"},
        {"moving onto the drop target and releasing in one frame: it is still entered in that frame's work",
         asBuilt, {{Down(50, 50)}, {Move(250, 50), Up(250, 50)}},
         "enter A, down A / exit A, enter B, up A, released over B, exit B"},
        {"a release and a new press in one frame: the release's exit comes before the new enter", asBuilt,
         {{Down(50, 50)}, {Up(50, 50), Down(50, 50)}, {Up(50, 50)}},
         "enter A, down A / up A, click A, exit A, enter A, down A, released over A / up A, click A, "
         "released over A, exit A"},
    };
    for (const Case& c : cases) {
        MergeScreen screen;
        c.setUp(screen);
        EXPECT_EQ(screen.Run(c.frames), c.heard) << c.what;
    }
}

}  // namespace
}  // namespace engine
