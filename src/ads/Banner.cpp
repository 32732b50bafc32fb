/*
 * Turns a banner configuration into a live view and reports its first load to those who asked.
 * Position calls only edit the stored configuration, so they take effect when CreateView next
 * runs. Show reserves the format, queues the callback and creates the view; the load events then
 * raise the queue, and Destroy frees the format.
 */
#include "src/ads/Banner.h"

#include <stdexcept>

namespace Modules::Ads::Formats {

using ::Ads::Data::BannerAnchor;
using ::Ads::Data::BannerSizeType;
using Engine::Ads::AdSize;
using Engine::Ads::BannerView;

namespace {
constexpr std::int32_t Unset = -1;

// Height matters only for Standard; SmartBanner ignores the width too. The throw catches a number
// cast to the enum that names no case.
AdSize SizeOf(const ::Ads::Data::BannerConfig& config) {
    switch (config.type) {
        case BannerSizeType::Standard:
            return AdSize(config.width, config.height);
        case BannerSizeType::SmartBanner:
            return AdSize::SmartBanner();
        case BannerSizeType::AnchoredAdaptive:
            return AdSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(config.width);
    }
    throw std::out_of_range("Banner size type " + std::to_string(static_cast<int>(config.type)) + " does not exist");
}
}  // namespace

void Banner::SetAdPosition(BannerAnchor anchor) {
    _bannerConfig.adPosition = anchor;
    _bannerConfig.x = Unset;
    _bannerConfig.y = Unset;
}

void Banner::SetPosition(std::int32_t x, std::int32_t y) {
    _bannerConfig.x = x;
    _bannerConfig.y = y;
}

void Banner::Show(const std::string& placement, ShowCallback callback) {
    if (_placement) {
        Answer(callback, CallbackStatus::DoubleShow);
        return;
    }
    _placement = placement;
    // Answers once: the handler holds its own subscription and ends it when it is called.
    auto once = std::make_shared<Engine::ScopedSubscription>();
    *once = _hideCallback.Subscribe([this, once, callback = std::move(callback)](CallbackStatus status) {
        once->Reset();
        Answer(callback, status);
    });
    CreateView();
}

void Banner::CreateView() {
    const AdSize size = SizeOf(_bannerConfig);
    // Both coordinates must be set: x = 40 with y = -1 falls back to the anchor, while 0, 0 is a
    // real place.
    if (_bannerConfig.x != Unset && _bannerConfig.y != Unset) {
        _view = std::make_shared<BannerView>(_bannerConfig.id, size, _bannerConfig.x, _bannerConfig.y);
    } else {
        _view = std::make_shared<BannerView>(_bannerConfig.id, size, _bannerConfig.adPosition);
    }
    // Handlers go on before LoadAd, so no load event is missed.
    Subscribe(*_view);
    _view->LoadAd(Engine::Ads::AdRequest{});
}

void Banner::HandleAdFailedToLoad(const Engine::Ads::AdError&) {
    // Destroy leaves the queue alone: a request whose view was destroyed before loading is
    // answered here too, beside the current one.
    Destroy();
    _hideCallback.Raise(CallbackStatus::FailedToLoad);
    _hideCallback.Clear();
}

// The pending callbacks stay for the next view.
void Banner::Destroy() {
    if (!_view) return;
    UnSubscribe();
    _view->Destroy();
    _view.reset();
    _placement.reset();
}

void Banner::Subscribe(BannerView& view) {
    _handoff.Begin();
    _handoff.Posted(view.OnAdLoaded, *this, &Banner::HandleAdLoaded);
    _handoff.Posted(view.OnAdFailedToLoad, *this, &Banner::HandleAdFailedToLoad);
    _handoff.Posted(view.OnAdOpening, *this, &Banner::HandleAdOpening);
    _handoff.Direct(view.OnPaidEvent, &Banner::HandlePaidEvent);
}

void Banner::UnSubscribe() {
    _handoff.End();
}

}  // namespace Modules::Ads::Formats
