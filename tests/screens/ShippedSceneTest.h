#pragma once

#include <memory>
#include <string>

#include "engine/content/RuntimeContent.h"
#include "support/GameTestFixture.h"

namespace zm::test {

// A boot scene to copy shipped templates into, as the flow copies them at start.
class ShippedSceneTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime = std::make_unique<engine::RuntimeContent>(engine.Scenes(), Content().Templates(),
                                                           Content().Data().Records());
        engine.SetContent(runtime.get());
        engine.Scenes().SetActiveScene(engine.Scenes().CreateScene("Boot", 0));
    }

    // The copy's root component T, or null (the test has failed then).
    template <class T>
    T* CopyOf(const std::string& templatePath) {
        engine::ContentResult<engine::Node&> copy = runtime->Instantiate(engine::TemplateRef{templatePath});
        EXPECT_TRUE(copy) << copy.Error();
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<engine::RuntimeContent> runtime;
};

}  // namespace zm::test
