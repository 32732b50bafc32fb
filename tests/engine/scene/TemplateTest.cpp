/*
 * Checks Template and Instantiate: a builder function makes a prototype, and instantiating gives a
 * new tree that is injected from the active scene's container and only then woken. Greeter takes a
 * service in Inject and reports it in Awake, so the journal shows both the order of the two and
 * whether the service was there. The fixture boots a scene that binds the service and declares a
 * template "Tile" for the tests to use.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestHost.h"

using namespace Engine;
using Engine::Testing::TestHost;

namespace {

struct Greeting {
    std::string text = "hello";
};

// Takes its service through the injection hook, as scene components do.
class Greeter : public Component {
public:
    int size = 0;  // editor-set
    std::shared_ptr<Greeting> greeting;
    std::vector<std::string>* journal = nullptr;

    void Inject(DiContainer& container) override {
        greeting = container.Resolve<Greeting>();
        // Writes through a pointer that has to be set already; the template's builder sets it
        // before injection starts.
        journal->push_back("Inject");
    }

protected:
    // Looks at greeting to tell the two orders apart: had waking come first, the entry would be
    // "Awake without".
    void Awake() override { journal->push_back(greeting ? "Awake with " + greeting->text : "Awake without"); }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.RegisterScene("Test", [](Scene& scene) {
            struct Bindings : IInstaller {
                void Install(DiContainer& c) override { c.Bind<Greeting>().AsSingle(); }
            };
            scene.AddInstaller<Bindings>();
        });
        host.Boot("Test");
    }

    // Declared before the host, whose scene owns clones that point to it.
    std::vector<std::string> journal;
    TestHost host;
    Template tile{"Tile", [this](GameObject& root) {
                      auto& greeter = root.AddComponent<Greeter>();
                      greeter.size = 3;
                      // A clone writes to the same journal, so entries from the prototype would
                      // show up here as well.
                      greeter.journal = &journal;
                      root.CreateChild("Top");
                  }};
};

TEST_F(TemplateTest, InstantiateBuildsAnInjectedCloneThatWakesAfterInjection) {
    GameObject& parent = host.ActiveScene().CreateObject("Board");
    GameObject& clone = Instantiate(tile, &parent.transform());

    EXPECT_EQ(clone.name(), "Tile(Clone)");
    EXPECT_EQ(clone.transform().parent(), &parent.transform());
    EXPECT_NE(clone.transform().Find("Top"), nullptr);
    auto* greeter = clone.GetComponent<Greeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(greeter->size, 3);
    // AsSingle gives one shared instance, so the pointers can be compared and not just the texts.
    EXPECT_EQ(greeter->greeting, host.ActiveScene().Container().Resolve<Greeting>());
    // One entry of each kind, though two objects were built: "Top" has no Greeter.
    EXPECT_EQ(journal, (std::vector<std::string>{"Inject", "Awake with hello"}));

    // Takes a position, a rotation and a parent; with a null parent the clone becomes a root.
    GameObject& second = Instantiate(tile, {4, 2, 0}, 0.0f, nullptr);
    EXPECT_NE(&second, &clone) << "every instantiation is a fresh tree";
    EXPECT_EQ(second.transform().parent(), nullptr);
    EXPECT_EQ(second.transform().position(), Vector3(4, 2, 0));
}

TEST_F(TemplateTest, ThePrototypeIsReadableButNeverInjectedNorWoken) {
    const GameObject& prototype = tile.Prototype();
    EXPECT_EQ(prototype.name(), "Tile");
    // The value set by the builder can be read without making a clone.
    EXPECT_EQ(prototype.GetComponent<Greeter>()->size, 3);
    EXPECT_EQ(&tile.Prototype(), &prototype) << "built once";
    EXPECT_TRUE(journal.empty());
}

TEST_F(TemplateTest, AFailedInjectionLeavesNothingBehind) {
    struct NeedsMissing : Component {
        // Nothing in the scene set up here binds this type, so resolving it throws in the middle
        // of injection.
        void Inject(DiContainer& container) override { container.Resolve<std::vector<int>>(); }
    };
    Template broken("Broken", [](GameObject& root) { root.AddComponent<NeedsMissing>(); });
    const auto rootsBefore = host.ActiveScene().GetRootGameObjects().size();
    EXPECT_THROW(Instantiate(broken), DiError);
    // The clone existed when the injection threw, so an equal count means it was taken out again.
    EXPECT_EQ(host.ActiveScene().GetRootGameObjects().size(), rootsBefore);
}

}  // namespace
