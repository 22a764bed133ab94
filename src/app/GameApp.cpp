/*
 * Runs the program from command line to exit code: options are parsed, then either a one-shot job
 * (help, content check) answers at once or an app object runs the game or the gallery. A run goes
 * through a fixed chain of setup steps, each leaving members that later steps use, then the frame
 * loop, then the dump and screenshot, then teardown. A step that fails has printed its reason and
 * returns false, which ends the run with the bad-input code. The engine gets plain pointers to
 * storage, content, haptics and input backends owned here, so the order of creation and release
 * matters throughout.
 */
#include "app/GameApp.h"

#include <fmt/format.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "app/Autoplay.h"
#include "app/FrameGuard.h"
#include "app/GameContent.h"
#include "app/LevelContentCheck.h"
#include "app/PlayCheck.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "app/WeaponPictures.h"
#include "app/gallery/Gallery.h"
#include "core/Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/EnumNames.h"
#include "engine/content/RuntimeContent.h"
#include "engine/haptics/SdlHapticsDevice.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Debugger.h"
#include "engine/platform/Random.h"
#include "engine/platform/StandardStreams.h"
#include "engine/input/Input.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/FramePacer.h"
#include "engine/window/SdlInputBackend.h"
#include "engine/window/SdlWindow.h"
#include "framework/core/LoomEngine.h"
#include "framework/log/A.h"
#include "persistence/LevelManager.h"
#include "persistence/LevelsPreset.h"
#include "services/AdSdkKey.h"
#include "services/PublisherSdk.h"
#include "sound/GameSound.h"

#ifndef ZM_DEFAULT_CONTENT_DIR
// Used when the build does not define the macro: a relative path, so it is looked up from the
// working directory.
#define ZM_DEFAULT_CONTENT_DIR "content"
#endif

