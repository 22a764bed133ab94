#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The game's window with its OpenGL 3.3 core context, through SDL2. Only the window path creates
// one: headless runs never initialise SDL's video.
class SdlWindow {
public:
    struct Settings {
        glm::ivec2 size{540, 960};
        bool fullscreen = false;
        bool vsync = true;
        std::string title = "Zombie Merge";
    };

    // True when a display can be reached: $DISPLAY or $WAYLAND_DISPLAY is set, or $SDL_VIDEODRIVER
    // names a driver on purpose. Without one SDL would fall back to an invisible off-screen window.
    static bool DisplayAvailable();

    // Null with `error` when SDL's video, the window or the GL context cannot be had. The GL
    // functions are loaded and the context is current on success.
    static std::unique_ptr<SdlWindow> Open(const Settings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // In pixels; larger than the window's size on high-density screens.
    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    std::uint32_t Id() const;
    void SwapBuffers();
    // "llvmpipe (LLVM 15.0.6, 256 bits), OpenGL 4.5 (Core Profile) Mesa 22.3.6"
    std::string Description() const;

private:
    SdlWindow() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
