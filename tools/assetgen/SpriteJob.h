/*
 * Wraps a drawing function in a sprite job that, when run, makes a canvas of the given size, draws
 * on it and saves it to the given file.
 */
#pragma once

#include "tools/assetgen/AssetJob.h"
#include "tools/assetgen/Canvas.h"

#include <utility>

namespace AssetGen {

inline AssetJob SpriteJob(std::string name, std::string path, int width, int height,
                          std::function<void(Canvas&)> draw) {
    // The drawing function moves into the job and runs later, so it must not hold references to
    // locals that end before then.
    return {std::move(name), std::move(path), "sprite",
            [width, height, draw = std::move(draw)](const std::filesystem::path& file) {
                Canvas canvas(width, height);
                draw(canvas);
                canvas.SavePng(file.string());
                return AssetInfo{width, height, 0};
            }};
}

}  // namespace AssetGen
