#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/IFontSource.h"

namespace Engine::Testing {

// Lines 10 pixels wide a character and as high as their pixel size; counts what it is asked.
class CountingFontSource final : public IFontSource {
public:
    std::shared_ptr<Texture> RenderLine(const std::string& utf8, int pixelSize, bool) override {
        ++renders[utf8];
        sizes.insert(pixelSize);
        lastSize = pixelSize;
        return std::make_shared<Texture>(10 * static_cast<int>(utf8.size()), pixelSize, utf8);
    }
    Vector2Int Measure(const std::string& utf8, int pixelSize, bool) override {
        return {10 * static_cast<int>(utf8.size()), pixelSize};
    }
    int LineHeight(int pixelSize, bool) override {
        ++heightQueries;
        return pixelSize + 2;
    }

    std::map<std::string, int> renders;
    std::set<int> sizes;
    int lastSize = 0;
    int heightQueries = 0;
};

}  // namespace Engine::Testing
