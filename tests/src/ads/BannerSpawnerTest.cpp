/*
 * Checks where the banner spawner asks for its banner and when it follows orientation changes. A
 * recording facade turns each banner call into a line of text, so a test can compare whole
 * requests. The fixture keeps preferences in the test's own folder, wires two placeholder
 * transforms into the view by hand and makes a new spawner for each case. Launch count, ad-free
 * state and orientation are set before the spawner is made, because the subscription is checked
 * right after construction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "src/ads/AdvertisementDataHolder.h"
#include "src/ads/BannerHolderView.h"
#include "src/ads/BannerSpawner.h"
#include "src/ads/IAdsFacade.h"
#include "src/board/DeviceOrientationDetect.h"
#include "src/board/DeviceOrientationManager.h"
#include "src/frame/ApplicationSettingManager.h"
#include "src/frame/Const.h"
#include "tests/src/data/HolderFixture.h"

namespace Core::AdsSystem {
namespace {

using Game::GeneralDeviceOrientation;

// Writes down the banner requests as "anchor 1" or "at x,y" and the removals as "destroy".
class RecordingFacade final : public ::Ads::IAdsFacade {
public:
    bool IsInit() const override { return true; }
    const std::optional<AdapterStatusMap>& AdapterStatuses() const override { return _statuses; }
    Engine::Task<> AdOpen(std::string) override { co_return; }
    Engine::Task<> ShowBanner(std::string placement, ::Ads::Data::BannerAnchor position, BannerCallback) override {
        // The tests read calls right after SpawnBanner, with no frame between, so the entry has to
        // be written by then. It begins with the placement, as in "StartMission anchor 1".
        calls.push_back(placement + " anchor " + std::to_string(static_cast<int>(position)));
        co_return;
    }
    Engine::Task<> ShowBanner(std::string placement, int x, int y, BannerCallback) override {
        calls.push_back(placement + " at " + std::to_string(x) + "," + std::to_string(y));
        co_return;
    }
    Engine::Task<> ShowInterstitial(std::string, InterstitialCallback) override { co_return; }
    // The callback is never run, and false agrees with that: for this handle it means that no
    // answer will come.
    Engine::Task<bool> ShowRewarded(std::string, RewardedCallback) override { co_return false; }
    Engine::Task<> ShowRewardedInterstitial(std::string, RewardedInterstitialCallback) override { co_return; }
    bool CanShowPlacement(const std::string&) const override { return true; }
    void DestroyBanner() override { calls.emplace_back("destroy"); }

    std::vector<std::string> calls;

private:
    // AdapterStatuses returns a reference, so the empty value needs a member to live in.
    std::optional<AdapterStatusMap> _statuses;
};

class BannerSpawnerTest : public SaveTest::HolderFixture {
protected:
    BannerSpawnerTest() {
        // The launch counter is a preference: it is kept in the test's own folder.
        Engine::Application::SetDataDirectory(_store.Root);
        Relaunch();
        // Made after Relaunch, from the registry as it stands then.
        _holder = std::make_unique<AdvertisementDataHolder>(_store.Provider, Registry());
        _holder->EnsureLoaded();
        Engine::PlayerPrefs::SetInt(Const::AmountLaunchApp, 1);
        _view = &_object.AddComponent<BannerHolderView>();
        _view->portraitOrientation.rectTransform = &_portrait.ReplaceTransform<Engine::RectTransform>();
        _view->landscapeOrientation.rectTransform = &_landscape.ReplaceTransform<Engine::RectTransform>();
    }

    std::unique_ptr<BannerSpawner> Spawner() {
        return std::make_unique<BannerSpawner>(*_view, _facade, _orientation, *_holder, _settings);
    }

    RecordingFacade _facade;
    Game::DeviceOrientationDetect _detect;
    Game::DeviceOrientationManager _orientation{_detect};
    ApplicationSettingManager _settings;
    std::unique_ptr<AdvertisementDataHolder> _holder;
    Engine::GameObject _object{"BannerHolderView"};
    Engine::GameObject _portrait{"Portrait"};
    Engine::GameObject _landscape{"Landscape"};
    BannerHolderView* _view = nullptr;
};

TEST_F(BannerSpawnerTest, TheBannerGoesToTheBottomOrToThePlaceholderTruncatedTowardZero) {
    struct Case {
        GeneralDeviceOrientation orientation;
        bool concrete;
        std::string request;
    };
    // Truncation drops the fraction: -12.7 gives -12, 40.9 gives 40 and -0.9 gives 0. Rounding
    // down would give -13 and -1, so the negative inputs tell the two apart.
    _view->portraitOrientation.rectTransform->SetAnchoredPosition({-12.7f, 40.9f});
    _view->landscapeOrientation.rectTransform->SetAnchoredPosition({300.2f, -0.9f});
    for (const Case& c : {Case{GeneralDeviceOrientation::Portrait, false, "StartMission anchor 1"},
                          Case{GeneralDeviceOrientation::Portrait, true, "StartMission at -12,40"},
                          Case{GeneralDeviceOrientation::Landscape, false, "StartMission anchor 1"},
                          Case{GeneralDeviceOrientation::Landscape, true, "StartMission at 300,0"}}) {
        // Both orientations get the same flag, so it is the coordinates that show which
        // placeholder was used: -12,40 or 300,0.
        _view->portraitOrientation.setConcretePosition = c.concrete;
        _view->landscapeOrientation.setConcretePosition = c.concrete;
        // The previous round's spawner was a temporary and is gone, so no subscription of its can
        // add a request when the orientation changes.
        _orientation.CurrentOrientation = c.orientation;
        _facade.calls.clear();
        Spawner()->SpawnBanner();
        EXPECT_EQ(_facade.calls, std::vector<std::string>{c.request}) << c.request;
    }
}

TEST_F(BannerSpawnerTest, OnlyAGameAfterTheFirstStartAndOutsideAnAdFreeDayFollowsTheOrientation) {
    struct Case {
        const char* name;
        int launches;
        bool adFree;
        std::size_t handlers;
    };
    for (const Case& c : {Case{"a later start", 1, false, 1}, Case{"the first start", 0, false, 0},
                          Case{"an ad-free day", 1, true, 0}}) {
        Engine::PlayerPrefs::SetInt(Const::AmountLaunchApp, c.launches);
        // Nothing in this test takes the ad-free day back, so this case has to stay last.
        if (c.adFree) _holder->DeactivateAdOneDay();
        // Kept in a variable until the round ends, since a temporary would be gone before the
        // count is read. The 0 expected in the second round also needs the first round's spawner
        // to have unsubscribed on destruction.
        const auto spawner = Spawner();
        EXPECT_EQ(_orientation.OnOrientationChange.SubscriberCount(), c.handlers) << c.name;
    }
}

}  // namespace
}  // namespace Core::AdsSystem
