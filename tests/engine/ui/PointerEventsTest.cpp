// The UI's pointer events as a finger gives them: what is hit, what each element hears, and when.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/components/EngineComponents.h"
#include "engine/content/LayerNames.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/FakeDrawResources.h"
#include "engine/render/FrameBuilder.h"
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
        rect.SetPivot(glm::vec2(0.0f));
        rect.SetSizeDelta(size);
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetAnchoredPosition(corner);
        node.AddComponent<Image>();
        return node;
    }

    // A node without a picture, stretched over its parent.
    static Node& AddGroup(Node& parent, const std::string& name) {
        Node& node = parent.CreateChild(name);
        RectTransform& rect = node.AddComponent<RectTransform>();
        rect.SetSizeDelta(glm::vec2(0.0f));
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

        for (const char* name :
             {"A", "B", "Under", "Over", "Glass", "Back", "Behind", "PopupPanel", "Floating"}) {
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
        {"a tap on the icon is its cell's: events bubble up to the nearest listener",
         asBuilt,
         {{Down(50, 50)}, {Up(50, 50)}},
         "enter A, down A / up A, click A, released over A, exit A"},
        {"the topmost target wins",
         asBuilt,
         {{Down(50, 650)}, {Up(50, 650)}},
         "enter Over, down Over / up Over, click Over, released over Over, exit Over"},
        {"a canvas sorted higher is above one created later",
         asBuilt,
         {{Down(450, 650)}, {Up(450, 650)}},
         "enter PopupPanel, down PopupPanel / up PopupPanel, click PopupPanel, released over PopupPanel, "
         "exit PopupPanel"},
        {"inactive elements are passed over",
         [](MergeScreen& s) { s.Find("Over").SetActive(false); },
         {{Down(50, 650)}, {Up(50, 650)}},
         "enter Under, down Under / up Under, click Under, released over Under, exit Under"},
        {"a blocker swallows the press",
         [](MergeScreen& s) { s.blocker->SetActive(true); },
         {{Down(50, 50)}, {Up(50, 50)}, {Down(50, 350), Up(50, 350)}},
         " / released over nothing / released over nothing"},
        {"a group that does not block raycasts lets the press through",
         asBuilt,
         {{Down(250, 50)}, {Up(250, 50)}},
         "enter B, down B / up B, click B, released over B, exit B"},
        {"a floating element takes the press",
         [](MergeScreen& s) { s.floating->SetActive(true); },
         {{Down(250, 50)}, {Up(250, 50)}},
         "enter Floating, down Floating / up Floating, click Floating, released over Floating, exit "
         "Floating"},
        {"the dragged element is left out, so the cell beneath it gets the events",
         [](MergeScreen& s) {
             s.floating->SetActive(true);
             s.engine.UiEvents().SetDraggedElement(s.floating);
         },
         {{Down(250, 50)}, {Up(250, 50)}},
         "enter B, down B / up B, click B, released over B, exit B"},
        {"a button clicks on a tap within one frame",
         asBuilt,
         {{Down(50, 350), Up(50, 350)}},
         "Button clicked, released over nothing"},
        {"a button that is not interactable does not click",
         [](MergeScreen& s) { s.button->interactable = false; },
         {{Down(50, 350)}, {Up(50, 350)}},
         " / released over nothing"},
        {"a locked group's button takes the hit from what is behind it but does not click",
         asBuilt,
         {{Down(350, 350)}, {Up(350, 350)}},
         " / released over nothing"},
        {"down and up on different elements is no click",
         asBuilt,
         {{Down(50, 50)}, {Up(250, 50)}},
         "enter A, down A / exit A, enter B, up A, released over B, exit B"},
        {"a press dragged from A over B to empty space",
         asBuilt,
         {{Down(50, 50)}, {Move(250, 50)}, {Move(150, 50)}, {Up(150, 50)}},
         "enter A, down A / exit A, enter B / exit B / up A, released over nothing"},
        {"moving onto the drop target and releasing in one frame: it is still entered in that frame's work",
         asBuilt,
         {{Down(50, 50)}, {Move(250, 50), Up(250, 50)}},
         "enter A, down A / exit A, enter B, up A, released over B, exit B"},
        {"a release and a new press in one frame: the release's exit comes before the new enter",
         asBuilt,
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

// A play button authored as content, on a canvas in front of a turned camera.
const char* const kPanel = R"({"name": "Panel", "nodes": [
    {"name": "UICamera", "position": [1, 2, -3], "rotation": [10, 30, 0],
     "components": [{"type": "Camera", "fields": {"fieldOfView": 60}}]},
    {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"worldCamera": "UICamera",
        "planeDistance": 5, "referenceResolution": [1080, 1920]}}],
     "children": [
        {"name": "Play", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                "pivot": [0.5, 0], "sizeDelta": [400, 160], "anchoredPosition": [0, 200]}},
            {"type": "Image", "fields": {"color": "#40c040"}},
            {"type": "Button", "fields": {"targetGraphic": "Canvas/Play", "pressedColor": "#808080"}}],
         "children": [{"name": "Label", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Text", "fields": {"text": "PLAY"}}]}]},
        {"name": "Fader", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]}]})";

