#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/inject/IInjectContainer.h"
#include "framework/inject/IInjector.h"
#include "framework/inject/IServiceLocator.h"
#include "framework/inject/TypeData.h"
#include "framework/inject/TypeDescriptor.h"

namespace Loom::Inject {

// The service container: maps a service type and a key to an implementation type, and each
// implementation type to the record that says how to produce it. It registers itself as the singleton
// service LoomInjectContainer.
//
// Ownership: instances the container creates (singletons created on first resolution and every fresh
// instance of a non-singleton) are owned by the container and live until it is destroyed, so a raw
// pointer from Resolve or in an injected member stays valid for the container's life. Ready instances
// handed to RegisterSingleton are never owned. Fresh instances therefore pile up for the container's
// life: non-singletons are meant for set-up time, not for a per-frame Resolve.
class LoomInjectContainer final : public IInjectContainer, public IServiceLocator, public IInjector {
public:
    LoomInjectContainer();
    // Clears LoomInject's injector when it is this container, so it never points to a dead one.
    ~LoomInjectContainer() override;
    LoomInjectContainer(const LoomInjectContainer&) = delete;
    LoomInjectContainer& operator=(const LoomInjectContainer&) = delete;

    using IInjector::Inject;
    using IServiceLocator::Resolve;

    void RegisterType(const TypeDescriptor& service, const TypeDescriptor& implementation,
                      ServiceCast toService, TypeData record, std::string_view key) override;
    void* Resolve(const TypeDescriptor& type, std::string_view key) override;
    // A type without a record is first registered as its own non-singleton service under the key "".
    void Inject(const TypeDescriptor& type, void* object) override;

private:
    struct Binding {
        TypeDescriptor Implementation;
        ServiceCast ToService;
    };
    using KeyBindings = std::map<std::string, Binding, std::less<>>;

    std::string RegistrationConflict(const TypeDescriptor& service, const TypeDescriptor& implementation,
                                     std::string_view key) const;
    const Binding& FindBinding(const TypeDescriptor& type, std::string_view key) const;
    void* Produce(const TypeDescriptor& implementation, TypeData& record);
    void* ProduceSingleton(const TypeDescriptor& implementation, TypeData& record);
    void* ProduceFresh(const TypeDescriptor& implementation, TypeData& record);
    std::shared_ptr<void> CreateInstance(const TypeDescriptor& implementation, const TypeData& record) const;
    void InjectMembers(const TypeData& record, void* object);

    std::unordered_map<std::type_index, KeyBindings> _types;
    std::unordered_map<std::type_index, TypeData> _typeDatas;
    std::vector<std::shared_ptr<void>> _createdInstances;
    // Non-singleton types whose fresh instance is being injected: asking for one again is a cycle that
    // would otherwise recurse until the stack runs out.
    std::unordered_set<std::type_index> _typesBeingCreated;
};

}  // namespace Loom::Inject
