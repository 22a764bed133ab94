// A button in a real window (ctest runs this binary under xvfb-run -a), drawn by the renderer and
// pressed the two ways the program gets a pointer: the mouse, as the window system delivers it, and
// a script of down and up commands at the button's place, played through the window's input.
#include <gtest/gtest.h>

#include <SDL.h>
#include <memory>
#include <string>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/window/SdlInputBackend.h"
#include "engine/window/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class WindowButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        window = SdlWindow::Open({{540, 960}, false, false, "button test"}, problem);
        ASSERT_TRUE(window) << problem;
        ContentReport report;
        renderer = GlRenderer::Create(ContentRoot(ZM_SOURCE_DIR "/content"), report, problem);
        ASSERT_TRUE(renderer) << problem;
        engine.GetInput().SetScreenSize(window->DrawableSize());
        engine.AddPhaseHook(FramePhase::Render, [this] {
            renderer->Render(engine.Scenes(), engine.GetInput().ScreenSize());
            window->SwapBuffers();
        });
        BuildScene();
    }

    // An interface camera with a canvas in front of it and a button near the bottom.
    void BuildScene() {
        Scene& scene = engine.Scenes().CreateScene("Buttons", 1);
        Camera& camera = scene.CreateNode("UICamera").AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::SolidColor;
        Canvas& canvas = scene.CreateNode("Canvas").AddComponent<Canvas>();
        canvas.SetWorldCamera(&camera);
        canvas.planeDistance = 5.0f;
        Node& node = canvas.GetNode().CreateChild("Play");
        RectTransform& rect = node.AddComponent<RectTransform>();
        rect.SetSizeDelta({400.0f, 160.0f});
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 300.0f});
        Image& image = node.AddComponent<Image>();
        image.color = {0.25f, 0.75f, 0.25f, 1.0f};
        button = &node.AddComponent<Button>();
        button->targetGraphic = &image;
        button->onClick.Subscribe([this] { ++clicks; });
        Node& label = node.CreateChild("Label");
        label.AddComponent<RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        label.AddComponent<Text>().text = "PLAY";
        engine.RunFrame(1.0f / 60.0f);
    }

    glm::vec2 ButtonCentre() const {
        return ScreenRect::Of(*button->GetNode().GetComponent<RectTransform>()).center;
    }

    // Window coordinates (points from the top-left) of a screen point (pixels from the bottom-left).
    glm::ivec2 WindowPoint(const glm::vec2& screen) const {
        const glm::vec2 scale = glm::vec2(window->WindowSize()) / glm::vec2(window->DrawableSize());
        return glm::ivec2(glm::vec2(screen.x, static_cast<float>(window->DrawableSize().y) - screen.y) *
                          scale);
    }

    void PushMouse(std::uint32_t type, const glm::ivec2& at) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window->Id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = at.x;
        event.button.y = at.y;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    Engine engine;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WindowButtonTest, TheMouseClicksTheButtonWhereItIsDrawn) {
    SdlInputBackend input(*window);
    engine.SetInputBackend(&input);
    engine.RunFrame(1.0f / 60.0f);  // whatever the window system had to say on opening
    const glm::vec2 centre = ButtonCentre();
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(centre));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(button->IsPressed());
    PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(centre));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
    // Pressed beside the button and released on it: no click.
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint({centre.x, 10.0f}));
    engine.RunFrame(1.0f / 60.0f);
    PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(centre));
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowButtonTest, AScriptPressingAtTheButtonClicksIt) {
    const glm::ivec2 at(ButtonCentre());
    const std::string text = "down " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nframes 2\nup " +
                             std::to_string(at.x) + " " + std::to_string(at.y) + "\nframes 2\n";
    const app::Script::ParseResult parsed = app::Script::Parse(text, "tap.txt");
    ASSERT_EQ(parsed.error, "");
    app::ScriptRunner script(parsed.script, engine, 1.0f / 60.0f, nullptr);
    SdlInputBackend input(*window, &script);
    engine.SetInputBackend(&input);
    while (script.WantsFrame()) {
        engine.RunFrame(1.0f / 60.0f);
        script.FrameDone();
    }
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