class AuthoredPanelTest : public ::testing::Test {
protected:
    AuthoredPanelTest() {
        EngineComponents::Register(registry);
        const ContentRoot root(".");
        SceneFile file =
            SceneLoader(root, registry, layers)
                .Build(nlohmann::json::parse(kPanel, nullptr, true, true), "scenes/Panel.json", report);
        for (auto& node : file.Roots) {
            screen.scene.AddRoot(std::move(node));
        }
        play = screen.Find("Play").GetComponent<Button>();
        play->onClick.Subscribe([this] { ++clicks; });
        screen.Run({{}});
    }

    ComponentRegistry registry;
    LayerNames layers{{"Default"}};
    ContentReport report;
    UiScreen screen;
    Button* play = nullptr;
    int clicks = 0;
};

TEST_F(AuthoredPanelTest, AButtonOnACameraCanvasClicksWhereItShowsAndTintsWhilePressed) {
    ASSERT_EQ(report.Lines(), std::vector<std::string>{});
    const ScreenRect shown = ScreenRect::Of(*play->GetNode().GetComponent<RectTransform>());
    ASSERT_TRUE(shown.visible);
    // 400 x 160 units of a 1080-unit-wide canvas on a 540-pixel screen, 200 units above the bottom.
    EXPECT_NEAR(shown.rect.width, 200.0f, 0.5f);
    EXPECT_NEAR(shown.rect.height, 80.0f, 0.5f);
    EXPECT_NEAR(shown.center.x, 270.0f, 0.5f);
    EXPECT_NEAR(shown.center.y, 140.0f, 0.5f);

    std::vector<Node*> under;
    screen.engine.UiEvents().ElementsAt(shown.center, under);
    ASSERT_EQ(under, std::vector<Node*>{&play->GetNode()});  // the label takes no pointer

    const Image& picture = *play->targetGraphic;
    screen.Run({{Down(shown.center.x, shown.center.y)}});
    EXPECT_EQ(picture.tint, play->pressedColor);
    EXPECT_EQ(clicks, 0);
    screen.Run({{Up(shown.center.x, shown.center.y)}});
    EXPECT_EQ(picture.tint, play->normalColor);
    EXPECT_EQ(clicks, 1);
    // Just outside it, nothing.
    screen.Run({{Down(shown.center.x, shown.rect.y - 2.0f)}, {Up(shown.center.x, shown.rect.y - 2.0f)}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(AuthoredPanelTest, AnElementIsVisibleOnlyWhereItIsDrawn) {
    struct Case {
        const char* what;
        std::function<void(UiScreen&)> change;
        bool visible;
    };
    const Case cases[] = {
        {"as authored", [](UiScreen&) {}, true},
        {"inactive", [](UiScreen& s) { s.Find("Play").SetActive(false); }, false},
        {"under a group faded out",
         [](UiScreen& s) {
             s.Find("Play").SetParent(&s.Find("Fader"));
             s.Find("Fader").GetComponent<CanvasGroup>()->alpha = 0.0f;
         },
         false},
        {"on a disabled canvas",
         [](UiScreen& s) { s.Find("Canvas").GetComponent<Canvas>()->SetEnabled(false); }, false},
        {"seen by a disabled camera",
         [](UiScreen& s) { s.Find("UICamera").GetComponent<Camera>()->SetEnabled(false); }, false},
    };
    RectTransform& rect = *play->GetNode().GetComponent<RectTransform>();
    for (const Case& c : cases) {
        c.change(screen);
        EXPECT_EQ(ScreenRect::Of(rect).visible, c.visible) << c.what;
        // Undone by hand: each case changes one thing.
        screen.Find("Play").SetActive(true);
        screen.Find("Fader").GetComponent<CanvasGroup>()->alpha = 1.0f;
        screen.Find("Canvas").GetComponent<Canvas>()->SetEnabled(true);
        screen.Find("UICamera").GetComponent<Camera>()->SetEnabled(true);
    }
}

// A cell, the icon in it and a cover drawn after the cell, all in one place: the icon is under the
// cover until its nested canvas lifts it, and then it is drawn, and takes the pointer, above it.
TEST(LiftedElementTest, ANestedCanvasThatSortsItselfDrawsAndTakesThePointerAtItsOwnOrder) {
    UiScreen screen;
    Node& root = screen.AddCanvas("Screen").GetNode();
    Node& cell = UiScreen::AddElement(root, "Cell", {0, 0});
    Node& icon = UiScreen::AddElement(cell, "Icon", {0, 0});
    Node& cover = UiScreen::AddElement(root, "Cover", {0, 0});
    cell.GetComponent<Image>()->color = {1.0f, 0.0f, 0.0f, 1.0f};
    icon.GetComponent<Image>()->color = {0.0f, 1.0f, 0.0f, 1.0f};
    cover.GetComponent<Image>()->color = {0.0f, 0.0f, 1.0f, 1.0f};
    Canvas& lift = icon.AddComponent<Canvas>();
    lift.sortingOrder = 100;
    screen.Run({{}});

    test::FakeDrawResources resources;
    FrameBuilder builder{{0.87f, 0.5f, 1.0f, 1.1f, 7.1f, 0.71f}, 1024};
    RenderFrame frame;
    auto drawn = [&] {
        builder.Build(screen.engine.Scenes(), {540, 960}, resources, frame);
        std::vector<std::uint32_t> colors;
        for (std::uint32_t quad = 0; quad < frame.overlayQuads.count; ++quad) {
            colors.push_back(frame.quads[(frame.overlayQuads.first + quad) * 4].color);
        }
        return colors;
    };
    auto topmost = [&] {
        std::vector<Node*> under;
        screen.engine.UiEvents().ElementsAt({50.0f, 50.0f}, under);
        return under.front()->Name();
    };
    const std::uint32_t red = 0xFF0000FFu;
    const std::uint32_t green = 0xFF00FF00u;
    const std::uint32_t blue = 0xFFFF0000u;

    EXPECT_EQ(drawn(), (std::vector<std::uint32_t>{red, green, blue}));
    EXPECT_EQ(topmost(), "Cover");
    lift.overrideSorting = true;
    lift.sortingOrder = 10000;
    EXPECT_EQ(drawn(), (std::vector<std::uint32_t>{red, blue, green}));
    EXPECT_EQ(topmost(), "Icon");
    // Back to the resting order, still above the root canvas's own order 0.
    lift.sortingOrder = 100;
    EXPECT_EQ(topmost(), "Icon");
    lift.sortingOrder = -1;
    EXPECT_EQ(drawn(), (std::vector<std::uint32_t>{green, red, blue}));
    EXPECT_EQ(topmost(), "Cover");
    // The nested canvas is an element: its root keeps placing it.
    EXPECT_EQ(glm::vec2(ScreenRect::Of(*icon.GetComponent<RectTransform>()).center), glm::vec2(50.0f, 50.0f));
}

// The name of the topmost element under the point, or "nothing".
std::string TopmostAt(UiScreen& screen, glm::vec2 point) {
    std::vector<Node*> under;
    screen.engine.UiEvents().ElementsAt(point, under);
    return under.empty() ? std::string("nothing") : under.front()->Name();
}

// The finger stays down over one place while a popup canvas comes, goes and comes back above it:
// each change is seen by the next hit test, though the canvases are only looked for again when
// the hierarchy changed.
TEST(CanvasChangesTest, AHeldFingerSeesCanvasesAddedHiddenShownAndDestroyed) {
    UiScreen screen;
    UiScreen::AddElement(screen.AddCanvas("Screen").GetNode(), "Under", {0, 0});
    auto topmost = [&] { return TopmostAt(screen, {50.0f, 50.0f}); };
    screen.Run({{Down(50, 50)}, {}});
    EXPECT_EQ(topmost(), "Under");
    Node& popup = screen.AddCanvas("Popup", 5).GetNode();
    Node& over = UiScreen::AddElement(popup, "Over", {0, 0});
    screen.Listen(over);
    EXPECT_EQ(topmost(), "Over");
    EXPECT_EQ(screen.Run({{}}), "enter Over");
    popup.SetActive(false);
    EXPECT_EQ(topmost(), "Under");
    popup.SetActive(true);
    popup.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(topmost(), "Under");
    popup.GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(topmost(), "Over");
    popup.Destroy();
    EXPECT_EQ(topmost(), "Under");
    screen.Run({{}, {}});
    EXPECT_EQ(topmost(), "Under");
}

// A canvas that is moved is neither added nor shown: the held finger still sees it become an element
// of the canvas it was moved under (drawn at that one's order) and a canvas of its own again.
TEST(CanvasChangesTest, AHeldFingerSeesACanvasMovedUnderAnotherAndBack) {
    UiScreen screen;
    UiScreen::AddElement(screen.AddCanvas("Screen").GetNode(), "Under", {0, 0});
    Node& back = screen.AddCanvas("Back", -5).GetNode();
    Node& popup = screen.AddCanvas("Popup", 5).GetNode();
    UiScreen::AddElement(popup, "Over", {0, 0});
    auto topmost = [&] { return TopmostAt(screen, {50.0f, 50.0f}); };
    screen.Run({{Down(50, 50)}, {}});
    EXPECT_EQ(topmost(), "Over");
    popup.SetParent(&back, false);
    EXPECT_EQ(topmost(), "Under");
    screen.Run({{}});
    EXPECT_EQ(topmost(), "Under");
    // Back at the root it places itself again in its next layout.
    popup.SetParent(nullptr, false);
    screen.Run({{}});
    EXPECT_EQ(topmost(), "Over");
}

}  // namespace
}  // namespace engine
