// The window's events as the game reads them. Needs a display: ctest runs this binary under
// xvfb-run -a. Events are pushed into SDL's queue, as the window system would deliver them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <vector>

#include "engine/input/Input.h"
#include "engine/window/SdlInputBackend.h"
#include "engine/window/SdlWindow.h"

namespace engine {
namespace {

// Holds a real window, its backend and an Input. Pushed events wait in SDL's queue and show in
// `input` only after the next Poll, so each test pushes first, polls, then checks.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        window = SdlWindow::Open({{540, 960}, false, false, "input test"}, problem);
        ASSERT_TRUE(window) << problem;
        backend = std::make_unique<SdlInputBackend>(*window);
        // Records each notification in order, so a test can check how many came as well as their
        // values.
        backend->SetPauseListener([this](bool paused) { pauses.push_back(paused); });
        Poll();  // whatever the window system had to say on opening
        // Drops notifications caused by opening the window; the tests compare the entire list.
        pauses.clear();
    }

    // Plays the input part of one frame: the frame is begun before the backend applies its events
    // to it.
    void Poll() {
        input.BeginFrame();
        backend->Poll(input);
    }

    // `which` names the mouse the event came from; SDL_TOUCH_MOUSEID marks one that SDL made from
    // a touch. SDL_PushEvent copies the event, so the local may go out of scope.
    void PushMouse(std::uint32_t type, int x, int y, std::uint32_t which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window->Id();
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    void PushWindowEvent(std::uint8_t what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window->Id();
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    // The backend is built on a reference to the window, so the window is declared first and is
    // destroyed after it.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlInputBackend> backend;
    Input input;
    std::vector<bool> pauses;
};

TEST_F(WindowInputTest, TheLeftButtonIsThePrimaryPointerWithTheOriginBottomLeft) {
    EXPECT_EQ(input.ScreenSize(), window->DrawableSize());
    // Mouse events come in window points from the top-left, the game reads pixels from the
    // bottom-left. With 960 points drawn as 960 pixels the scale is 1, and (10, 20) becomes (10,
    // 940).
    const float scale =
        static_cast<float>(window->DrawableSize().y) / static_cast<float>(window->WindowSize().y);
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Poll();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10.0f * scale, input.ScreenSize().y - 20.0f * scale));
    PushMouse(SDL_MOUSEBUTTONUP, 30, 40);
    Poll();
    EXPECT_TRUE(input.GetPointerUp());

    // A touch's own finger events count; the mouse events SDL derives from it do not.
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID);
    Poll();
    EXPECT_FALSE(input.GetPointer());
    // SDL gives finger positions as fractions of the window from the top-left, so y 0.25 is
    // expected as 0.75 of the height from the bottom.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    // Both fingers land in the same poll, and the position must still be the first one's, at x 0.5
    // and not 0.9.
    finger.tfinger.fingerId = 8;  // a second finger is not the primary pointer
    finger.tfinger.x = 0.9f;
    SDL_PushEvent(&finger);
    Poll();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(0.5f, 0.75f) * glm::vec2(input.ScreenSize()));
}

TEST_F(WindowInputTest, KeysFocusAndClosingReachTheGame) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_e;
    SDL_PushEvent(&key);
    // Losing focus and being minimised arrive in one poll but are one pause, hence a single true
    // in the list.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // already paused: no second notification
    Poll();
    EXPECT_TRUE(input.GetKeyDown(Key::E));
    EXPECT_EQ(pauses, std::vector<bool>{true});
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Poll();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(backend->QuitRequested());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Poll();
    EXPECT_TRUE(backend->QuitRequested());
}

TEST_F(WindowInputTest, AScriptDrivesThePointerAndTheKeysInstead) {
    struct Script : InputBackend {
        void Poll(Input&) override { ++polls; }
        int polls = 0;
    } script;
    // With a script attached, a real press waiting in the queue must not reach the input, and one
    // Poll of the backend polls the script exactly once.
    SdlInputBackend scripted(*window, &script);
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    input.BeginFrame();
    scripted.Poll(input);
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(script.polls, 1);
}

TEST_F(WindowInputTest, AScriptsScreenSizeHoldsWhileTheWindowKeepsItsSize) {
    // Resizes on its first poll only. The later frames show that the backend does not put the
    // window's own size back while that has not changed.
    struct Script : InputBackend {
        void Poll(Input& target) override {
            if (resize) {
                InputEvent event{InputEvent::Type::ScreenResize};
                event.screenSize = {800, 600};
                target.Apply(event);
                resize = false;
            }
        }
        bool resize = true;
    } script;
    SdlInputBackend scripted(*window, &script);
    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        scripted.Poll(input);
        EXPECT_EQ(input.ScreenSize(), glm::ivec2(800, 600)) << frame;
    }
}

// The mapping is a static function, so this test needs neither the fixture nor a window. Keypad
// digits and Enter share the main keys' values, and a key the game has no use for, such as left
// Shift, gives nullopt.
TEST(SdlInputBackendTest, WindowKeysMapOntoTheGamesKeys) {
    const std::pair<SDL_Keycode, std::optional<Key>> cases[] = {
        {SDLK_SPACE, Key::Space},   {SDLK_e, Key::E},
        {SDLK_a, Key::A},           {SDLK_z, Key::Z},
        {SDLK_1, Key::Alpha1},      {SDLK_0, Key::Alpha0},
        {SDLK_KP_1, Key::Alpha1},   {SDLK_KP_0, Key::Alpha0},
        {SDLK_F5, Key::F5},         {SDLK_F12, Key::F12},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_LEFT, Key::Left},     {SDLK_LSHIFT, std::nullopt},
    };
    for (const auto& [keycode, key] : cases) {
        EXPECT_EQ(SdlInputBackend::KeyFromKeycode(keycode), key) << SDL_GetKeyName(keycode);
    }
}

}  // namespace
}  // namespace engine