namespace app {

namespace {

constexpr std::string_view kProgram = "zombie-merge";

// Called once the runner has reported a failure, so the default covers the failures that have no
// exit code of their own.
int ExitFor(ScriptRunner::Outcome outcome) {
    switch (outcome) {
        case ScriptRunner::Outcome::TimedOut:
            return GameApp::kExitUntilTimedOut;
        case ScriptRunner::Outcome::SoftLocked:
            return GameApp::kExitSoftLocked;
        default:
            return GameApp::kExitBadInput;
    }
}

// The one thing the signal handler touches. Nothing sets it back to false, so a signal that comes
// while the content is still loading is kept and ends the loop before its first frame.
std::atomic<bool> g_stopRequested{false};

extern "C" void RequestStop(int) {
    g_stopRequested = true;
}

// The text need not end in a null character, so its length is passed along with it; kProgram is a
// literal and can be printed as a plain C string.
void PrintError(std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", kProgram.data(), static_cast<int>(text.size()), text.data());
}

}  // namespace

// Jobs that need no app object return before one is made: a parse error comes first, then the two
// help texts, then the content check. The stop signals get their handler only after these, so
// Ctrl-C ends a content check in the default way, while in a game run it lets the current frame
// finish and the outputs be written.
int GameApp::Main(int argc, char** argv) {
    // Before anything opens a file: a closed standard descriptor would be given to the log file.
    engine::StandardStreams::Reserve();
    // A reader that goes away (`zombie-merge | head`) must not kill the run before its dump and the
    // save are written; writes to the closed pipe just fail.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Options::Result parsed = Options::Parse(arguments);
    if (!parsed.error.empty()) {
        PrintError(parsed.error);
        return kExitBadInput;
    }
    if (parsed.options.help) {
        std::fputs(Options::Usage().c_str(), stdout);
        return kExitDone;
    }
    if (parsed.options.helpScript) {
        std::fputs(ScriptCommandTable::Help().c_str(), stdout);
        return kExitDone;
    }
    if (parsed.options.checkContent) {
        return CheckContent(parsed.options.contentDir.empty() ? ZM_DEFAULT_CONTENT_DIR : parsed.options.contentDir,
                            parsed.options.play);
    }
    // A release build's assertions never trap, so a tracer cannot turn one into a death; a developer
    // asks for the debugger's stop.
    if (parsed.options.developer) {
        engine::Debugger::SetBreaksEnabled(true);
    }
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    GameApp app(std::move(parsed.options));
    return app.Run();
}

GameApp::GameApp(Options options) : _options(std::move(options)) {}

GameApp::~GameApp() {
    Shutdown();
}

// The order of the chains carries dependencies. The data directory must be resolved before its
// files are checked, and the logs opened before storage reports through them. Storage must exist
// before either scene builder creates the engine, which is given its pointer. The window comes
// last because it hooks into the engine and opens the audio device. The first false stops the
// chain, and the destructor releases whatever was made by then.
int GameApp::Run() {
    if (!LoadScript() || !CheckOutputFiles() || !PrepareDataDirectory() || !CheckDataFiles()) {
        return kExitBadInput;
    }
    if (!OpenLogs()) {
        return kExitBadInput;
    }
    if (!LoadContent() || !OpenStorage() || !(_options.gallery ? BuildGallery() : BuildBootScene()) ||
        !OpenWindow()) {
        return kExitBadInput;
    }
    // A player's window leaves the developer keys (time scale, coins, weapon, remote update) alone.
    _engine->GetInput().SetDeveloperKeysEnabled(_options.headless || !_options.scriptPath.empty() ||
                                                _options.developer);
    RunLoop();
    // A failed frame ends the run here, with neither the final dump nor the final screenshot.
    if (_frameFailed) {
        return StopAfterFailedFrame();
    }
    bool dumpFailed = false;
    if (!_options.dumpStatePath.empty()) {
        dumpFailed = !WriteDump(_options.dumpStatePath);
    }
    // Both outputs read live objects, the engine and the renderer, so they are written before
    // Shutdown. A failed dump does not keep the screenshot from being tried.
    const bool screenshotFailed = !_options.screenshotPath.empty() && !WriteScreenshot(_options.screenshotPath);
    Shutdown();
    // The script's own failure outranks a failed output: a script that timed out and whose dump
    // could not be written still exits with the time-out code.
    if (_scriptExit != kExitDone) {
        return _scriptExit;
    }
    return dumpFailed || screenshotFailed ? kExitBadInput : kExitDone;
}

bool GameApp::LoadScript() {
    if (_options.scriptPath.empty()) {
        return true;
    }
    Script::ParseResult loaded = Script::Load(_options.scriptPath);
    if (!loaded.error.empty()) {
        PrintError(loaded.error);
        return false;
    }
    _script = std::move(loaded.script);
    return true;
}

// The dump and the screenshot are written when the run ends: a path that cannot take them is found
// before the run, not after it.
bool GameApp::CheckOutputFiles() {
    for (const auto& [option, file] : {std::pair{"--dump-state", _options.dumpStatePath},
                                       std::pair{"--screenshot", _options.screenshotPath},
                                       std::pair{"--autoplay-log", _options.autoplayLog}}) {
        if (file.empty()) {
            continue;
        }
        const std::filesystem::path path(file);
        // A bare file name has no parent path, so "state.json" has the current folder checked,
        // while "out/state.json" has "out" checked.
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        std::string problem = engine::DataDirectory::CheckRegularFile(path);
        if (problem.empty()) {
            problem = engine::DataDirectory::CheckWritable(folder, "folder");
        }
        if (!problem.empty()) {
            PrintError(fmt::format("option {}: {}", option, problem));
            return false;
        }
    }
    return true;
}

// Leaves the resolved path in _dataDirectory, which the file checks, the log, the storage and the
// engine all read afterwards.
bool GameApp::PrepareDataDirectory() {
    const engine::DataDirectory directory = engine::DataDirectory::Resolve(_options.dataDir);
    if (directory.Path().empty()) {
        PrintError("no data directory: set --data-dir, $XDG_DATA_HOME or $HOME");
        return false;
    }
    if (std::string problem = directory.Prepare(); !problem.empty()) {
        PrintError(problem);
        return false;
    }
    _dataDirectory = directory.Path().string();
    return true;
}

// Something other than a file where the game keeps one (a FIFO would block the start forever in its
// open, deaf to SIGTERM) is a data directory the game cannot use.
bool GameApp::CheckDataFiles() const {
    const engine::DataDirectory directory(_dataDirectory);
    for (const std::string_view name : {std::string_view("game.log"), std::string_view("save.db"),
                                        Tarnwick::PublisherSdk::kOutboxFile, Tarnwick::AdSdkKey::kSettingsFile}) {
        if (std::string problem = engine::DataDirectory::CheckRegularFile(directory.File(name));
            !problem.empty()) {
            PrintError(problem);
            return false;
        }
    }
    return true;
}

// Returns true even when the file cannot be opened: the terminal is added first and remains as the
// only target. The sink is a plain pointer to the _logs member, which is why Shutdown sets it back
// to null.
bool GameApp::OpenLogs() {
    const std::filesystem::path path = engine::DataDirectory(_dataDirectory).File("game.log");
    // Any failure to open the log now only costs the log file (CheckDataFiles saw its place).
    _logs.Add(_terminal);
    if (_logFile.Open(path)) {
        _logs.Add(_logFile);
    } else {
        PrintError(_logFile.OpenError());
    }
    Loom::A::ResetSettings();
    Loom::A::SetSink(&_logs);
    return true;
}

// As if the power went right after the commit: no flush, no destructor, no exit handler, nothing
// buffered written. Only the one line says why, straight to the descriptor.
void GameApp::StopAfterCommit() {
    if (!_options.stopAfterCommit) {
        return;
    }
    const long long last = *_options.stopAfterCommit;
    _commitStop = _storage->Committed().SubscribeScoped([last](int commit) {
        if (commit < last) {
            return;
        }
        const std::string line = fmt::format("zombie-merge: stopped after commit {}\n", commit);
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
        ::_exit(kExitStoppedAfterCommit);
    });
}

// There are three results. A store that cannot be opened at all ends the start. Single rows that
// cannot be used cost one warning each. A file that was moved aside counts as opened, with the
// reason still in opened.error, and the game goes on with a fresh save.
bool GameApp::OpenStorage() {
    _storage = std::make_unique<engine::KeyValueStore>();
    const auto path = engine::DataDirectory(_dataDirectory).File("save.db");
    engine::KeyValueStore::OpenResult opened = _storage->Open(path);
    if (!opened.ok) {
        PrintError(opened.error);
        return false;
    }
    for (const engine::KeyValueStore::SkippedRow& row : _storage->SkippedRows()) {
        Loom::A::Warning(fmt::format("The saved \"{}\" in {} is {}; the game uses its default.", row.key,
                                     path.string(), row.reason),
                         "[Storage]");
    }
    if (opened.MovedAside()) {
        Loom::A::Error(fmt::format("The save file {} could not be read ({}); it was moved to {} and the game "
                                   "starts from a fresh save.",
                                   path.string(), opened.error, opened.movedAsideTo.string()),
                       "[Storage]");
    }
    StopAfterCommit();
    return true;
}

// Checks the content without an engine, a window or a save. Warnings are printed and counted, but
// only errors make the check fail.
int GameApp::CheckContent(const std::string& contentDirectory, bool play) {
    if (std::string problem = GameContent::CheckFolder(contentDirectory); !problem.empty()) {
        PrintError(problem);
        return kExitBadInput;
    }
    GameContent content(contentDirectory);
    // The weapons configuration is null when it did not load; the pictures are then skipped. This
    // check adds to the same report, so it has to run before the report is printed and counted
    // below.
    content.LoadAll();
    // Only the check asks for current pictures: a model being reworked still plays with its old one.
    if (const auto* weapons = content.Data().Configs().WeaponsDataContainer.Get()) {
        WeaponPictures::Check(content.Root(), *weapons, content.Report());
    }
    const engine::ContentReport& report = content.Report();
    for (const std::string& line : report.Lines()) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    std::printf("%s: %d error(s), %d warning(s) in %s (%d templates, %d scenes)\n", kProgram.data(),
                report.ErrorCount(), report.WarningCount(), contentDirectory.c_str(), content.TemplateCount(),
                content.SceneCount());
    // The levels are played only with content that has no errors.
    if (report.HasErrors()) {
        return kExitBadInput;
    }
    if (play) {
        std::error_code error;
        // The levels are run with this same executable, found through the link Linux keeps to the
        // running program, so it does not matter how it was started. The content folder is passed
        // on as an absolute path.
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) {
            PrintError("--play: cannot find the program to run the levels with: " + error.message());
            return kExitBadInput;
        }
        const int stuck = PlayCheck(program, std::filesystem::absolute(contentDirectory)).Run(content);
        std::printf("%s: %d level(s) that cannot be won or lost\n", kProgram.data(), stuck);
        return stuck > 0 ? kExitBadInput : kExitDone;
    }
    return kExitDone;
}

