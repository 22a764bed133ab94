/*
 * Opens a window with an OpenGL context through SDL2 and wraps its sizes, id, buffer swap and
 * driver description. Opening goes in strict order: SDL's subsystems, the driver check, the
 * window, the context, then the GL functions; a failure at any of these steps fills the error text
 * and returns null. The object holds the raw window and context handles, and its destructor
 * releases them in reverse.
 */
#include "engine/window/SdlWindow.h"

#include <SDL.h>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "engine/render/GlFunctions.h"

namespace engine {

namespace {

// A variable that is set but empty counts as unset, so DISPLAY="" does not pass for a display.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

bool SdlWindow::DisplayAvailable() {
    return Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error) {
    // The program handles SIGINT and SIGTERM itself (a clean stop flushes the save).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // When the display named cannot be opened, SDL falls back to a driver that shows nothing; a
    // window there would "draw" unseen. Only a driver asked for by name may be such a one.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view driverName = driver != nullptr ? driver : "";
    if ((driverName == "offscreen" || driverName == "dummy") && !Set("SDL_VIDEODRIVER")) {
        const char* display = std::getenv("DISPLAY");
        error = fmt::format("no display available (DISPLAY \"{}\" could not be opened; SDL fell back to its \"{}\" "
                            "video driver)",
                            display != nullptr ? display : "", driverName);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // From here the object owns the subsystems started above: each early return below runs the
    // destructor, which gives them back along with whatever was created. The returns before this
    // line have no object to do that.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // This mode keeps the desktop's resolution, so the requested size does not become the
    // fullscreen size.
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.size.x, settings.size.y, flags);
    if (window->_window == nullptr) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (window->_context == nullptr) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    std::string missing;
    // Creating the context also made it current, which the function lookup may depend on.
    if (!gl::Load([](const char* name) { return SDL_GL_GetProcAddress(name); }, missing)) {
        error = "the OpenGL driver lacks " + missing;
        return nullptr;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return window;
}

SdlWindow::~SdlWindow() {
    // The context goes before its window. Either handle is still null when opening stopped
    // halfway.
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

std::uint32_t SdlWindow::Id() const {
    return SDL_GetWindowID(_window);
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(_window);
}

std::string SdlWindow::Description() const {
    const auto text = [](GLenum name) {
        // GL returns null when it cannot answer, for instance without a current context; the text
        // then shows "?".
        const auto* value = reinterpret_cast<const char*>(gl::GetString(name));
        return std::string(value != nullptr ? value : "?");
    };
    return text(GL_RENDERER) + ", OpenGL " + text(GL_VERSION);
}

}  // namespace engine
