/*
 * Mirrors the network's shown banners as images on an overlay canvas. Awake creates the canvas;
 * each LateUpdate then takes the current list, gives banner i the strip at index i, places it, and
 * hides the strips left over. Strips are created on demand and reused, so the pool grows to the
 * largest number shown at once and does not shrink.
 */
#include "src/ads/BannerStripView.h"

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/BannerView.h"
#include "src/ads/AdOverlayCanvas.h"
#include "src/frame/Art.h"

namespace Core::AdsSystem {

using Engine::Ads::AdPosition;

namespace {

// Gives the point as fractions of the screen, with x from left to right and y from bottom to top,
// so TopRight is (1, 1).
Engine::Vector2 AnchorPoint(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1.0f};
        case AdPosition::Bottom:
            return {0.5f, 0.0f};
        case AdPosition::TopLeft:
            return {0.0f, 1.0f};
        case AdPosition::TopRight:
            return {1.0f, 1.0f};
        case AdPosition::BottomLeft:
            return {0.0f, 0.0f};
        case AdPosition::BottomRight:
            return {1.0f, 0.0f};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    // A value outside the enum falls back to the bottom centre.
    return {0.5f, 0.0f};
}

}  // namespace

void BannerStripView::Awake() {
    _canvas = &AdOverlayCanvas::Create(gameObject(), "Banners", AdOverlayCanvas::BannerOrder);
}

// Skips strips that were destroyed or are hidden. The pointers are not owning, so they should not
// be kept beyond the strips' life.
std::vector<Engine::Image*> BannerStripView::Strips() const {
    std::vector<Engine::Image*> shown;
    for (const auto& strip : _strips)
        if (Engine::Image* image = strip.Get(); image && image->gameObject().activeSelf()) shown.push_back(image);
    return shown;
}

void BannerStripView::LateUpdate() {
    Engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    AdOverlayCanvas::FollowOrientation(*canvas);
    const auto banners = Engine::Ads::AdNetwork::Current()->ShownBanners();
    for (std::size_t i = 0; i < banners.size(); ++i) {
        Engine::Image& strip = Strip(i);
        // A reused strip may have been hidden by an earlier pass.
        strip.gameObject().SetActive(true);
        Place(strip, *banners[i]);
    }
    // If two banners were shown and one remains, strip 0 has just been placed and strip 1 is
    // switched off here.
    for (std::size_t i = banners.size(); i < _strips.size(); ++i)
        if (Engine::Image* strip = _strips[i].Get()) strip->gameObject().SetActive(false);
}

// Returns the strip at the index, making it if needed. LateUpdate asks in rising order from 0, so
// the index is at most the pool's size and one append is enough. It has also checked the canvas,
// which is used here without a test.
Engine::Image& BannerStripView::Strip(std::size_t index) {
    if (index < _strips.size())
        if (Engine::Image* strip = _strips[index].Get()) return *strip;
    auto& rect = AdOverlayCanvas::Element(_canvas->gameObject(), "BannerStrip", {0.5f, 0.0f}, {320, 50});
    auto& image = rect.gameObject().AddComponent<Engine::Image>();
    image.sprite = Art::Load("sprites/ads/Banner.png");
    // A strip destroyed from outside leaves its slot behind; the new image takes that slot so the
    // later indexes stay put.
    if (index < _strips.size()) {
        _strips[index] = &image;
    } else {
        _strips.emplace_back(&image);
    }
    return image;
}

// Sizes are the banner's own density-independent pixels, the canvas's units; a smart banner spans the screen.
void BannerStripView::Place(Engine::Image& strip, const Engine::Ads::BannerView& banner) {
    Engine::RectTransform* rect = strip.rectTransform();
    if (!rect) return;
    const bool spans = banner.Size().SizeType() == Engine::Ads::AdSize::Type::SmartBanner;
    const Engine::Canvas* canvas = _canvas.Get();
    // Without a canvas rectangle the width is 0, so a smart banner's strip has no width in that
    // pass.
    const float screenWidth = canvas && canvas->rectTransform() ? canvas->rectTransform()->rect().width : 0.0f;
    rect->sizeDelta = {spans ? screenWidth : static_cast<float>(banner.Size().Width()),
                       static_cast<float>(banner.Size().Height())};
    if (const auto anchor = banner.Anchor()) {
        // With the pivot equal to the anchor and no offset, the strip lies flush with the edge:
        // for Top, its upper edge meets the top of the screen.
        rect->anchorMin = rect->anchorMax = rect->pivot = AnchorPoint(*anchor);
        rect->SetAnchoredPosition({0, 0});
    } else {
        // A custom place counts from the screen's top left, y down.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
        const Engine::Vector2Int at = banner.CustomPosition();
        // Here y grows upward, so the sign is flipped: a banner at (10, 20) goes to (10, -20), 20
        // units below the top.
        rect->SetAnchoredPosition({static_cast<float>(at.x), -static_cast<float>(at.y)});
    }
}

}  // namespace Core::AdsSystem
