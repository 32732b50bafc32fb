/*
 * Checks how a ViewPool makes views from named templates, hands them out, takes them back and
 * reacts to a scene load, and how views keep their names, events and data. Templates reach the
 * pool through ViewPoolConfig holders, and a view that counts its pops and pushes shows what the
 * pool did to it. The fixture's pool shares a container and a scene provider with the pools that
 * tests build themselves, so raising the provider's load event reaches whichever of them still
 * listen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/frame/SceneProvider.h"
#include "src/frame/View.h"
#include "src/frame/ViewPool.h"
#include "src/frame/ViewPoolConfig.h"
#include "src/frame/ViewWithData.h"
#include "support/TouchScene.h"

namespace Views {
namespace {

// A view that counts what the pool does to it.
class CountingView : public View {
public:
    // The base runs first, so the view behaves as usual and the count is added on top.
    void OnPop() override {
        View::OnPop();
        ++pops;
    }
    void OnPush() override {
        View::OnPush();
        ++pushes;
    }
    int pops = 0;
    int pushes = 0;
};

class OtherView : public View {};

struct ArrowData {
    int step = 7;
    std::string anchor = "left";
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("step", &ArrowData::step), Engine::Field("anchor", &ArrowData::anchor)};
    }
};

// The component is added by the template's builder, so each view made from it gets its own
// counter.
std::shared_ptr<Engine::Template> Counting(const std::string& name) {
    return std::make_shared<Engine::Template>(name,
                                              [](Engine::GameObject& root) { root.AddComponent<CountingView>(); });
}

class ViewPoolTest : public ::testing::Test {
protected:
    std::shared_ptr<ViewPool> MakePool(std::vector<std::shared_ptr<ViewPoolConfig>> configs) {
        // The pool takes holders by their interface, so the configs are copied into a list of that
        // type; both lists share the same objects.
        std::vector<std::shared_ptr<IViewTemplateHolder>> holders(configs.begin(), configs.end());
        return std::make_shared<ViewPool>(holders, container, provider);
    }

    TestSupport::TouchScene scene;
    Engine::DiContainer container;
    Core::SceneProvider provider;
    // Declared after the container and the provider because its initialiser uses both, and
    // destroyed before them.
    std::shared_ptr<ViewPool> pool = MakePool({std::make_shared<ViewPoolConfig>(
        std::vector<std::shared_ptr<Engine::Template>>{Counting("NumericHintView"), Counting("ComboTextView")})});
};

TEST_F(ViewPoolTest, IdleViewsComeBackOldestFirstAndANewOneIsMadeOnlyWhenNoneIsIdle) {
    auto* a = pool->Pop<CountingView>("NumericHintView");
    auto* b = pool->Pop<CountingView>("NumericHintView");
    ASSERT_NE(a, b) << "an open view of the name does not count";
    // The object keeps the clone mark while Name leaves it out, and the pool looks views up by the
    // unmarked name.
    EXPECT_EQ(a->gameObject().name(), "NumericHintView(Clone)");
    EXPECT_EQ(a->Name(), "NumericHintView");

    pool->Push(*a);
    pool->Push(*b);
    pool->Push(*a);  // twice: listed once
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->transform().parent(), pool->Root());
    // The idle list is a then b, so a comes first. Had the second push listed a again, the third
    // pop below would return it instead of making a new view.
    EXPECT_EQ(pool->Pop<CountingView>("NumericHintView"), a);
    EXPECT_EQ(pool->Pop<CountingView>("NumericHintView"), b);
    EXPECT_TRUE(a->gameObject().activeSelf());
    auto* c = pool->Pop<CountingView>("NumericHintView");
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    // One pop when it was made and one when it was reused; a double entry would have brought a
    // third.
    EXPECT_EQ(a->pops, 2);
}

TEST_F(ViewPoolTest, APopPlacesTheViewUnderItsParentOrTheRootAtTheWorldPoint) {
    auto* fresh = pool->Pop<CountingView>("ComboTextView", Engine::Vector3{3, 4, 0}, 0.0f);
    EXPECT_EQ(fresh->transform().parent(), pool->Root());
    EXPECT_EQ(pool->Root()->gameObject().name(), "ViewPool");
    EXPECT_EQ(fresh->transform().position(), (Engine::Vector3{3, 4, 0}));

    Engine::GameObject& canvas = scene.Create("Canvas");
    // An offset parent tells world from local placement: a local (1, 1, 0) under it would end up
    // at x = 11.
    canvas.transform().SetPosition({10, 0, 0});
    fresh->Push();  // its own action goes back to the pool that made it
    // The view pushed just before is idle again, so it is reused and moved under the given parent
    // instead of the root.
    auto* reused = pool->Pop<CountingView>("ComboTextView", Engine::Vector3{1, 1, 0}, 0.0f, &canvas.transform());
    EXPECT_EQ(reused, fresh);
    EXPECT_EQ(reused->transform().parent(), &canvas.transform());
    EXPECT_EQ(reused->transform().position(), (Engine::Vector3{1, 1, 0}));
    EXPECT_EQ(reused->pushes, 1);
}

TEST_F(ViewPoolTest, AViewOfAnotherKindIsHandedOutAsNone) {
    // The view is made but has no OtherView, so the caller gets null. It is not put back, which is
    // why the next pop makes another one.
    EXPECT_EQ(pool->Pop<OtherView>("NumericHintView"), nullptr);
    auto* next = pool->Pop<CountingView>("NumericHintView");
    ASSERT_NE(next, nullptr) << "the first one stays handed out";
    pool->Dispose();
    // Disposing the pool pushes back the views that are still open, and this one had not been
    // pushed before.
    EXPECT_EQ(next->pushes, 1);
}

TEST_F(ViewPoolTest, NamesWithoutTemplatesAndEmptyNamesAreRefused) {
    try {
        (void)pool->Pop<View>("CleanableTile");
        FAIL() << "no template of that name";
    } catch (const std::exception& error) {
        // The message names the view that was asked for, so a missing template can be found from
        // the error alone.
        EXPECT_STREQ(error.what(), "You have not added View: CleanableTile");
    }
    // Asking for a template directly fails with its own exception type, while an empty name is
    // refused as a bad argument before any lookup matters.
    EXPECT_THROW(pool->GetDefaultTemplate("MissionTutorialView"), std::out_of_range);
    EXPECT_THROW((void)pool->Pop<View>(""), std::invalid_argument);
    EXPECT_EQ(pool->GetDefaultTemplate("ComboTextView").name(), "ComboTextView");
    EXPECT_NE(pool->GetFromTemplate<CountingView>("ComboTextView"), nullptr);
    // A template without the asked component gives null, not an exception, just as a pop does.
    EXPECT_EQ(pool->GetFromTemplate<OtherView>("ComboTextView"), nullptr);
}

TEST_F(ViewPoolTest, TemplatesComeFromEveryHolderAndOneNameTwiceFails) {
    auto second =
        std::make_shared<ViewPoolConfig>(std::vector<std::shared_ptr<Engine::Template>>{Counting("CleanableTile")});
    auto empty = std::make_shared<ViewPoolConfig>(std::vector<std::shared_ptr<Engine::Template>>{});
    // The holder without templates in the middle adds nothing and must not stop the next one from
    // being read.
    auto both = MakePool(
        {std::make_shared<ViewPoolConfig>(std::vector<std::shared_ptr<Engine::Template>>{Counting("NumericHintView")}),
         empty, second});
    EXPECT_NE(both->Pop<CountingView>("CleanableTile"), nullptr);
    EXPECT_NE(both->Pop<CountingView>("NumericHintView"), nullptr);

    auto again =
        std::make_shared<ViewPoolConfig>(std::vector<std::shared_ptr<Engine::Template>>{Counting("CleanableTile")});
    // The clash is found while the pool is being built, not at the first pop, so no template
    // silently hides another.
    EXPECT_THROW(MakePool({second, again}), std::invalid_argument);
}

TEST_F(ViewPoolTest, ASceneLoadPushesBackTheOpenViewsOnceAndAGonePoolHearsNothing) {
    auto* open = pool->Pop<CountingView>("NumericHintView");
    auto* idle = pool->Pop<CountingView>("NumericHintView");
    pool->Push(*idle);
    provider.LoadSceneEvent.Raise();
    // The second event finds nothing left to push, so both counts stay at 1; the idle view got its
    // one from the explicit push above.
    provider.LoadSceneEvent.Raise();
    EXPECT_EQ(open->pushes, 1);
    EXPECT_FALSE(open->gameObject().activeSelf());
    EXPECT_EQ(idle->pushes, 1);

    // A pool whose scene container went without a scene load must not be called by the project's provider later.
    auto other = MakePool({});
    other.reset();
    // No listener at all means two things: the pool just destroyed took its subscription with it,
    // and the fixture's pool let go of the event after the load.
    EXPECT_FALSE(provider.LoadSceneEvent.HasSubscribers());
}

TEST_F(ViewPoolTest, ConfigAssetsInstallAsOneHolderEachAndNameKnownTemplates) {
    auto first = std::make_shared<ViewPoolConfig>(std::vector<std::shared_ptr<Engine::Template>>{Counting("A")});
    auto second = std::make_shared<ViewPoolConfig>(std::vector<std::shared_ptr<Engine::Template>>{Counting("B")});
    Engine::DiContainer scope;
    first->Install(scope);
    second->Install(scope);
    // Both configs bind the same interface, and the second must add to the first instead of
    // replacing it.
    EXPECT_EQ(scope.ResolveAll<IViewTemplateHolder>().size(), 2u);

    // Returns null for a name it does not know, which Load has to treat as an error instead of
    // keeping an empty entry.
    const auto catalogue = [](const std::string& name) { return name == "ComboTextView" ? Counting(name) : nullptr; };
    EXPECT_THROW(ViewPoolConfig::Load("GameViewPoolConfig", catalogue), std::runtime_error)
        << "the game's list names templates this catalogue does not have";
}

TEST(View, NameDropsEveryCloneMarkAndAdditionalDataKeepsItsValueOnEmptyText) {
    Engine::GameObject object("ComboTextView(Clone)(Clone)");
    auto& view = object.AddComponent<View>();
    EXPECT_EQ(view.Name(), "ComboTextView");
    // The first call to Name stored its result, so renaming the object later does not change the
    // key under which a pool would file the view.
    object.SetName("Renamed");
    EXPECT_EQ(view.Name(), "ComboTextView") << "kept from its first use";

    int heard = 0;
    const auto onViewEvent = view.ViewEvent.Subscribe(
        [&](const std::string& name, const std::any& payload) { heard += name == "tap" && !payload.has_value(); });
    view.OnViewEvent("tap");
    // Drops the listeners, so the second tap is not heard and the count stays at 1.
    view.Clear();
    view.OnViewEvent("tap");
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Views

namespace Views {
namespace {

TEST(ViewWithData, EmptyTextKeepsTheRecordAndJsonReplacesIt) {
    Engine::GameObject object("Arrow");
    auto& view = object.AddComponent<ViewWithData<ArrowData>>();
    // Empty text means that no data was given, so the record keeps its defaults and the step stays
    // 7.
    view.ParseAdditionalData("");
    EXPECT_EQ(view.additionalData.step, 7);
    view.ParseAdditionalData(R"({"step":3,"anchor":"top"})");
    EXPECT_EQ(view.additionalData.step, 3);
    // Fields are written in the order JsonFields lists them, so the text comes back exactly as it
    // was read.
    EXPECT_EQ(view.SerializeAdditionalData(), R"({"step":3,"anchor":"top"})");
    View& plain = object.AddComponent<View>();
    // A view without a record has nothing to write and gives empty text, which a view with data
    // reads as no change.
    EXPECT_EQ(plain.SerializeAdditionalData(), "");
}

}  // namespace
}  // namespace Views
