/*
 * Resolves services in two steps: a service type and key lead to a binding, and the binding's
 * implementation type leads to the record that says how to produce it. Production creates the
 * object and then fills its marked members through callbacks that receive this container, so
 * resolving one service can recurse into others. Services have to be registered before they are
 * resolved; Inject alone registers a missing type by itself.
 */
#include "framework/inject/LoomInjectContainer.h"

#include <fmt/format.h>

#include <utility>

#include "framework/inject/InjectError.h"
#include "framework/inject/LoomInject.h"

namespace Loom::Inject {

LoomInjectContainer::LoomInjectContainer() {
    RegisterSingleton(*this);
}

LoomInjectContainer::~LoomInjectContainer() {
    // A newer container may have taken over as the injector; destroying this one must not clear
    // that.
    if (LoomInject::Injector() == static_cast<IInjector*>(this)) {
        LoomInject::SetInjector(nullptr);
    }
}

void LoomInjectContainer::RegisterType(const TypeDescriptor& service, const TypeDescriptor& implementation,
                                       ServiceCast toService, TypeData record, std::string_view key) {
    // Checked before either map changes, so a failed registration leaves no half-made entry behind.
    std::string conflict = RegistrationConflict(service, implementation, key);
    if (!conflict.empty()) {
        throw InjectError("Register type is failed!", std::move(conflict));
    }
    _types[service.Index()].try_emplace(std::string(key), Binding{implementation, toService});
    _typeDatas.try_emplace(implementation.Index(), std::move(record));
}

std::string LoomInjectContainer::RegistrationConflict(const TypeDescriptor& service,
                                                      const TypeDescriptor& implementation,
                                                      std::string_view key) const {
    const auto bindings = _types.find(service.Index());
    if (bindings != _types.end() && bindings->second.contains(key)) {
        return fmt::format("The key `{}` is already registered for the type `{}`.", key, service.Name());
    }
    // One record per implementation also means one binding: registering it again fails even under
    // another service or key.
    if (_typeDatas.contains(implementation.Index())) {
        return fmt::format("The implementation type `{}` is already registered.", implementation.Name());
    }
    return {};
}

void* LoomInjectContainer::Resolve(const TypeDescriptor& type, std::string_view key) {
    const Binding binding = FindBinding(type, key);
    // RegisterType adds a binding together with its record, so at() finds one. The reference holds
    // even if producing registers more types, as unordered_map does not move its elements on a
    // rehash.
    TypeData& record = _typeDatas.at(binding.Implementation.Index());
    // The service may be a base at another address inside the object, so the untyped pointer has
    // to go through the cast stored at registration.
    return binding.ToService(Produce(binding.Implementation, record));
}

const LoomInjectContainer::Binding& LoomInjectContainer::FindBinding(const TypeDescriptor& type,
                                                                     std::string_view key) const {
    const auto bindings = _types.find(type.Index());
    if (bindings == _types.end()) {
        throw InjectError(fmt::format("The type `{}` is not registered.", type.Name()));
    }
    const auto binding = bindings->second.find(key);
    if (binding == bindings->second.end()) {
        throw InjectError(fmt::format(
            "There is no implementation registered with the key `{}` for the type `{}`.", key, type.Name()));
    }
    return binding->second;
}

void* LoomInjectContainer::Produce(const TypeDescriptor& implementation, TypeData& record) {
    return record.IsSingleton ? ProduceSingleton(implementation, record)
                              : ProduceFresh(implementation, record);
}

void* LoomInjectContainer::ProduceSingleton(const TypeDescriptor& implementation, TypeData& record) {
    // Also taken for a singleton still being filled further up the call stack, so in a cycle the
    // pointer may lead to an object whose members are not all set yet.
    if (record.Instance) {
        return record.Instance.get();
    }
    // Stored before its members are filled, so that singletons may refer to each other in a cycle.
    record.Instance = CreateInstance(implementation, record);
    try {
        InjectMembers(record, record.Instance.get());
    } catch (...) {
        // A half-filled singleton must not be handed out by a later resolution.
        record.Instance.reset();
        throw;
    }
    return record.Instance.get();
}

void* LoomInjectContainer::ProduceFresh(const TypeDescriptor& implementation, TypeData& record) {
    // If P needs Q and Q needs P, the second request for P finds its mark and throws. The throw
    // sits outside the try, so a mark is erased only by the call that set it.
    if (!_typesBeingCreated.insert(implementation.Index()).second) {
        throw InjectError(fmt::format("The type `{}` depends on itself.", implementation.Name()));
    }
    std::shared_ptr<void> instance;
    try {
        instance = CreateInstance(implementation, record);
        InjectMembers(record, instance.get());
    } catch (...) {
        _typesBeingCreated.erase(implementation.Index());
        throw;
    }
    _typesBeingCreated.erase(implementation.Index());
    _createdInstances.push_back(std::move(instance));
    return _createdInstances.back().get();
}

std::shared_ptr<void> LoomInjectContainer::CreateInstance(const TypeDescriptor& implementation,
                                                          const TypeData& record) const {
    if (record.Create == nullptr) {
        throw InjectError(fmt::format("The type `{}` has no default constructor.", implementation.Name()));
    }
    return record.Create();
}

void LoomInjectContainer::Inject(const TypeDescriptor& type, void* object) {
    auto record = _typeDatas.find(type.Index());
    if (record == _typeDatas.end()) {
        // The record stays, so registering this type as an implementation later is a conflict.
        RegisterType(
            type, type, [](void* implementation) { return implementation; }, type.Describe(), "");
        record = _typeDatas.find(type.Index());
    }
    InjectMembers(record->second, object);
}

void LoomInjectContainer::InjectMembers(const TypeData& record, void* object) {
    // If an Assign throws, the members before it stay set; ProduceSingleton and ProduceFresh then
    // drop the instance, but an object passed to Inject keeps them.
    for (const InjectMember& field : record.Fields) {
        field.Assign(*this, object, field.Key);
    }
    for (const InjectMember& property : record.Properties) {
        property.Assign(*this, object, property.Key);
    }
}

}  // namespace Loom::Inject
