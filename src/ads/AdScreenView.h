#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"
#include "engine/services/ads/AdNetwork.h"

namespace Engine {
class Button;
class Canvas;
class GameObject;
class Text;
}  // namespace Engine

namespace Core {
class TimeManager;
}

namespace Core::AdsSystem {

// The full-screen ad the network has on screen, drawn over the whole game: the advertiser's picture, the time left,
// and a close button once the ad may be closed. The game stands still under it when the start-up asked for that and
// moves again, at the time scale it had, when the ad goes. One per scene; the ad itself belongs to the network, so an
// ad still up when the scene changes is drawn by the next scene's view.
class AdScreenView final : public Engine::Component {
public:
    void Construct(std::shared_ptr<TimeManager> timeManager);
    // Told true when the ad comes up over the scene and false once it has gone and the fingers that came down on it
    // have lifted (or the view goes with it up): the scene's own input under it stays off meanwhile, as a phone's ad
    // takes every touch.
    void SetCoverHandler(std::function<void(bool covering)> handler) { _onCover = std::move(handler); }

    // The countdown's words for an ad on screen: empty once there is nothing left to count.
    static std::string CountdownText(const Engine::Ads::OnScreenAd& ad);
    bool IsShown() const;
    // Whether a touch belongs to the ad: every touch while an ad is up, and a touch that came down on an ad until it
    // lifts, so the tap that closes an ad is the ad's to its last frame and the game under it never sees it.
    bool OwnsTouch(std::int64_t fingerId) const;
    Engine::Button* CloseButton() const { return _closeButton.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Show(const Engine::Ads::OnScreenAd& ad);
    void Hide();
    void Uncover();
    void Refresh(const Engine::Ads::OnScreenAd& ad);
    void HoldPause(bool hold);
    void FollowTouches(bool adUp);

    // Kept so a view torn down with the last scene can still give its pause back.
    std::shared_ptr<TimeManager> _timeManager;
    Engine::WeakRef<Engine::Canvas> _canvas;
    Engine::WeakRef<Engine::Text> _countdown;
    Engine::WeakRef<Engine::Button> _closeButton;
    std::function<void(bool)> _onCover;
    Engine::ScopedSubscription _onClose;
    bool _pauseHeld = false;
    bool _covering = false;                // the cover handler was last told true
    std::vector<std::int64_t> _adTouches;  // fingers that came down on an ad and are still down
};

}  // namespace Core::AdsSystem
