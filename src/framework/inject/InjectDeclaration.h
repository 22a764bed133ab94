#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/inject/TypeData.h"
#include "framework/inject/TypeDescriptor.h"
#include "framework/inject/TypeName.h"

namespace Loom::Inject {

class IServiceLocator;

template <class T>
const TypeDescriptor& TypeOf();

template <class T>
void DeclareMembers(TypeData& record);

namespace detail {
// Kept out of line so that this header does not need the locator's definition (which needs TypeOf).
void* ResolveService(IServiceLocator& locator, const TypeDescriptor& type, std::string_view key);
}  // namespace detail

// The list of a class's injectable members. C++ cannot find marked members by itself, so a class
// declares them in a static function the container calls once per type:
//
//     static void DeclareInjection(Loom::Inject::InjectDeclaration<Game>& d) {
//         d.Field(&Game::camera);                          // a T* member
//         d.Property(&Game::SetLevelManager, "main");      // a setter taking T*, with a key
//     }
//
// Fields are filled before properties whatever the order of the calls; each kind keeps its call order.
// A class without DeclareInjection has no marked members, except that it takes over the declaration of
// its nearest base class that has one; a class with its own declaration includes a base's with Inherit.
template <class C>
class InjectDeclaration {
public:
    explicit InjectDeclaration(TypeData& record) : _record(record) {}

    template <class F, class Owner>
    void Field(F* Owner::*field, std::string_view key = {}) {
        static_assert(std::is_base_of_v<Owner, C>, "the field must belong to the class or one of its bases");
        _record.Fields.push_back(InjectMember{
            std::string(key), [field](IServiceLocator& locator, void* object, std::string_view memberKey) {
                static_cast<C*>(object)->*field = Resolve<F>(locator, memberKey);
            }});
    }

    template <class F, class Owner>
    void Property(void (Owner::*setter)(F*), std::string_view key = {}) {
        static_assert(std::is_base_of_v<Owner, C>, "the setter must belong to the class or one of its bases");
        _record.Properties.push_back(InjectMember{
            std::string(key), [setter](IServiceLocator& locator, void* object, std::string_view memberKey) {
                (static_cast<C*>(object)->*setter)(Resolve<F>(locator, memberKey));
            }});
    }

    // Adds the members Base declares, in Base's order, as if they were declared here.
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, C> && !std::is_same_v<Base, C>, "Inherit takes a base class");
        TypeData base;
        DeclareMembers<Base>(base);
        AppendFromBase<Base>(base.Fields, _record.Fields);
        AppendFromBase<Base>(base.Properties, _record.Properties);
    }

private:
    template <class F>
    static F* Resolve(IServiceLocator& locator, std::string_view key) {
        return static_cast<F*>(detail::ResolveService(locator, TypeOf<F>(), key));
    }

    // The base's assigners expect a pointer to the base subobject, which may sit at another address.
    template <class Base>
    static void AppendFromBase(std::vector<InjectMember>& from, std::vector<InjectMember>& to) {
        for (InjectMember& member : from) {
            auto assignThroughBase = [assign = std::move(member.Assign)](IServiceLocator& locator,
                                                                         void* object, std::string_view key) {
                assign(locator, static_cast<Base*>(static_cast<C*>(object)), key);
            };
            to.push_back(InjectMember{member.Key, std::move(assignThroughBase)});
        }
    }

    TypeData& _record;
};

namespace detail {

template <class Declaration>
struct DeclaringClass;

template <class D>
struct DeclaringClass<void (*)(InjectDeclaration<D>&)> {
    using Type = D;
};

}  // namespace detail

// Fills the record's member lists from T's declaration (or from the base class whose declaration T
// inherits when it has none of its own).
template <class T>
void DeclareMembers(TypeData& record) {
    if constexpr (requires { &T::DeclareInjection; }) {
        using Declarer = typename detail::DeclaringClass<decltype(&T::DeclareInjection)>::Type;
        InjectDeclaration<T> declaration(record);
        if constexpr (std::is_same_v<Declarer, T>) {
            T::DeclareInjection(declaration);
        } else {
            declaration.template Inherit<Declarer>();
        }
    }
}

template <class T>
TypeData DescribeType() {
    TypeData record;
    DeclareMembers<T>(record);
    if constexpr (std::is_default_constructible_v<T>) {
        record.Create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    return record;
}

// The descriptor of T, the same object for every call. Const and volatile are ignored.
template <class T>
const TypeDescriptor& TypeOf() {
    using Type = std::remove_cv_t<T>;
    static const TypeDescriptor descriptor(typeid(Type), TypeName<Type>(), &DescribeType<Type>);
    return descriptor;
}

}  // namespace Loom::Inject
