#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/inject/LoomInjectContainer.h"

namespace Loom::Inject {

// The component that sets up dependency injection when its object is created: it makes a container,
// installs it as the process-wide injector, and lets the game register its services in Configure.
// It owns the container for as long as it lives.
class LoomAbstractBootstrapper : public engine::Component {
public:
    LoomAbstractBootstrapper() = default;
    // A copy would need its own container and services; bootstrappers are never templates.
    LoomAbstractBootstrapper(const LoomAbstractBootstrapper&) = delete;
    LoomAbstractBootstrapper& operator=(const LoomAbstractBootstrapper&) = delete;

    LoomInjectContainer* Container() const { return _container.get(); }

protected:
    virtual void Configure(LoomInjectContainer& container) = 0;
    void Awake() override;

private:
    std::unique_ptr<LoomInjectContainer> _container;
};

}  // namespace Loom::Inject
