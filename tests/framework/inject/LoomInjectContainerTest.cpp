/*
 * Checks how the container registers types, creates instances and fills their declared members. A
 * type names its dependencies in a static DeclareInjection; Inject fills an existing object from
 * it, and Resolve returns an instance whose members are filled the same way. Singletons are
 * created on first use and shared, other types are built anew each time, and a key selects among
 * implementations of one interface. Failures are raised as InjectError, and the tests compare the
 * exact messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/inject/InjectError.h"
#include "framework/inject/LoomInjectContainer.h"

namespace Loom::Inject {
namespace {

// Has no content because the tests only compare its address.
struct Engine {};

struct Car {
    // Shared by all tests in the process, so the fixture sets it back to zero before each one.
    static inline int constructed = 0;
    Car() { ++constructed; }

    Engine* engine = nullptr;
    static void DeclareInjection(InjectDeclaration<Car>& d) { d.Field(&Car::engine); }
};

class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual std::string Name() const = 0;
};

class Pistol : public IWeapon {
public:
    std::string Name() const override { return "pistol"; }
};

// The weapon interface is not the first base, so its address differs from the object's.
struct Ammo {
    // A value other than zero lets a test notice when injection writes into the wrong base of an
    // object.
    int rounds = 30;
};
class Rifle : public Ammo, public IWeapon {
public:
    std::string Name() const override { return "rifle"; }
};

struct Soldier {
    IWeapon* sidearm = nullptr;
    IWeapon* primary = nullptr;
    // Both members have the same type, so only the keys tell the container which implementation
    // goes where.
    static void DeclareInjection(InjectDeclaration<Soldier>& d) {
        d.Field(&Soldier::sidearm, "pistol");
        d.Field(&Soldier::primary, "rifle");
    }
};

// Declares a property, then the field, then another property; the log shows the order they are filled.
class Ordered {
public:
    Engine* engine = nullptr;
    std::vector<std::string> log;

    void SetSecond(Engine*) { Record("second"); }
    void SetFirst(Engine*) { Record("first"); }

    // The field stands between the two properties on purpose, so that plain declaration order
    // would give a different log.
    static void DeclareInjection(InjectDeclaration<Ordered>& d) {
        d.Property(&Ordered::SetFirst);
        d.Field(&Ordered::engine);
        d.Property(&Ordered::SetSecond);
    }

private:
    // The engine field is null until it is injected, so the suffix tells whether the fields were
    // already filled when the setter ran.
    void Record(const std::string& name) { log.push_back(name + (engine != nullptr ? " after field" : "")); }
};

struct Chassis {
    Engine* engine = nullptr;
    static void DeclareInjection(InjectDeclaration<Chassis>& d) { d.Field(&Chassis::engine); }
};

// Takes over the base's declaration without one of its own.
struct Truck : Chassis {};

// Has a declaration of its own and includes the base's; the base sits behind another one.
struct Tank : Ammo, Chassis {
    IWeapon* cannon = nullptr;
    void SetCannon(IWeapon* weapon) { cannon = weapon; }
    // This declaration hides the one in Chassis, so the base's field would stay null without the
    // explicit Inherit.
    static void DeclareInjection(InjectDeclaration<Tank>& d) {
        d.Inherit<Chassis>();
        d.Property(&Tank::SetCannon, "rifle");
    }
};

// Hen and Egg point at each other, so one of them has to be announced before it is defined.
struct Hen;
struct Egg {
    Hen* hen = nullptr;
    static void DeclareInjection(InjectDeclaration<Egg>& d) { d.Field(&Egg::hen); }
};
struct Hen {
    Egg* egg = nullptr;
    static void DeclareInjection(InjectDeclaration<Hen>& d) { d.Field(&Hen::egg); }
};

// Needs another object of its own type, which can only work out if instances are shared.
struct Loop {
    Loop* next = nullptr;
    static void DeclareInjection(InjectDeclaration<Loop>& d) { d.Field(&Loop::next); }
};

struct Unregistered {};

// Declaring a constructor with a parameter removes the implicit default one, so the container
// cannot create this type itself.
struct NoDefault {
    explicit NoDefault(int) {}
};

// Returns a copy of the error so that the caller can check its texts. If nothing was raised, the
// test is marked as failed but goes on with an empty error; exceptions of other types pass
// through.
InjectError CaughtError(const std::function<void()>& action) {
    try {
        action();
    } catch (const InjectError& error) {
        return error;
    }
    ADD_FAILURE() << "no InjectError was raised";
    return InjectError("");
}

class LoomInjectContainerTest : public ::testing::Test {
protected:
    void SetUp() override { Car::constructed = 0; }

    LoomInjectContainer container;
    Engine engine;
};

TEST_F(LoomInjectContainerTest, ConflictingRegistrationFailsAndLeavesNothingBehind) {
    // The first registration has to succeed and the second has to fail with the given cause.
    struct Case {
        const char* name;
        std::function<void(LoomInjectContainer&)> first;
        std::function<void(LoomInjectContainer&)> second;
        std::string cause;
    };
    Engine other;
    // The lambdas take the container as auto, so its type is dependent and the word template is
    // needed before explicit type arguments.
    const Case cases[] = {
        {"singleton type twice", [](auto& c) { c.template RegisterSingleton<Car>(); },
         [](auto& c) { c.template RegisterSingleton<Car>(); },
         "The key `` is already registered for the type `Car`."},
        {"ready instance type twice", [this](auto& c) { c.RegisterSingleton(engine); },
         [&other](auto& c) { c.RegisterSingleton(other); },
         "The key `` is already registered for the type `Engine`."},
        {"one implementation under two keys", [](auto& c) { c.template Register<IWeapon, Pistol>("pistol"); },
         [](auto& c) { c.template Register<IWeapon, Pistol>("spare"); },
         "The implementation type `Pistol` is already registered."},
        {"two implementations under one key", [](auto& c) { c.template Register<IWeapon, Pistol>("gun"); },
         [](auto& c) { c.template Register<IWeapon, Rifle>("gun"); },
         "The key `gun` is already registered for the type `IWeapon`."},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        LoomInjectContainer fresh;
        testCase.first(fresh);
        const InjectError error = CaughtError([&] { testCase.second(fresh); });
        // The message is the same for every conflict; the details are in Cause.
        EXPECT_STREQ(error.what(), "Register type is failed!");
        EXPECT_EQ(error.Cause(), testCase.cause);
    }
    // The failed registration under "spare" must not have left a binding to a record it never added.
    container.Register<IWeapon, Pistol>("pistol");
    // The implementation type is already taken, although the key "spare" itself is free.
    EXPECT_THROW((container.Register<IWeapon, Pistol>("spare")), InjectError);
    // The error has to say that the key is unknown, which shows that the failed attempt did not
    // leave it behind.
    EXPECT_EQ(
        CaughtError([&] { container.Resolve<IWeapon>("spare"); }).what(),
        std::string("There is no implementation registered with the key `spare` for the type `IWeapon`."));
}

TEST_F(LoomInjectContainerTest, ResolutionFailuresNameTheTypeAndTheKey) {
    struct Case {
        const char* name;
        std::function<void(LoomInjectContainer&)> act;
        std::string message;
    };
    container.Register<IWeapon, Rifle>("rifle");
    NoDefault noDefault(1);
    // Makes the type known to the container as a side effect. Without this step the last case
    // would report a type that is not registered instead of the lack of a default constructor.
    container.Inject(noDefault);
    const Case cases[] = {
        {"never registered", [](auto& c) { c.template Resolve<Unregistered>(); },
         "The type `Unregistered` is not registered."},
        {"unknown key", [](auto& c) { c.template Resolve<IWeapon>("pistol"); },
         "There is no implementation registered with the key `pistol` for the type `IWeapon`."},
        {"no key for a keyed registration", [](auto& c) { c.template Resolve<IWeapon>(); },
         "There is no implementation registered with the key `` for the type `IWeapon`."},
        {"known only from injection and not constructible", [](auto& c) { c.template Resolve<NoDefault>(); },
         "The type `NoDefault` has no default constructor."},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(CaughtError([&] { testCase.act(container); }).what(), testCase.message);
    }
}

TEST_F(LoomInjectContainerTest, SingletonIsSharedAndNonSingletonIsFreshEachTime) {
    container.RegisterSingleton(engine);
    container.RegisterSingleton<IWeapon, Rifle>();
    container.Register<Car>();

    EXPECT_EQ(container.Resolve<Engine>(), &engine);
    // Resolved twice through the interface, a singleton has to give the same pointer.
    EXPECT_EQ(container.Resolve<IWeapon>(), container.Resolve<IWeapon>());
    Car* first = container.Resolve<Car>();
    Car* second = container.Resolve<Car>();
    EXPECT_NE(first, second);
    // Each fresh car is injected too, and both share the one registered engine.
    EXPECT_EQ(first->engine, &engine);
    EXPECT_EQ(second->engine, &engine);
}

TEST_F(LoomInjectContainerTest, SingletonWithoutInstanceIsCreatedAndInjectedOnFirstResolution) {
    container.RegisterSingleton(engine);
    container.RegisterSingleton<Car>();
    // Registration alone must not construct anything.
    EXPECT_EQ(Car::constructed, 0);

    Car* car = container.Resolve<Car>();
    EXPECT_EQ(car->engine, &engine);
    EXPECT_EQ(container.Resolve<Car>(), car);
    // The second resolution has returned the stored car and built no other.
    EXPECT_EQ(Car::constructed, 1);
}

TEST_F(LoomInjectContainerTest, ReadyInstanceIsNotOwned) {
    // The test owns this object and lets the container go first, at the end of the inner scope.
    auto owned = std::make_unique<Engine>();
    {
        LoomInjectContainer shortLived;
        shortLived.RegisterSingleton(*owned);
    }
    // Had the container deleted it, this reset would be a double delete.
    owned.reset();
}

TEST_F(LoomInjectContainerTest, KeysSelectTheImplementationForResolutionAndMembers) {
    container.Register<IWeapon, Pistol>("pistol");
    // Only the rifle is a singleton, so the soldier's primary can be compared by address below.
    // The pistol is new on each resolution, which leaves only its name to compare.
    container.RegisterSingleton<IWeapon, Rifle>("rifle");

    EXPECT_EQ(container.Resolve<IWeapon>("pistol")->Name(), "pistol");
    EXPECT_EQ(container.Resolve<IWeapon>("rifle")->Name(), "rifle");
    Soldier soldier;
    container.Inject(soldier);
    EXPECT_EQ(soldier.sidearm->Name(), "pistol");
    EXPECT_EQ(soldier.primary, container.Resolve<IWeapon>("rifle"));
}

TEST_F(LoomInjectContainerTest, InjectingAnUnregisteredTypeRegistersItAsNonSingleton) {
    container.RegisterSingleton(engine);
    Car car;
    container.Inject(car);
    EXPECT_EQ(car.engine, &engine);

    Car* resolved = container.Resolve<Car>();
    // The injected object does not become the registered instance; resolving builds a separate
    // one.
    EXPECT_NE(resolved, &car);
    EXPECT_NE(container.Resolve<Car>(), resolved);
    Car again;
    // The type is known by now, and injecting a second object must not fail as a duplicate
    // registration.
    container.Inject(again);
    EXPECT_EQ(again.engine, &engine);
}

TEST_F(LoomInjectContainerTest, FieldsAreFilledBeforePropertiesEachInDeclarationOrder) {
    container.RegisterSingleton(engine);
    Ordered ordered;
    container.Inject(ordered);
    // SetFirst is declared before the field but still sees it filled, and the two setters keep
    // their own order.
    EXPECT_EQ(ordered.log, (std::vector<std::string>{"first after field", "second after field"}));
}

TEST_F(LoomInjectContainerTest, BaseClassDeclarationsCount) {
    container.RegisterSingleton(engine);
    container.RegisterSingleton<IWeapon, Rifle>("rifle");

    // Has no declaration of its own, so the one inherited from Chassis has to be found and
    // applied.
    Truck truck;
    container.Inject(truck);
    EXPECT_EQ(truck.engine, &engine);
    Tank tank;
    container.Inject(tank);
    EXPECT_EQ(tank.engine, &engine);
    EXPECT_EQ(tank.cannon, container.Resolve<IWeapon>("rifle"));
    // Chassis is not the first base of Tank. A pointer written without adjusting for that could
    // land in Ammo and change the rounds.
    EXPECT_EQ(tank.rounds, 30);
}

TEST_F(LoomInjectContainerTest, SingletonsMayReferToEachOtherButAFreshInstanceMayNotNeedItself) {
    container.RegisterSingleton<Hen>();
    container.RegisterSingleton<Egg>();
    Hen* hen = container.Resolve<Hen>();
    // While the hen is being filled, the egg already asks for it. The circle closes only if the
    // container hands out the same hen instead of starting on another.
    EXPECT_EQ(hen->egg->hen, hen);

    // Not a singleton, so each Loop would need another fresh one without end; the container has to
    // stop this with an error.
    container.Register<Loop>();
    EXPECT_EQ(CaughtError([&] { container.Resolve<Loop>(); }).what(),
              std::string("The type `Loop` depends on itself."));
    // The failure is not sticky: the guard is released for the next attempt.
    EXPECT_EQ(CaughtError([&] { container.Resolve<Loop>(); }).what(),
              std::string("The type `Loop` depends on itself."));
}

TEST_F(LoomInjectContainerTest, RegistersItselfAsASingleton) {
    // Nothing is registered here by the test. The address shows that the container offers itself
    // and not a new container.
    EXPECT_EQ(container.Resolve<LoomInjectContainer>(), &container);
}

}  // namespace
}  // namespace Loom::Inject