// Keeps the folder in _contentDirectory as well, because the renderer later opens its own content
// root from it. Warnings are printed and let the game start; a single error stops it.
bool GameApp::LoadContent() {
    _contentDirectory = _options.contentDir.empty() ? ZM_DEFAULT_CONTENT_DIR : _options.contentDir;
    if (std::string problem = GameContent::CheckFolder(_contentDirectory); !problem.empty()) {
        PrintError(problem);
        return false;
    }
    _content = std::make_unique<GameContent>(_contentDirectory);
    _content->LoadAll();
    const engine::ContentReport& report = _content->Report();
    for (const std::string& line : report.Lines()) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (report.HasErrors()) {
        PrintError(fmt::format("the content in {} has {} error(s); the game cannot start", _contentDirectory,
                               report.ErrorCount()));
        return false;
    }
    return true;
}

// Shared by the game and the gallery, and called before any node enters a scene, so that storage,
// content, sound, the random seed and the framework's clock are in place when the first components
// run. It needs _storage and _content. The framework's static state is reset before the clock and
// the object finder are set, as a reset after them could drop both.
void GameApp::CreateEngine() {
    _engine = std::make_unique<engine::Engine>();
    _engine->SetStorage(_storage.get());
    _engine->SetDataFolder(_dataDirectory);
    _runtimeContent = std::make_unique<engine::RuntimeContent>(_engine->Scenes(), _content->Templates(),
                                                               _content->Data().Records());
    _engine->SetContent(_runtimeContent.get());
    _audio = std::make_unique<engine::AudioSystem>(*_engine, _content->Sounds());
    Tarnwick::GameSound::Bind(_audio.get());
    _engine->GetInput().SetScreenSize(_options.screen);
    // A paused application may be ended without another word, so the save is flushed at that
    // moment. Resuming does nothing here, and a failed flush is logged without stopping the game.
    _engine->ApplicationPause().Subscribe([this](bool paused) {
        if (paused && _storage) {
            if (const engine::KeyValueStore::FlushResult flushed = _storage->Flush(); !flushed.ok) {
                Loom::A::Error(flushed.error, "[Storage]");
            }
        }
    });
    engine::Random::Shared().Seed(_options.seed);
    Loom::Core::LoomEngine::Reset();
    Loom::Core::LoomEngine::SetTime(&_engine->GetTime());
    engine::Engine* runtime = _engine.get();
    Loom::Core::LoomEngine::SetObjectFinder(
        [runtime](std::string_view name) { return runtime->Scenes().FindNode(name, true) != nullptr; });
}

