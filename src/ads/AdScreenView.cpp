/*
 * Mirrors the ad network's full-screen ad onto the scene, once a frame. Awake builds a hidden
 * canvas; LateUpdate then asks the network what is up and shows, refreshes or hides the canvas to
 * match. The pause and the cover over the scene's input are tracked apart: the pause is given back
 * as soon as the ad goes, the cover lifts only when the ad's fingers are up. Without a time
 * manager from Construct the ad is still drawn, but nothing is paused.
 */
#include "src/ads/AdScreenView.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "src/ads/AdOverlayCanvas.h"
#include "src/frame/Art.h"
#include "src/frame/TimeManager.h"

namespace Core::AdsSystem {

using Engine::Ads::AdFormat;
using Engine::Ads::OnScreenAd;

namespace {

bool GrantsReward(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

Engine::Text& AddLabel(Engine::RectTransform& rect, float size, Engine::TextAnchor alignment) {
    auto& text = rect.gameObject().AddComponent<Engine::Text>();
    text.fontSize = size;
    text.bold = true;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

}  // namespace

void AdScreenView::Construct(std::shared_ptr<TimeManager> timeManager) {
    _timeManager = std::move(timeManager);
}

// Rounds up to whole seconds, so the count ends at 1 and does not show 0: 1001 ms left reads 2,
// while 1000 ms and 1 ms both read 1. Once the time is up, the two reward formats say so and the
// others go blank.
std::string AdScreenView::CountdownText(const OnScreenAd& ad) {
    const std::int64_t leftMs = ad.lengthMs - ad.elapsedMs;
    if (leftMs <= 0) return GrantsReward(ad.format) ? "Reward granted" : "";
    const std::string seconds = std::to_string((leftMs + 999) / 1000);
    return GrantsReward(ad.format) ? "Reward in " + seconds + " s" : seconds;
}

// The canvas's own active flag is the state, and a canvas already destroyed counts as not shown.
bool AdScreenView::IsShown() const {
    const Engine::Canvas* canvas = _canvas.Get();
    return canvas && canvas->gameObject().activeSelf();
}

bool AdScreenView::OwnsTouch(std::int64_t fingerId) const {
    // The network's word comes first: an ad it has just put up is the ad's before this view has drawn it.
    if (IsShown() || Engine::Ads::AdNetwork::Current()->OnScreen()) return true;
    // With no ad up, only the fingers FollowTouches remembered still belong to it.
    return std::find(_adTouches.begin(), _adTouches.end(), fingerId) != _adTouches.end();
}

// The whole screen is the ad's: a dark backdrop takes every touch the picture, badge and button leave.
void AdScreenView::Awake() {
    Engine::Canvas& canvas = AdOverlayCanvas::Create(gameObject(), "FullScreenAd", AdOverlayCanvas::FullScreenOrder);
    _canvas = &canvas;
    Engine::GameObject& root = canvas.gameObject();

    auto& backdrop = AdOverlayCanvas::Element(root, "Backdrop", {0.5f, 0.5f}, {0, 0});
    backdrop.SetFill();
    backdrop.gameObject().AddComponent<Engine::Image>().color = Engine::Color::FromRgba8(12, 10, 24);

    auto& picture = AdOverlayCanvas::Element(root, "Picture", {0.5f, 0.5f}, {0, 0});
    picture.SetFill();
    auto& image = picture.gameObject().AddComponent<Engine::Image>();
    image.sprite = Art::Load("sprites/ads/FullScreen.png");
    image.preserveAspect = true;
    image.raycastTarget = false;

    auto& badge = AdOverlayCanvas::Element(root, "Badge", {0.0f, 1.0f}, {34, 20});
    badge.SetAnchoredPosition({12, -12});
    badge.gameObject().AddComponent<Engine::Image>().color = Engine::Color::FromRgba8(255, 204, 64);
    auto& badgeText = AdOverlayCanvas::Element(badge.gameObject(), "Label", {0.5f, 0.5f}, {0, 0});
    badgeText.SetFill();
    Engine::Text& badgeLabel = AddLabel(badgeText, 13, Engine::TextAnchor::MiddleCenter);
    badgeLabel.text = "Ad";
    badgeLabel.color = Engine::Color::FromRgba8(30, 24, 40);

    auto& countdown = AdOverlayCanvas::Element(root, "Countdown", {0.0f, 1.0f}, {220, 20});
    // The badge spans 12 to 46 units from the left edge, so starting at 54 leaves a gap of 8 after
    // it.
    countdown.SetAnchoredPosition({54, -12});
    _countdown = &AddLabel(countdown, 15, Engine::TextAnchor::MiddleLeft);

    auto& close = AdOverlayCanvas::Element(root, "CloseButton", {1.0f, 1.0f}, {40, 40});
    close.SetAnchoredPosition({-8, -8});
    close.gameObject().AddComponent<Engine::Image>().sprite = Art::Load("sprites/ui/Icon/Close.png");
    auto& button = close.gameObject().AddComponent<Engine::Button>();
    // The tap only tells the network. The canvas stays up until LateUpdate finds that the network
    // has no ad on screen, so a close the network turns down changes nothing here.
    _onClose = button.onClick.Subscribe([] { Engine::Ads::AdNetwork::Current()->TapClose(); });
    _closeButton = &button;

    // Has to start hidden: LateUpdate calls Show only while IsShown is false, and a canvas left
    // active would skip the pause and the cover handler for the first ad.
    root.SetActive(false);
}

// Touches are brought up to date first, because the uncover check below relies on the list.
// IsShown counts as well as the network's answer, so in the frame where the ad has gone but its
// canvas is still up, a finger that is down is still recorded as the ad's.
void AdScreenView::LateUpdate() {
    const std::optional<OnScreenAd> ad = Engine::Ads::AdNetwork::Current()->OnScreen();
    FollowTouches(ad.has_value() || IsShown());
    if (!ad) {
        if (IsShown()) Hide();
        // A finger that came down on the ad gives the scene its input back only when it lifts.
        if (_covering && _adTouches.empty()) Uncover();
        return;
    }
    if (!IsShown()) Show(*ad);
    Refresh(*ad);
}

void AdScreenView::Show(const OnScreenAd& ad) {
    if (Engine::Canvas* canvas = _canvas.Get()) canvas->gameObject().SetActive(true);
    HoldPause(ad.pausesApp);
    // A second ad can come up while fingers from the first still hold the cover. The handler was
    // told true then and is not told again.
    if (!_covering && _onCover) _onCover(true);
    _covering = true;
}

// Leaves _covering alone: the game moves again at once, while the scene's input waits for Uncover.
void AdScreenView::Hide() {
    if (Engine::Canvas* canvas = _canvas.Get()) canvas->gameObject().SetActive(false);
    HoldPause(false);
}

void AdScreenView::Uncover() {
    _covering = false;
    if (_onCover) _onCover(false);
}

void AdScreenView::Refresh(const OnScreenAd& ad) {
    if (Engine::Canvas* canvas = _canvas.Get()) AdOverlayCanvas::FollowOrientation(*canvas);
    if (Engine::Text* countdown = _countdown.Get()) countdown->text = CountdownText(ad);
    if (Engine::Button* close = _closeButton.Get()) close->gameObject().SetActive(ad.MayClose());
}

// Drops lifted fingers even with no ad up, which is what lets the list empty and the cover lift.
// New fingers join only while adUp, each id once; a finger already down when the ad appears joins
// too.
void AdScreenView::FollowTouches(bool adUp) {
    const std::vector<Engine::Touch>& touches = Engine::Input::touches();
    const auto isDown = [&touches](std::int64_t id) {
        return std::any_of(touches.begin(), touches.end(), [id](const Engine::Touch& t) { return t.fingerId == id; });
    };
    _adTouches.erase(std::remove_if(_adTouches.begin(), _adTouches.end(), [&isDown](auto id) { return !isDown(id); }),
                     _adTouches.end());
    if (!adUp) return;
    for (const Engine::Touch& touch : touches)
        if (std::find(_adTouches.begin(), _adTouches.end(), touch.fingerId) == _adTouches.end())
            _adTouches.push_back(touch.fingerId);
}

// _pauseHeld pairs each Pause with one UnPause, so repeated calls with the same value do nothing
// and a pause taken by someone else is not released here.
void AdScreenView::HoldPause(bool hold) {
    if (hold == _pauseHeld || !_timeManager) return;
    _pauseHeld = hold;
    if (hold) {
        _timeManager->Pause();
    } else {
        _timeManager->UnPause();
    }
}

// No later LateUpdate will come, so the cover is lifted without waiting for fingers. The last call
// matters when the canvas was destroyed first: IsShown is then false, Hide is skipped, and the
// pause would otherwise stay held.
void AdScreenView::OnDestroy() {
    if (IsShown()) Hide();
    if (_covering) Uncover();
    HoldPause(false);
}

}  // namespace Core::AdsSystem
