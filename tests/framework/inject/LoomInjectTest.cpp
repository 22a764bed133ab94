/*
 * Exercises the static LoomInject entry point in three states: no injector set, a plain IInjector
 * that only records the call, and a real container that fills a Boot object through its declared
 * setters. The injector is static state that outlives a test, so the fixture clears it after each
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/inject/InjectError.h"
#include "framework/inject/LoomInject.h"

namespace Loom::Inject {
namespace {

struct LevelManager {};
struct UiRoot {};

// Shaped like the bootstrap component: registered as a ready singleton, then injected on start.
class Boot {
public:
    LevelManager* GetLevelManager() const { return _levelManager; }
    void SetLevelManager(LevelManager* levelManager) { _levelManager = levelManager; }
    UiRoot* GetUiRoot() const { return _uiRoot; }
    void SetUiRoot(UiRoot* uiRoot) { _uiRoot = uiRoot; }

    static void DeclareInjection(InjectDeclaration<Boot>& d) {
        d.Property(&Boot::SetUiRoot);
        d.Property(&Boot::SetLevelManager);
    }

private:
    LevelManager* _levelManager = nullptr;
    UiRoot* _uiRoot = nullptr;
};

class RecordingInjector : public IInjector {
public:
    // Records the name and address instead of filling anything, which lets a test see exactly what
    // was forwarded. The name is copied into a string, so it stays valid whatever happens to the
    // descriptor.
    void Inject(const TypeDescriptor& type, void* object) override {
        injectedName = std::string(type.Name());
        injected = object;
    }
    using IInjector::Inject;

    std::string injectedName;
    void* injected = nullptr;
};

// Turns a thrown InjectError into its text, so one comparison checks both that the action failed
// and why. Other exceptions pass through and fail the test.
std::string ErrorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const InjectError& error) {
        return error.what();
    }
    return "no error";
}

class LoomInjectTest : public ::testing::Test {
protected:
    // Runs after the test body, when a RecordingInjector on its stack is already gone; without
    // this the static pointer would dangle into the next test.
    void TearDown() override { LoomInject::SetInjector(nullptr); }
};

TEST_F(LoomInjectTest, WithoutInjectorEveryUseFails) {
    Boot boot;
    EXPECT_EQ(LoomInject::Injector(), nullptr);
    EXPECT_EQ(ErrorText([&] { LoomInject::Inject(boot); }), "There is no injector set.");
    EXPECT_EQ(ErrorText([&] { LoomInject::InjectMono(boot); }), "There is no injector set.");
    EXPECT_EQ(ErrorText([] { LoomInject::Container(); }), "There is no injector set.");
}

TEST_F(LoomInjectTest, ForwardsToAnyInjectorButOnlyAContainerIsAContainer) {
    RecordingInjector injector;
    LoomInject::SetInjector(&injector);
    Boot boot;
    LoomInject::InjectMono(boot);
    EXPECT_EQ(injector.injectedName, "Boot");
    EXPECT_EQ(injector.injected, &boot);
    EXPECT_EQ(ErrorText([] { LoomInject::Container(); }), "The injector is not a container.");
}

TEST_F(LoomInjectTest, CreatedContainerIsTheInjectorUntilItIsDestroyed) {
    auto container = LoomInject::CreateContainer();
    EXPECT_EQ(LoomInject::Injector(), static_cast<IInjector*>(container.get()));
    EXPECT_EQ(&LoomInject::Container(), static_cast<IInjectContainer*>(container.get()));

    // Destroying the container also clears the static injector, so the owner must keep the
    // returned pointer for as long as injection is needed.
    container.reset();
    EXPECT_EQ(LoomInject::Injector(), nullptr);
}

TEST_F(LoomInjectTest, BootstrapRegistersReadyInstancesAndInjectsItself) {
    auto container = LoomInject::CreateContainer();
    Boot boot;
    LevelManager levelManager;
    UiRoot uiRoot;
    IInjectContainer& services = LoomInject::Container();
    // The later checks compare addresses, so the container has to hand out these very objects and
    // not copies.
    services.RegisterSingleton(boot);
    services.RegisterSingleton(uiRoot);
    services.RegisterSingleton(levelManager);

    LoomInject::InjectMono(boot);
    EXPECT_EQ(boot.GetLevelManager(), &levelManager);
    EXPECT_EQ(boot.GetUiRoot(), &uiRoot);
}

}  // namespace
}  // namespace Loom::Inject