bool GameApp::BuildGallery() {
    CreateEngine();
    _gallery = std::make_unique<Gallery>(_content->Templates(), _content->Report(),
                                         _content->Root().ListFiles(GameContent::kTemplatesFolder, ".json"),
                                         _content->Data().Configs().WeaponsDataContainer.Get());
    // The page count is known only once the gallery has laid out its pages, so the option is
    // checked here. Zero, which stands for all pages, passes: with 4 pages, 0 to 4 are accepted
    // and 5 is refused.
    if (_options.galleryPage > _gallery->PageCount()) {
        PrintError(fmt::format("option --gallery-page: the gallery has {} pages", _gallery->PageCount()));
        return false;
    }
    _gallery->Build(*_engine, _options.galleryPage, _options.screen);
    return true;
}

bool GameApp::BuildBootScene() {
    engine::SceneFile boot = _content->TakeBootScene();
    CreateEngine();
    // Settings from the command line win over the authored ones, before the bootstrap wakes up.
    for (const auto& root : boot.Roots) {
        // The search includes inactive nodes. _game does not own the component: the pointer holds
        // for as long as the engine keeps the scene, and Shutdown clears it. In a gallery run it
        // stays null, which the loop allows for.
        if (auto* game = root->GetComponentInChildren<Tarnwick::Game>(true)) {
            _game = game;
            if (_options.verbosity) {
                game->verbosity = *engine::FromName<Loom::Verbosity>(*_options.verbosity);
            }
        }
    }
    if (_game == nullptr) {
        PrintError(fmt::format("content/{}: the boot scene has no Game component", GameContent::kBootScene));
        return false;
    }
    // The bootstrap hands this component to the flow through injection, which cannot do without it.
    if (_game->GetNode().GetComponent<Tarnwick::LevelManager>() == nullptr) {
        PrintError(fmt::format("content/{}: the Game object has no LevelManager component",
                               GameContent::kBootScene));
        return false;
    }
    // Read while the boot file still holds its roots; they are moved into the scene below. The
    // same name goes to the catalog and to the scene, which must agree, and index 0 matches the
    // catalog's first entry.
    const std::string bootName = LevelContentCheck::BootSceneName(boot);
    // The build list: the boot scene first, then the levels in list order, so that a level's list
    // position is its build index minus one.
    engine::SceneLoading& loading = _engine->Loading();
    loading.SetContent(&_content->Root(), &_content->Scenes());
    loading.Catalog().Add(bootName, std::string(GameContent::kBootScene));
    using Tarnwick::LevelsPreset;
    if (const auto* levels = _content->Data().Records().Find<LevelsPreset>(LevelsPreset::kPath)) {
        levels->AddScenesTo(loading.Catalog());
    }
    // The roots enter the scene only after the catalog is filled and the Game settings are
    // changed, so components that wake up find both ready.
    engine::Scene& scene = _engine->Scenes().CreateScene(bootName, 0);
    for (auto& root : boot.Roots) {
        scene.AddRoot(std::move(root));
    }
    return true;
}

