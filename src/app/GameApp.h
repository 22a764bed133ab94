#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Script.h"
#include "engine/events/Subscription.h"
#include "engine/platform/FileLogSink.h"
#include "engine/platform/MultiLogSink.h"
#include "engine/platform/TerminalLogSink.h"

namespace engine {
class AudioSystem;
class Engine;
class GlRenderer;
class KeyValueStore;
class SdlHapticsDevice;
class RuntimeContent;
class SdlInputBackend;
class SdlWindow;
}  // namespace engine

namespace Tarnwick {
class Game;
}

namespace app {

class Autoplay;
class Gallery;
class GameContent;

// The program: sets up the platform (data directory, logs, storage, content), builds the boot
// scene with the Game bootstrap, runs frames as the script or --frames ask, and shuts down cleanly.
class GameApp {
public:
    static constexpr int kExitDone = 0;
    static constexpr int kExitBadInput = 2;
    static constexpr int kExitUntilTimedOut = 3;
    // An exception escaped a frame: it was logged with the frame and its step, the save flushed.
    static constexpr int kExitFrameFailed = 4;
    // --stop-after-commit: the process stopped dead right after the commit it names.
    static constexpr int kExitStoppedAfterCommit = 5;
    // A script's `fight` found the fight stuck: no zombie hit, killed or coming closer for 30 s.
    static constexpr int kExitSoftLocked = 6;

    static int Main(int argc, char** argv);
    // Reads and checks every content file; prints the problems; 0 when there is no error, else 2.
    // With `play`, content without errors is then played level by level (PlayCheck).
    static int CheckContent(const std::string& contentDirectory, bool play = false);

    explicit GameApp(Options options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    int Run();

    // The window backend calls this when the application loses or regains focus: the engine's
    // ApplicationPause event, on which the storage flushes.
    void OnApplicationPause(bool paused);

private:
    bool LoadScript();
    bool PrepareDataDirectory();
    bool CheckDataFiles() const;
    bool CheckOutputFiles();
    bool OpenLogs();
    bool OpenStorage();
    void StopAfterCommit();
    bool LoadContent();
    void CreateEngine();
    bool BuildBootScene();
    // The art review instead of the boot scene (--gallery).
    bool BuildGallery();
    // Opens the window and the renderer unless headless; without a display it says so and the
    // run goes on headless. False only for what must stop the program (no font, broken sprites).
    bool OpenWindow();
    bool CreateRenderer();
    void OpenAudio();
    void DrawFrame();
    bool WriteScreenshot(const std::string& path) const;
    // The script holds a `screenshot` command, so the renderer keeps the last frame readable.
    bool ScriptTakesScreenshots() const;
    void RunLoop();
    std::unique_ptr<Autoplay> StartAutoplay();
    // After an escaped exception: no dump, no screenshot, and a shutdown that may throw again.
    int StopAfterFailedFrame();
    bool WriteDump(const std::string& path) const;
    void Shutdown();

    Options _options;
    Script _script;
    std::string _dataDirectory;
    std::string _contentDirectory;
    engine::TerminalLogSink _terminal;
    engine::FileLogSink _logFile;
    engine::MultiLogSink _logs;
    std::unique_ptr<GameContent> _content;
    std::unique_ptr<Gallery> _gallery;
    std::unique_ptr<engine::KeyValueStore> _storage;
    engine::Subscription _commitStop;
    // Before the engine: objects released when the engine shuts down may still ask for content.
    std::unique_ptr<engine::RuntimeContent> _runtimeContent;
    std::unique_ptr<engine::Engine> _engine;
    // Plugs into the engine's frame; goes before the engine does, after the scenes were released.
    std::unique_ptr<engine::AudioSystem> _audio;
    std::unique_ptr<engine::SdlWindow> _window;
    std::unique_ptr<engine::GlRenderer> _renderer;
    std::unique_ptr<engine::SdlInputBackend> _windowInput;
    std::unique_ptr<engine::SdlHapticsDevice> _haptics;
    Tarnwick::Game* _game = nullptr;
    int _scriptExit = kExitDone;
    bool _frameFailed = false;
};

}  // namespace app
