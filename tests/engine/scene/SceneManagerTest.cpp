/*
 * Checks how SceneManager changes scenes: a load is only noted when requested, and at the start of
 * the next frame the old scene ends and the new one is built. The fixture registers scenes "A" and
 * "B", each with a Marker component and a Resource service that write to one journal, so the order
 * of teardown and building can be read from it. Further tests cover a builder that throws, the
 * project container's longer life, tasks tied to a scene's token, and services that objects still
 * use while they end.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/HubAndListener.h"
#include "engine/platform/Application.h"
#include "engine/tasks/Tasks.h"
#include "support/TestHost.h"

using namespace Engine;
using Engine::Testing::Hub;
using Engine::Testing::HubListener;
using Engine::Testing::TestHost;

namespace {

using Journal = std::vector<std::string>;

class Marker : public Component {
public:
    Marker(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    std::function<void()> onUpdate;

protected:
    void Awake() override { _journal.push_back(_tag + ":Awake"); }
    void Update() override {
        _journal.push_back(_tag + ":Update");
        // Moved out first, so a load requested here is requested once and not again in later
        // updates.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    void OnDestroy() override { _journal.push_back(_tag + ":OnDestroy"); }

private:
    Journal& _journal;
    std::string _tag;
};

class Resource : public IDisposable {
public:
    explicit Resource(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void Dispose() override { _journal.push_back(_tag + ":Dispose"); }

private:
    Journal& _journal;
    std::string _tag;
};

// Lets a test give its bindings as a lambda in place of a new installer type.
class LambdaInstaller : public IInstaller {
public:
    explicit LambdaInstaller(std::function<void(DiContainer&)> install) : _install(std::move(install)) {}
    void Install(DiContainer& container) override { _install(container); }

private:
    std::function<void(DiContainer&)> _install;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B"})
            host.RegisterScene(name, [this, name](Scene& scene) {
                // Runs at each build of the scene, so the map holds the newest marker for a name;
                // a pointer from an earlier build is dead once that scene has ended.
                markers[name] = &scene.CreateObject(std::string("Root") + name).AddComponent<Marker>(journal, name);
                scene.AddInstaller<LambdaInstaller>([this, name](DiContainer& c) {
                    // Both types are bound to one single instance. The container finds it through
                    // IDisposable when it ends, which writes the Dispose entry though no test here
                    // resolves a Resource.
                    c.Bind<IDisposable, Resource>().To<Resource>().AsSingle().FromMethod(
                        [this, name](DiContainer&) { return std::make_shared<Resource>(journal, name); });
                });
            });
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;  // outlives the host, whose end disposes the services that write to it
    TestHost host;
    std::map<std::string, Marker*> markers;
};

TEST_F(SceneManagerTest, ALoadRequestedInAFrameIsAppliedAtTheStartOfTheNext) {
    std::vector<std::string> loaded;
    // Subscribed before Boot so that the first scene is heard too, and kept in a local because the
    // subscription ends with it.
    const auto onSceneLoaded =
        SceneManager::Instance().SceneLoaded.Subscribe([&](Scene& scene) { loaded.push_back(scene.name()); });
    host.Boot("A");
    // Requests the load from inside the Update walk, where replacing the scene at once would pull
    // the running component away.
    markers["A"]->onUpdate = [] { SceneManager::Instance().LoadScene("B"); };
    Take();

    host.Step();
    EXPECT_EQ(host.ActiveScene().name(), "A") << "the rest of the frame still runs in the old scene";
    EXPECT_EQ(Take(), (Journal{"A:Update"}));

    host.Step();
    EXPECT_EQ(host.ActiveScene().name(), "B");
    // The old scene's container is disposed and its objects destroyed before the new scene is built.
    EXPECT_EQ(Take(), (Journal{"A:Dispose", "A:OnDestroy", "B:Awake", "B:Update"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SceneManagerTest, AnUnknownSceneFailsAtOnceNamingIt) {
    host.Boot("A");
    try {
        SceneManager::Instance().LoadScene("Nowhere");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'Nowhere'"), std::string::npos) << e.what();
    }
    // A refused request leaves nothing behind that a later frame might try to load.
    EXPECT_FALSE(SceneManager::Instance().HasPendingLoad());
    host.Step();
    EXPECT_EQ(host.ActiveScene().name(), "A");
}

// A scene that throws while built is taken down again and the scene before comes back; when there is none to come
// back to, the game is asked to quit rather than left with a frozen, half-built scene.
TEST_F(SceneManagerTest, ASceneThatThrowsWhileBuiltGivesBackTheSceneBefore) {
    host.RegisterScene("Broken", [this](Scene& scene) {
        scene.CreateObject("Half").AddComponent<Marker>(journal, "Broken");
        // Thrown after one object was created, so there is a half-built scene to clear away.
        throw std::runtime_error("An item with the same key has already been added.");
    });
    host.Boot("A");
    SceneManager::Instance().LoadScene("Broken");
    Take();
    host.Step();
    EXPECT_EQ(host.ActiveScene().name(), "A");
    // A had already ended when the builder of "Broken" threw, so coming back means building A
    // anew, with a second Awake. The journal has no entry tagged "Broken": its marker was not
    // woken, and got no OnDestroy either.
    EXPECT_EQ(Take(), (Journal{"A:Dispose", "A:OnDestroy", "A:Awake", "A:Update"}));
    EXPECT_EQ(host.ActiveScene().GetRootGameObjects().size(), 1u) << "nothing of the half-built scene is left";
    EXPECT_TRUE(host.Log().Contains(LogLevel::Error, "An item with the same key"));
    EXPECT_FALSE(Application::IsQuitRequested());

    // The scene it went back to asks for the broken one again: no second way back, the game quits.
    SceneManager::Instance().LoadScene("Broken");
    host.Step();
    EXPECT_EQ(SceneManager::Instance().GetActiveScene(), nullptr);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(SceneManagerTest, EndingASceneDisposesItsContainerButNotTheProjectOne) {
    // Same binding as in the scenes, but in the project container, which outlives the scene
    // changes below.
    host.ProjectContainer().Bind<IDisposable, Resource>().To<Resource>().AsSingle().FromMethod(
        [this](DiContainer&) { return std::make_shared<Resource>(journal, "project"); });
    host.Boot("A");
    SceneManager::Instance().LoadScene("A");  // a restart builds a fresh scene of the same name
    host.Step();
    SceneManager::Instance().LoadScene("B");
    host.Step();
    const Journal all = Take();
    // Two scenes named "A" have ended: the first gave way to the restart, the second to "B".
    EXPECT_EQ(std::count(all.begin(), all.end(), "A:Dispose"), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), "project:Dispose"), 0);
    EXPECT_FALSE(host.ProjectContainer().IsDisposed());
}

// The token is taken by value and so lives in the coroutine itself; the journal is a reference and
// must outlive the wait.
Task<void> WaitThenNote(CancellationToken token, Journal& journal) {
    co_await Delay(100, DelayType::Game, token);
    journal.push_back("resumed");
}

TEST_F(SceneManagerTest, ATaskWaitingWithTheSceneTokenNeverResumesIntoTheEndedScene) {
    host.Boot("A");
    // Copied out while A is active, since the scene it came from is gone when the token is asked
    // below.
    CancellationToken token = host.ActiveScene().Token();
    WaitThenNote(token, journal).Forget();
    SceneManager::Instance().LoadScene("B");
    host.StepFrames(30);  // half a second: the delay would long be over
    EXPECT_TRUE(token.IsCancellationRequested());
    const Journal all = Take();
    EXPECT_EQ(std::count(all.begin(), all.end(), "resumed"), 0);
    EXPECT_FALSE(host.Log().Contains(LogLevel::Exception, "")) << "a cancelled wait ends quietly";
}

// A component that subscribes to a scene service when injected and unsubscribes both in OnDestroy and in its
// destructor.
class HubWatcher : public Component {
public:
    // Uses the hub after OnDestroy has run, so the services must outlive the components themselves
    // and not just their hooks.
    ~HubWatcher() override {
        _hub->journal.push_back("~HubWatcher");
        _subscription.Reset();
    }
    void Inject(DiContainer& container) override {
        Component::Inject(container);
        // Keeps a plain pointer and no share in the ownership, so it cannot hide a hub that was
        // released too early.
        _hub = container.ResolveLongLived<Hub>().get();
        // Two subscriptions to the same event, one to be dropped in each stage of the component's
        // end.
        _subscription = _hub->changed.Subscribe([] {});
        _untilDestroy = _hub->changed.Subscribe([] {});
    }

protected:
    void OnDestroy() override {
        _hub->journal.push_back("HubWatcher:OnDestroy");
        _untilDestroy.Reset();
    }

private:
    Hub* _hub = nullptr;
    ScopedSubscription _untilDestroy;
    ScopedSubscription _subscription;
};

TEST_F(SceneManagerTest, ASceneEndsItsObjectsWhileItsServicesLiveThenReleasesTheServicesNewestFirst) {
    host.RegisterScene("Hub", [this](Scene& scene) {
        scene.CreateObject("Watcher").AddComponent<HubWatcher>();
        scene.AddInstaller<LambdaInstaller>([this](DiContainer& c) {
            // Bound before the hub it needs. NonLazy has it built though nothing asks for it, and
            // its constructor argument makes the container finish the hub first.
            c.Bind<HubListener>().Construct<Hub&>().AsSingle().NonLazy();
            c.Bind<Hub>().FromMethod([this](DiContainer&) { return std::make_shared<Hub>(journal); }).AsSingle();
            c.Bind<IDisposable, Resource>().To<Resource>().AsSingle().FromMethod(
                [this](DiContainer&) { return std::make_shared<Resource>(journal, "Hub"); });
        });
    });
    host.Boot("Hub");
    Take();
    SceneManager::Instance().LoadScene("B");
    host.Step();
    // Dispose comes first, while the services still exist; then the component ends in its two
    // stages; then the services are released. The listener goes before the hub because it was
    // created after it, whatever the order of the bindings.
    EXPECT_EQ(Take(), (Journal{"Hub:Dispose", "HubWatcher:OnDestroy", "~HubWatcher", "~HubListener", "~Hub", "B:Awake",
                               "B:Update"}));
}

}  // namespace
