#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/inject/InjectDeclaration.h"
#include "framework/inject/TypeData.h"
#include "framework/inject/TypeDescriptor.h"

namespace Loom::Inject {

// Registers implementations for service types, each under a key ("" when none is given). A type
// registered with Register gives a fresh instance per resolution; with RegisterSingleton one shared
// instance, created on the first resolution unless a ready one is handed over.
class IInjectContainer {
public:
    // Turns a pointer to the implementation type into a pointer to the service type; with multiple
    // inheritance the two may differ.
    using ServiceCast = void* (*)(void* implementation);

    virtual ~IInjectContainer() = default;

    // Fails with InjectError "Register type is failed!" when the key is taken for the service type or the
    // implementation type already has a record.
    virtual void RegisterType(const TypeDescriptor& service, const TypeDescriptor& implementation,
                              ServiceCast toService, TypeData record, std::string_view key) = 0;

    template <class T>
    void Register(std::string_view key = {}) {
        Register<T, T>(key);
    }

    template <class TService, class TImplementation>
    void Register(std::string_view key = {}) {
        static_assert(std::is_default_constructible_v<TImplementation>,
                      "the container creates each instance with the default constructor");
        Add<TService, TImplementation>(TypeOf<TImplementation>().Describe(), key);
    }

    template <class T>
    void RegisterSingleton(std::string_view key = {}) {
        RegisterSingleton<T, T>(key);
    }

    template <class TService, class TImplementation>
    void RegisterSingleton(std::string_view key = {}) {
        static_assert(std::is_default_constructible_v<TImplementation>,
                      "the container creates the instance with the default constructor");
        TypeData record = TypeOf<TImplementation>().Describe();
        record.IsSingleton = true;
        Add<TService, TImplementation>(std::move(record), key);
    }

    // Registers T (the declared type, not the run-time type) as both service and implementation. The
    // container does not take ownership: the instance must outlive every use of the container.
    template <class T>
    void RegisterSingleton(T& instance, std::string_view key = {}) {
        TypeData record = TypeOf<T>().Describe();
        record.IsSingleton = true;
        record.Instance = std::shared_ptr<void>(static_cast<void*>(std::addressof(instance)), [](void*) {});
        Add<T, T>(std::move(record), key);
    }

private:
    template <class TService, class TImplementation>
    void Add(TypeData record, std::string_view key) {
        static_assert(std::is_base_of_v<TService, TImplementation>,
                      "the implementation must derive from the service type");
        RegisterType(TypeOf<TService>(), TypeOf<TImplementation>(), &ToService<TService, TImplementation>,
                     std::move(record), key);
    }

    template <class TService, class TImplementation>
    static void* ToService(void* implementation) {
        return static_cast<TService*>(static_cast<TImplementation*>(implementation));
    }
};

}  // namespace Loom::Inject
