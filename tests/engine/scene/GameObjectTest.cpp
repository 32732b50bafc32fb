/*
 * Checks how GameObject and its components live through frames: the order of hooks, activation,
 * deferred destruction, hooks that throw, and lookups in the tree. Recorder components write
 * "tag:hook" entries to the fixture's journal, and Take empties it between steps, so a comparison
 * covers just what happened since the last Take. Most tests boot a scene with one recorder and
 * then step the host frame by frame; the lookup test builds a tree outside a scene.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "support/TestHost.h"

using namespace Engine;
using Engine::Testing::TestHost;

namespace {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The callback is moved out before it is called, so it runs in one Update and not in the
        // next, and the member is already empty while it runs.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { _journal.push_back(_tag + ":" + hook); }
    Journal& _journal;
    std::string _tag;
};

class GameObjectTest : public ::testing::Test {
protected:
    // A scene with one root "Root" holding a recorder "a".
    void BootWithRecorder() {
        host.RegisterScene("Test", [this](Scene& scene) {
            // The scene owns the component; this plain pointer is good until the object or
            // component is destroyed.
            recorder = &scene.CreateObject("Root").AddComponent<Recorder>(journal, "a");
        });
        host.Boot("Test");
    }
    // Leaves an empty journal behind. A call whose result is dropped serves to forget the entries
    // of set-up frames.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;  // outlives the host, whose end destroys the objects that write to it
    TestHost host;
    Recorder* recorder = nullptr;
};

TEST_F(GameObjectTest, HooksRunInTheirDocumentedOrder) {
    BootWithRecorder();
    EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));

    GameObject& root = recorder->gameObject();
    // OnDisable is written by this call itself, between frames; the step that follows adds
    // nothing.
    root.SetActive(false);
    host.Step();
    root.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a:OnDisable", "a:OnEnable"})) << "no Update while inactive, no second Awake";

    host.Step();
    EXPECT_EQ(Take(), (Journal{"a:Update", "a:LateUpdate"})) << "Start runs once";

    // A component added during Update wakes at once and starts at the next frame, before its first Update.
    recorder->onUpdate = [&] { root.AddComponent<Recorder>(journal, "b"); };
    host.Step();
    EXPECT_EQ(Take(), (Journal{"a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"}));
    host.Step();
    EXPECT_EQ(Take(), (Journal{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(GameObjectTest, DisabledComponentWakesButStartsOnlyOnceEnabled) {
    host.RegisterScene("Test", [this](Scene& scene) {
        recorder = &scene.CreateObject("Root").AddComponent<Recorder>(journal, "a");
        // Disabling inside the scene's builder comes before the component wakes. The journal
        // therefore has Awake alone, without an OnEnable and OnDisable pair.
        recorder->SetEnabled(false);
    });
    host.Boot("Test");
    EXPECT_EQ(Take(), (Journal{"a:Awake"}));
    // OnEnable runs here at once, while Start waits for the next frame.
    recorder->SetEnabled(true);
    host.Step();
    EXPECT_EQ(Take(), (Journal{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(GameObjectTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    BootWithRecorder();
    GameObject& root = recorder->gameObject();
    GameObject& child = root.CreateChild("Child");
    auto& childRecorder = child.AddComponent<Recorder>(journal, "c");
    // Weak references can be asked after the objects are gone, when root and childRecorder may no
    // longer be touched.
    WeakRef<GameObject> rootRef(&root);
    WeakRef<Recorder> childRef(&childRecorder);
    // Lets "c" wake and start, and the next line drops those entries, so the frame under test
    // holds plain updates.
    host.Step();
    Take();

    // Destroyed from inside the Update walk: the rest of the frame still sees it.
    recorder->onUpdate = [&] {
        GameObject::Destroy(&root);
        EXPECT_TRUE(rootRef.IsAlive());
        EXPECT_TRUE(root.IsDestroyPending());
    };
    host.Step();
    // Both recorders still get Update and LateUpdate after the Destroy call. The teardown then
    // goes hook by hook: OnDisable for parent and child, then OnDestroy for parent and child.
    EXPECT_EQ(Take(), (Journal{"a:Update", "c:Update", "a:LateUpdate", "c:LateUpdate", "a:OnDisable", "c:OnDisable",
                               "a:OnDestroy", "c:OnDestroy"}));
    EXPECT_FALSE(rootRef.IsAlive());
    EXPECT_FALSE(childRef.IsAlive()) << "children go with their parent";
    EXPECT_EQ(rootRef.Get(), nullptr);
    EXPECT_TRUE(host.ActiveScene().GetRootGameObjects().empty());

    host.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(GameObjectTest, DestroyingAComponentLeavesItsObject) {
    BootWithRecorder();
    GameObject& root = recorder->gameObject();
    WeakRef<Recorder> ref(recorder);
    GameObject::Destroy(recorder);
    GameObject::Destroy(&root.transform());  // refused: an object keeps its Transform
    // Destroying a component is deferred like destroying an object: the recorder lives on until
    // the step below ends.
    EXPECT_TRUE(ref.IsAlive());
    host.Step();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponent<Transform>(), nullptr);
    EXPECT_TRUE(host.Log().Contains(LogLevel::Error, "Transform cannot be destroyed"));
}

TEST_F(GameObjectTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    // Sits on the same object as "a" and is added after it, so its throw falls between the updates
    // of "a" and "z".
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("broken behaviour"); }
    };
    BootWithRecorder();
    recorder->gameObject().AddComponent<Faulty>();
    auto& after = host.ActiveScene().CreateObject("After").AddComponent<Recorder>(journal, "z");
    (void)after;
    // The first step gets "z" past its Awake and Start; the second one is compared.
    host.Step();
    Take();
    host.Step();
    EXPECT_TRUE(host.Log().Contains(LogLevel::Exception, "broken behaviour"));
    // The throw costs neither the objects later in the walk their Update nor the frame its
    // LateUpdate pass.
    EXPECT_EQ(Take(), (Journal{"a:Update", "z:Update", "a:LateUpdate", "z:LateUpdate"}));
}

TEST_F(GameObjectTest, ComponentLookupsWalkTheTreeInOrder) {
    // Built on the stack and not through a scene, so the lookups are tested without a running
    // frame loop.
    GameObject root("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& b = a.CreateChild("B");
    Journal unused;
    auto& deep = b.AddComponent<Recorder>(unused, "deep");
    auto& onRoot = root.AddComponent<Recorder>(unused, "root");

    // The search starts at the object itself, so the root's own recorder wins over the deeper one,
    // although that was added first.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &onRoot);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), &deep);
    EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.transform());
    EXPECT_EQ(b.GetComponentInParent<Recorder>(), &deep);
    // A has no recorder of its own, so the search climbs to the root; B above stops at itself.
    EXPECT_EQ(a.GetComponentInParent<Recorder>(), &onRoot);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);

    a.SetActive(false);
    // Inactive objects are skipped unless true is passed. B was not switched off itself, but is
    // left out because A above it was.
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(true), &deep);
    // The path is relative to the transform asked and does not name the root; a missing step gives
    // null. Find reaches B although A is inactive.
    EXPECT_EQ(root.transform().Find("A/B"), &b.transform());
    EXPECT_EQ(root.transform().Find("A/C"), nullptr);
    EXPECT_TRUE(unused.empty()) << "a detached tree runs no hooks";
}

}  // namespace