// A missing display or a window that fails to open is no error: the run turns headless and goes
// on. Because _options.headless is changed here, Run must decide about the developer keys after
// this call, and the loop then uses the fixed frame time. A renderer that cannot be created does
// end the start.
bool GameApp::OpenWindow() {
    if (_options.headless) {
        return true;
    }
    std::string problem = "no display available";
    if (engine::SdlWindow::DisplayAvailable()) {
        const engine::SdlWindow::Settings window{_options.screen, _options.fullscreen, _options.vsync,
                                                 "Zombie Merge"};
        _window = engine::SdlWindow::Open(window, problem);
    }
    if (!_window) {
        PrintError(problem + ": running headless");
        _options.headless = true;
        return true;
    }
    if (!CreateRenderer()) {
        return false;
    }
    Loom::A::Log("Drawing with " + _window->Description(), "[GameApp]");
    if ((_haptics = engine::SdlHapticsDevice::Open())) {
        Loom::A::Log("Haptics through the " + _haptics->Description(), "[GameApp]");
        _engine->GetHaptics().SetDevice(_haptics.get());
    }
    OpenAudio();
    // Drawing happens inside the engine's frame, in its Render phase, so a headless run draws
    // nothing and needs no test for it in the loop.
    _engine->AddPhaseHook(engine::FramePhase::Render, [this] { DrawFrame(); });
    return true;
}

// Only a window plays sound; without a device the game goes on silent, keeping the same books.
void GameApp::OpenAudio() {
    if (std::string problem = _audio->OpenDevice(); !problem.empty()) {
        Loom::A::Warning("No sound: " + problem, "[GameApp]");
        return;
    }
    // Bytes are turned into units of 1024 * 1024, so 5242880 bytes are shown as 5.0 MB.
    Loom::A::Log(fmt::format("Sound through {} ({:.1f} MB of sounds and music)", _audio->DeviceName(),
                             static_cast<double>(_content->Sounds().Bytes()) / (1024.0 * 1024.0)),
                 "[GameApp]");
}

// Collects the renderer's problems in a report of its own, apart from the content's. The lines are
// printed before the null test, so the details appear even when no renderer came out. A renderer
// that was made but reported errors is refused too.
bool GameApp::CreateRenderer() {
    engine::ContentReport report;
    engine::GlRendererOptions rendering;
    // Only a screenshot needs the last frame kept readable, which costs a copy a frame.
    rendering.keepLastFrame = !_options.screenshotPath.empty() || ScriptTakesScreenshots();
    std::string problem;
    _renderer =
        engine::GlRenderer::Create(engine::ContentRoot(_contentDirectory), report, problem, rendering);
    for (const std::string& line : report.Lines()) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (!_renderer) {
        PrintError(problem);
        return false;
    }
    if (report.HasErrors()) {
        PrintError(fmt::format("the sprites in {} have {} error(s)", _contentDirectory, report.ErrorCount()));
        return false;
    }
    return true;
}

