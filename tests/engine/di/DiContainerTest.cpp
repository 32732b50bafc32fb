/*
 * Checks the dependency container with small services that write to a journal when they are made
 * and when their roles run, so one ordered list shows both what happened and when. A test binds
 * types, in most cases through the lambda that Make returns, builds the container, then resolves,
 * ticks or disposes and compares the journal. The journal is held by reference, so it is declared
 * before the containers and outlives them. Further tests cover parent lookup, error texts,
 * arguments, factories and the order in which objects end.
 */
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Factory.h"
#include "engine/di/HubAndListener.h"

using namespace Engine;
using Engine::Testing::Hub;
using Engine::Testing::HubListener;

namespace {

using Journal = std::vector<std::string>;

// A service that notes when it is made and when its roles run.
class Noted : public IInitializable, public ITickable, public IDisposable {
public:
    // The entry is written in the body, after _tag is initialized, so a service tagged "init"
    // notes "init:new".
    Noted(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) { Note("new"); }
    void Initialize() override { Note("Initialize"); }
    void Tick() override { Note("Tick"); }
    void Dispose() override { Note("Dispose"); }

private:
    void Note(const char* what) { _journal.push_back(_tag + ":" + what); }
    Journal& _journal;
    std::string _tag;
};
// The number only makes distinct types. Bindings are looked up by type, so Tagged<1> and Tagged<2>
// can be bound apart while behaving alike.
template <int N>
struct Tagged : Noted {
    using Noted::Noted;
};

// The lambda keeps a reference to the journal and the bare tag pointer, so both must outlive the
// container; the tests pass string literals. It makes a new object on each call, so a single made
// twice would show as a second "new" entry.
template <typename T>
auto Make(Journal& journal, const char* tag) {
    return [&journal, tag](DiContainer&) { return std::make_shared<T>(journal, tag); };
}

// The lazy service is bound first yet is absent after Build. The other three are made before any
// Initialize runs, and "eager" has the method but is not bound to the role, so it is not
// initialized.
TEST(DiContainer, BuildMakesEagerAndRoleObjectsThenInitializesInBindingOrder) {
    Journal journal;
    DiContainer container;
    container.Bind<Tagged<1>>().AsSingle().FromMethod(Make<Tagged<1>>(journal, "lazy"));
    container.Bind<Tagged<2>, IInitializable>().To<Tagged<2>>().AsSingle().FromMethod(Make<Tagged<2>>(journal, "init"));
    container.Bind<Tagged<3>>().AsSingle().NonLazy().FromMethod(Make<Tagged<3>>(journal, "eager"));
    // The order of the roles inside one binding does not matter here; "both" initializes after
    // "init" because its binding came later.
    container.Bind<ITickable, IInitializable, Tagged<4>>().To<Tagged<4>>().AsSingle().FromMethod(
        Make<Tagged<4>>(journal, "both"));
    container.Build();
    EXPECT_EQ(journal, (Journal{"init:new", "eager:new", "both:new", "init:Initialize", "both:Initialize"}))
        << "the lazy one waits for its first request; Initialize runs only for its role";

    // Clearing drops the build entries, so the list that follows holds only what Tick and the
    // later requests add. Tagged<1> derives from ITickable too, but is bound as itself alone and
    // is not ticked.
    journal.clear();
    container.Tick();
    EXPECT_EQ(journal, (Journal{"both:Tick"}));
    auto lazy = container.Resolve<Tagged<1>>();
    // The second Resolve must not run the lambda again; the journal check below would then hold
    // two "lazy:new" entries.
    EXPECT_EQ(lazy, container.Resolve<Tagged<1>>()) << "single: one object per container";
    EXPECT_EQ(journal, (Journal{"both:Tick", "lazy:new"}));
}

TEST(DiContainer, ResolvesThroughTheParentAndSharesItsSingles) {
    Journal journal;
    auto project = std::make_shared<DiContainer>();
    project->Bind<Tagged<1>>().AsSingle().FromMethod(Make<Tagged<1>>(journal, "project"));
    project->Build();
    // The child takes shared ownership of its parent, which is why project is a shared_ptr and
    // scene can be a plain local.
    DiContainer scene(project);
    scene.Bind<Tagged<2>>().AsSingle().FromMethod(Make<Tagged<2>>(journal, "scene"));
    scene.Build();

    EXPECT_EQ(scene.Resolve<Tagged<1>>(), project->Resolve<Tagged<1>>());
    EXPECT_NE(scene.TryResolve<Tagged<2>>(), nullptr);
    // TryResolve answers null where Resolve would throw, so absence can be tested without
    // catching.
    EXPECT_EQ(project->TryResolve<Tagged<2>>(), nullptr) << "a parent never sees its child's bindings";
}

TEST(DiContainer, ErrorsNameTheType) {
    DiContainer container;
    struct Cycle {};
    // The lambda asks for the very type it is making. Without cycle detection this would recurse
    // until the stack ran out.
    container.Bind<Cycle>().AsSingle().FromMethod([](DiContainer& c) { return c.Resolve<Cycle>(); });
    container.Bind<std::string>().AsTransient();
    // Each case holds a fragment of the expected message. The vector's name is left open after
    // "int", so it matches whether or not the printed type goes on with an allocator.
    const struct {
        const char* name;
        std::function<void()> call;
        const char* expected;
    } cases[] = {
        {"nothing bound", [&] { container.Resolve<std::vector<int>>(); }, "nothing is bound to std::vector<int"},
        {"cycle", [&] { container.Resolve<Cycle>(); }, "circular dependency"},
        {"reference to a transient", [&] { container.ResolveLongLived<std::string>(); }, "is not single"},
    };
    // The exception is caught by hand because its text is checked, not just its type. ADD_FAILURE
    // marks the case when nothing was thrown, and the loop goes on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "expected a DiError";
        } catch (const DiError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(container.TryResolve<std::vector<int>>(), nullptr);
}

struct Holder {
    virtual ~Holder() = default;
    virtual std::string Name() const = 0;
};
struct NamedHolder : Holder {
    explicit NamedHolder(std::string n) : name(std::move(n)) {}
    std::string Name() const override { return name; }
    std::string name;
};

TEST(DiContainer, ResolveAllGivesInstancesBoundSideBySideLocalFirst) {
    // These live on the stack and are bound as instances, so they are declared before the
    // containers and outlive them.
    NamedHolder a("a"), b("b"), c("c");
    auto project = std::make_shared<DiContainer>();
    project->Bind<Holder>().FromInstance(c);
    DiContainer scene(project);
    scene.Bind<Holder>().FromInstance(a);
    scene.Bind<Holder>().FromInstance(b);
    std::vector<std::string> names;
    // "c" was bound first of all but sits in the parent, so it comes after the scene's own two.
    for (const auto& holder : scene.ResolveAll<Holder>()) names.push_back(holder->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THROW(scene.Resolve<Holder>(), DiError) << "one of several is ambiguous";
}

// Constructor injection written out: a service, a reference, and a value from WithArguments.
struct Settings {
    int level = 0;
};
struct Launcher {
    // Both levels are copied out at construction, so the test can tell afterwards what each
    // parameter received.
    Launcher(std::shared_ptr<Tagged<1>> s, Settings& shared, Settings given)
        : service(std::move(s)), sharedLevel(shared.level), givenLevel(given.level) {}
    std::shared_ptr<Tagged<1>> service;
    int sharedLevel;
    int givenLevel;
};

TEST(DiContainer, ConstructTakesArgumentsByTypeAndTheRestFromTheContainer) {
    Journal journal;
    DiContainer container;
    container.Bind<Tagged<1>>().AsSingle().FromMethod(Make<Tagged<1>>(journal, "service"));
    // Settings is not bound, so the one argument of type Settings serves both the reference and
    // the value parameter. The shared_ptr matches no argument and is resolved. Level 7 differs
    // from the default 0, so a default-made Settings would be noticed.
    container.Bind<Launcher>()
        .AsSingle()
        .WithArguments(Settings{7})
        .Construct<std::shared_ptr<Tagged<1>>, Settings&, Settings>();
    container.Build();
    auto launcher = container.Resolve<Launcher>();
    EXPECT_EQ(launcher->service, container.Resolve<Tagged<1>>());
    EXPECT_EQ(launcher->sharedLevel, 7);
    EXPECT_EQ(launcher->givenLevel, 7);
}

enum class Kind { Small, Large };
struct Product {
    Kind kind;
    int serial;
};
// The counter lives in the factory and is raised before use, so serials start at 1. A second
// product with serial 2 shows that one factory object served both calls.
struct ProductFactory : IFactory<Kind, std::shared_ptr<Product>> {
    std::shared_ptr<Product> Create(const Kind& kind) override {
        return std::make_shared<Product>(Product{kind, ++made});
    }
    int made = 0;
};

TEST(DiContainer, AFactoryMakesANewProductPerCall) {
    DiContainer container;
    container.BindFactory<Kind, std::shared_ptr<Product>>().FromFactory<ProductFactory>();
    container.BindFactory<int, std::string>().FromMethod(
        [](DiContainer&, const int& n) { return std::string(n, '*'); });
    container.Build();
    // The reference outlives the pointer it came from and relies on the container keeping the
    // factory.
    auto& factory = *container.Resolve<Factory<Kind, std::shared_ptr<Product>>>();
    auto first = factory.Create(Kind::Small);
    auto second = factory.Create(Kind::Large);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->kind, Kind::Small);
    EXPECT_EQ(second->kind, Kind::Large);
    EXPECT_EQ(second->serial, 2);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // template list.
    EXPECT_EQ((container.Resolve<Factory<int, std::string>>()->Create(3)), "***");
}

// Failing throws from its Dispose, yet the other service must still get its call and the exception
// must not leave the container.
TEST(DiContainer, DisposeRunsEveryDisposableOnceEvenWhenOneFails) {
    struct Failing : IDisposable {
        void Dispose() override { throw std::runtime_error("stuck"); }
    };
    Journal journal;
    {
        // The inner scope makes the container's destructor run before the journal is read, so two
        // explicit calls and the destructor together must yield a single "a:Dispose".
        DiContainer container;
        container.Bind<IDisposable, Failing>().To<Failing>().AsSingle();
        container.Bind<IDisposable, Tagged<1>>().To<Tagged<1>>().AsSingle().FromMethod(Make<Tagged<1>>(journal, "a"));
        container.Build();
        container.Dispose();
        container.Dispose();
        EXPECT_THROW(container.Resolve<Tagged<1>>(), DiError);
    }
    EXPECT_EQ(journal, (Journal{"a:new", "a:Dispose"}));
}

// Making the listener first requires the Hub, so the making order is Hub, HubListener and the
// release order is the reverse. Were the Hub to go first, the listener's destructor would write
// through a dangling reference.
TEST(DiContainer, ObjectsOutliveDisposeAndGoNewestMadeFirst) {
    Journal journal;
    DiContainer container;
    // Bound before what it is built from, so the order of binding and the order of making disagree.
    container.Bind<HubListener>().Construct<Hub&>().AsSingle().NonLazy();
    container.Bind<Hub>().FromMethod([&journal](DiContainer&) { return std::make_shared<Hub>(journal); }).AsSingle();
    container.Build();

    container.Dispose();
    EXPECT_TRUE(journal.empty()) << "disposing closes the container; its objects stay until they are released";
    container.ReleaseObjects();
    EXPECT_EQ(journal, (Journal{"~HubListener", "~Hub"}));
    // A second release finds nothing left and adds no entries.
    container.ReleaseObjects();
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
