#pragma once

namespace Engine::Ads {

// The size of a banner view in density-independent pixels.
class AdSize {
public:
    enum class Type { Standard, SmartBanner, AnchoredAdaptive };

    AdSize(int width, int height) : _width(width), _height(height) {}

    // As wide as the screen, as high as the screen's height class gives (here always 50).
    static AdSize SmartBanner();
    // The landscape anchored adaptive size for a width: the network picks the height for it.
    static AdSize GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(int width);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Type SizeType() const { return _type; }

    bool operator==(const AdSize&) const = default;

private:
    AdSize(int width, int height, Type type) : _width(width), _height(height), _type(type) {}

    int _width;
    int _height;
    Type _type = Type::Standard;
};

}  // namespace Engine::Ads