void GameApp::DrawFrame() {
    _renderer->Render(_engine->Scenes(), _engine->GetInput().ScreenSize());
    _window->SwapBuffers();
}

// Looks through the whole script before the run, since the renderer must know at its creation
// whether the last frame is to be kept.
bool GameApp::ScriptTakesScreenshots() const {
    for (const ScriptCommand& command : _script.Commands()) {
        if (command.type == ScriptCommand::Type::Screenshot) {
            return true;
        }
    }
    return false;
}

// Serves both the final screenshot and those a script asks for. Without a renderer, as in a
// headless run, or before the first drawn frame, it prints an error and returns false.
bool GameApp::WriteScreenshot(const std::string& path) const {
    std::vector<std::uint8_t> pixels;
    glm::ivec2 size(0);
    if (!_renderer || !_renderer->ReadLastFrame(pixels, size)) {
        PrintError("no frame was drawn, so there is no screenshot to write to " + path);
        return false;
    }
    const std::string problem = engine::PngWriter::Write(path, size, pixels);
    if (!problem.empty()) {
        PrintError(problem);
        return false;
    }
    return true;
}

// Sets up who plays (a script, the autoplay or the person at the window), then runs frames until
// one of the stop conditions holds. The runner and the autoplay live only as long as this
// function, while the engine holds plain pointers to them.
void GameApp::RunLoop() {
    std::unique_ptr<ScriptRunner> runner;
    if (!_options.scriptPath.empty()) {
        FightRunner::Parameters hand;
        hand.aimSpeed = _options.aimSpeed;
        hand.reaction = _options.reaction;
        hand.seed = _options.seed;
        runner = std::make_unique<ScriptRunner>(_script, *_engine, _options.frameTime,
                                                [this](const std::string& path) { return WriteDump(path); }, hand);
        if (_renderer) {
            runner->SetScreenshotWriter([this](const std::string& path) { return WriteScreenshot(path); });
        }
        _engine->SetInputBackend(runner.get());
    }
    std::unique_ptr<Autoplay> autoplay = StartAutoplay();
    engine::InputBackend* player = runner ? static_cast<engine::InputBackend*>(runner.get()) : autoplay.get();
    // The window's backend wraps the scripted player, if there is one, and takes its place in the
    // engine, so it has to be set after the runner and the autoplay have set themselves.
    if (_window) {
        _windowInput = std::make_unique<engine::SdlInputBackend>(*_window, player);
        _windowInput->SetPauseListener([this](bool paused) { OnApplicationPause(paused); });
        _engine->SetInputBackend(_windowInput.get());
    }
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    auto last = Clock::now();
    long long framesRun = 0;
    // The order of the tests decides who ends the run. Quit requests beat everything, and a script
    // that still wants frames beats the frame limit. With a limit of 600, a script done after 200
    // frames is followed by 400 more, and one that needs 700 gets them all. With neither limit nor
    // autoplay, a finished script ends the run, and a run without a script goes on until it is
    // asked to quit.
    auto wantsFrame = [&] {
        if (g_stopRequested || (_windowInput && _windowInput->QuitRequested()) || _engine->QuitRequested()) {
            return false;
        }
        if (runner) {
            if (runner->WantsFrame()) {
                return true;
            }
            if (runner->Failed()) {
                if (!runner->Problem().empty()) {
                    PrintError(runner->Problem());
                }
                _scriptExit = ExitFor(runner->GetOutcome());
                return false;
            }
        }
        if (_options.frames) {
            return framesRun < *_options.frames;
        }
        if (autoplay) {
            return autoplay->WantsFrame();
        }
        return !runner;
    };
    FrameGuard guard(*_engine, _logs, _storage.get());
    while (wantsFrame()) {
        float frameTime = _options.frameTime;
        // Only a windowed run without the fixed-time option follows the real clock; otherwise each
        // frame advances the game by the same amount, however long it took. The time is measured
        // again after the sleep, so it covers both work and wait: 6 ms of work and 10 ms of sleep
        // give a frame of about 16 ms.
        if (!_options.headless && !_options.fixedFrameTime) {
            const double elapsed = Seconds(Clock::now() - last).count();
            const int target = _engine->GetTime().TargetFrameRate();
            std::this_thread::sleep_for(Seconds(engine::FramePacer::WaitTime(target, elapsed)));
            const auto now = Clock::now();
            frameTime = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        // The guard covers the engine's frame, the pause key and the script's bookkeeping alike.
        // When it reports a failure the loop stops at once, and that frame is not counted in
        // framesRun.
        _frameFailed = !guard.Run([&] {
            _engine->RunFrame(frameTime);
            // Outside the game's frame: Esc must reach the pause screen while the game is held.
            if (_game != nullptr && _engine->GetInput().GetKeyDown(engine::Key::Escape)) {
                _game->TogglePauseScreen();
            }
            if (runner) {
                runner->FrameDone();
            }
        });
        if (_frameFailed) {
            break;
        }
        ++framesRun;
    }
    // The backends created above are about to be destroyed, so the engine must let go of them
    // before this function returns; Run still uses the engine for the dump.
    _engine->SetInputBackend(nullptr);
}

// The campaign's lines go to --autoplay-log as they come (a run stopped midway keeps them), else
// to the log.
std::unique_ptr<Autoplay> GameApp::StartAutoplay() {
    if (_options.autoplay.empty()) {
        return nullptr;
    }
    // Shared with the callback below, which goes on writing to the stream after this function has
    // returned.
    auto lines = std::make_shared<std::ofstream>();
    if (!_options.autoplayLog.empty()) {
        lines->open(_options.autoplayLog, std::ios::trunc);
        if (!*lines) {
            PrintError(fmt::format("option --autoplay-log: cannot write {}", _options.autoplayLog));
        }
    }
    Autoplay::Settings settings;
    settings.policy = AutoplayPolicy::Find(_options.autoplay);
    settings.levels = _options.autoplayLevels;
    settings.attempts = _options.autoplayAttempts;
    settings.seed = _options.seed;
    auto autoplay = std::make_unique<Autoplay>(*_engine, settings, [lines](const nlohmann::ordered_json& line) {
        if (lines->is_open()) {
            *lines << line.dump() << '\n' << std::flush;
        } else {
            Loom::A::Log(line.dump(), "[Autoplay]");
        }
    });
    _engine->SetInputBackend(autoplay.get());
    return autoplay;
}

// After a failed frame the teardown may throw too. Letting go of the engine without destroying it
// makes the second Shutdown skip the engine's block, so it can go on to the renderer, the window
// and the storage. The exit code is the same either way.
int GameApp::StopAfterFailedFrame() {
    try {
        Shutdown();
    } catch (...) {
        // The save is flushed already; the objects left are given up to the end of the process.
        PrintError("releasing the objects after the failed frame threw as well");
        static_cast<void>(_engine.release());
        Shutdown();
    }
    return kExitFrameFailed;
}

// Serves the final dump and those a script asks for. The "gallery" entry is added only in a
// gallery run, where the game pointer handed to the dump is null.
bool GameApp::WriteDump(const std::string& path) const {
    nlohmann::ordered_json state = StateDump::Build(*_engine, _game);
    if (_gallery) {
        state["gallery"] = _gallery->State();
    }
    std::string problem = StateDump::Write(path, state);
    if (!problem.empty()) {
        PrintError(problem);
        return false;
    }
    return true;
}

void GameApp::OnApplicationPause(bool paused) {
    if (_engine) {
        _engine->SetApplicationPaused(paused);
    }
}

// Safe to call twice, as Run and the destructor both do: what has been released is null and is
// skipped. The sound binding goes before the audio system it points to, and the audio system
// before the engine it was built on. Storage closes after the engine, which holds a pointer to it,
// and the log sink goes last so that the steps before it can still log.
void GameApp::Shutdown() {
    if (_engine) {
        _engine->Shutdown();
        Tarnwick::GameSound::Release(_audio.get());
        _audio.reset();
        _engine.reset();
        _game = nullptr;
        Loom::Core::LoomEngine::Reset();
    }
    // The renderer's GL objects go while their context still exists.
    _windowInput.reset();
    _haptics.reset();
    _renderer.reset();
    _window.reset();
    if (_storage) {
        _storage->Close();
        _storage.reset();
    }
    Loom::A::SetSink(nullptr);
}

}  // namespace app
