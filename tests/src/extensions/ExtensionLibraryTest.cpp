/*
 * Exercises the small extension helpers: action queue, enum-like values, weak-reference
 * comparison, null checks, generic operators, camera visibility and folder deletion. Queue only
 * holds state, so the order seen in its log is decided by ActionQueueExtensions. Tests that need
 * engine objects build their own TouchScene, and the deletion test works on real folders under the
 * temporary path.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "src/extensions/ActionQueueExtensions.h"
#include "src/extensions/CameraExtensions.h"
#include "src/extensions/EngineHelper.h"
#include "src/extensions/EnumType.h"
#include "src/extensions/GenericArithmetic.h"
#include "src/extensions/IoHelper.h"
#include "src/extensions/WeakReferenceEqualityComparer.h"
#include "support/TouchScene.h"

namespace Modules::CommonExtensions {
namespace {

using ActionQueues::ActionQueueExtensions;
using ActionQueues::IActionQueue;

struct Queue final : IActionQueue {
    std::shared_ptr<ActionList> Actions() const override { return actions; }
    void SetActions(std::shared_ptr<ActionList> list) override { actions = std::move(list); }
    bool IsActionRunning() const override { return running; }
    void SetIsActionRunning(bool value) override { running = value; }
    // Shares the log with the actions, so the place of completion among them can be checked.
    void QueueCompleted() override { log.push_back("completed"); }

    std::shared_ptr<ActionList> actions;
    bool running = false;
    std::vector<std::string> log;
};

TEST(ActionQueueExtensions, AnActionQueuedFromARunningOneRunsRightAfterItAndTheQueueCompletesOnce) {
    Queue queue;
    // The inner call finds the queue already running, so its action waits until the outer one has
    // returned: "first ends" comes before "second". Completion follows once, after the last
    // action.
    ActionQueueExtensions::RunAction(queue, [&] {
        queue.log.push_back("first");
        ActionQueueExtensions::RunAction(queue, [&] { queue.log.push_back("second"); });
        queue.log.push_back("first ends");
    });
    EXPECT_EQ(queue.log, (std::vector<std::string>{"first", "first ends", "second", "completed"}));
    EXPECT_FALSE(queue.running);
}

// Two classes over the same value type with nothing of their own, so that equal values can meet in
// different classes.
struct Colour : EnumType<int> {
    using EnumType::EnumType;
};
struct Size : EnumType<int> {
    using EnumType::EnumType;
};

TEST(EnumType, EqualByValueOnlyWithinOneClass) {
    const Colour red(1), alsoRed(1), blue(2);
    const Size one(1);
    EXPECT_TRUE(red == alsoRed);
    EXPECT_FALSE(red == blue);
    EXPECT_FALSE(red.Equals(&one)) << "another class with the same value";
    EXPECT_FALSE(red.Equals(nullptr));
    // Values that compare equal must hash equal, or hashed containers would lose them.
    EXPECT_EQ(red.GetHashCode(), alsoRed.GetHashCode());
}

TEST(WeakReferenceEqualityComparer, ComparesWhatTheReferencesLeadTo) {
    const auto& comparer = WeakReferenceEqualityComparer::BindsComparer;
    auto a = std::make_shared<std::string>("x");
    auto b = std::make_shared<std::string>("x");
    auto c = std::make_shared<std::string>("y");
    // The only owner of gone's target is a temporary, so the reference has expired before the
    // first check. Its text equals that of a, so a match with toA could only come from reading a
    // dead target.
    std::weak_ptr<std::string> toA = a, alsoToA = a, toB = b, toC = c, gone = std::make_shared<std::string>("x");
    // Held a different text from gone, so the two can be equal only through both being expired.
    std::weak_ptr<std::string> alsoGone = std::make_shared<std::string>("z");
    EXPECT_TRUE(comparer.Equals(&toA, &alsoToA));
    EXPECT_TRUE(comparer.Equals(&toA, &toB)) << "alive, same class, equal targets";
    EXPECT_FALSE(comparer.Equals(&toA, &toC));
    EXPECT_FALSE(comparer.Equals(&toA, &gone));
    EXPECT_TRUE(comparer.Equals(&gone, &alsoGone)) << "both targets are gone";
    // A bare nullptr carries no target type, so the template argument is named.
    EXPECT_FALSE(comparer.Equals<std::string>(&toA, nullptr));
    // The hash follows the target's content, in step with equality. Expired references share the
    // hash 0 because they count as equal.
    EXPECT_EQ(comparer.GetHashCode(&toA), std::hash<std::string>{}("x"));
    EXPECT_EQ(comparer.GetHashCode(&gone), 0u);
}

TEST(EngineHelper, ANullOrDestroyedObjectIsNull) {
    TestSupport::TouchScene scene;
    Engine::GameObject& object = scene.Create("Unit");
    // The weak reference notices the destruction; a plain pointer to the object would stay
    // non-null.
    const Engine::WeakRef<Engine::GameObject> reference(&object);
    EXPECT_TRUE(EngineHelper::IsNull(EngineHelper::Null));
    EXPECT_TRUE(EngineHelper::IsNull(nullptr));
    EXPECT_FALSE(EngineHelper::IsNull(reference));
    Engine::Destroy(&object);
    scene.EndFrame();
    EXPECT_TRUE(EngineHelper::IsNull(reference));
    EXPECT_FALSE(EngineHelper::IsNull(std::make_shared<int>(1)));
}

TEST(GenericArithmetic, AddAndScaleUseTheTypesOwnOperators) {
    EXPECT_EQ(Add<int>::Do(2, 3), 5);
    EXPECT_EQ(Add<std::string>::Do("a", "b"), "ab");
    EXPECT_EQ(Scale<Engine::Vector2>::Do({1, 2}, 1.5f), (Engine::Vector2{1.5f, 3.0f}));
    // 3 * 2.5 is 7.5, and the conversion to int cuts it to 7 instead of rounding.
    EXPECT_EQ(Scale<int>::Do(3, 2.5f), 7);
}

TEST(CameraExtensions, ABoxCountsWhenAnyPartIsInView) {
    TestSupport::TouchScene scene({540, 960});
    Engine::GameObject& object = scene.Create("Camera");
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Engine::Camera>();
    // The size is half the height, and the width follows the 540 to 960 screen, so the view ends
    // at x = 2.7 and y = -4.8.
    camera.orthographicSize = 4.8f;  // 5.4 x 9.6 world units in view
    const struct {
        const char* name;
        // A centre and a full size. The straddling box spans x from 2.5 to 3.5 and so crosses 2.7;
        // the one beyond starts at 3.1. The box below reaches up to y = -5, just short of -4.8.
        Bounds box;
        bool inView;
    } cases[] = {
        {"centre", {{0, 0, 0}, {1, 1, 1}}, true},
        {"straddling the right edge", {{3.0f, 0, 0}, {1, 1, 1}}, true},
        {"beyond the right edge", {{3.3f, 0, 0}, {0.4f, 1, 1}}, false},
        {"below", {{0, -5.5f, 0}, {1, 1, 1}}, false},
        {"behind the camera", {{0, 0, -20}, {1, 1, 1}}, false},
        {"past the far plane", {{0, 0, 1000}, {1, 1, 1}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CameraExtensions::IsInCamera(camera, c.box), c.inView);
    }
}

TEST(IoHelper, DeletesAFolderTreeButNotWhatALinkPointsAt) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("isomerge-iohelper-" + std::to_string(::getpid()));
    // A sibling of the root, not a child, so only following the link could reach it.
    const fs::path keep = root.string() + "-outside";
    fs::create_directories(root / "a" / "b");
    fs::create_directories(keep);
    std::ofstream(root / "top.txt") << "x";
    std::ofstream(root / "a" / "b" / "deep.txt") << "y";
    std::ofstream(keep / "precious.txt") << "z";
    // A file without write permission must not stop the deletion.
    fs::permissions(root / "top.txt", fs::perms::owner_read, fs::perm_options::replace);  // read-only
    // The link itself has to go, but descending through it would delete precious.txt.
    fs::create_directory_symlink(keep, root / "a" / "link");

    EXPECT_TRUE(IoHelper::DeleteDirectory(root));
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(fs::exists(keep / "precious.txt"));
    fs::remove_all(keep);
    EXPECT_FALSE(IoHelper::DeleteDirectory(root)) << "a folder that is not there is reported";
}

}  // namespace
}  // namespace Modules::CommonExtensions
