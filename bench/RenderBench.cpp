// A frame of 200 sprites and 50 text labels drawn by the software renderer, beside clearing the frame alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;

namespace {

// Portrait size shared by both benchmarks, so the clear and the busy frame cover the same 1080 *
// 1920 pixels.
constexpr Vector2Int FrameSize{1080, 1920};

// A scene like a busy board: 200 unit-sized sprites with alpha edges and 50 labels, each different.
struct BusyScene {
    // Registers the builder, requests the load and applies it straight away, so the objects are
    // there before the first draw. The registered lambda captures `this`, so it must not run once
    // this object is gone.
    BusyScene() {
        auto& scenes = SceneManager::Instance();
        scenes.Reset();
        scenes.RegisterScene("Bench", [this](Scene& scene) { Build(scene); });
        scenes.LoadScene("Bench");
        scenes.ApplyPendingLoad();
    }
    ~BusyScene() {
        SceneManager::Instance().Reset();
        Graphics::Reset();
    }

    void Build(Scene& scene) {
        SdlImages::InstallGraphics();
        scene.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 9.0f;
        auto texture = std::make_shared<Texture>(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // 63.5 is the middle of 0..127, so the disc is centred between pixels. At x = 0, y
                // = 63 the squared distance is about 0.98, which is opaque; the corner 0, 0 gives
                // about 1.97, which is transparent.
                const float dx = (x - 63.5f) / 64.0f, dy = (y - 63.5f) / 64.0f;
                texture->SetStraight(x, y, {0.9f, 0.6f, 0.3f, dx * dx + dy * dy < 1.0f ? 1.0f : 0.0f});
            }
        const auto sprite = Sprite::FromTexture(texture);
        for (int i = 0; i < 200; ++i) {
            GameObject& unit = scene.CreateObject("Unit");
            // Ten columns from x = -4.5 to 4.5 and twenty rows from y = -8 to 7.2. Unit 57 is
            // column 7, row 5, so it stands at (2.5, -4). Rows are 0.8 apart, closer than a
            // unit-sized sprite is tall, so neighbouring rows overlap.
            unit.transform().SetPosition({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) * 0.8f - 8.0f, 0});
            auto& sr = unit.AddComponent<SpriteRenderer>();
            sr.sprite = sprite;
            // A different order for each sprite leaves no ties to settle where they overlap.
            sr.sortingOrder = i;
        }
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.ReplaceTransform<RectTransform>();
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < 50; ++i) {
            GameObject& label = canvas.CreateChild("Label");
            auto& rt = label.ReplaceTransform<RectTransform>();
            rt.sizeDelta = {400, 60};
            // Two columns at x = -250 and 250 and 25 rows from y = -870 to 810. With labels of 400
            // by 60 this leaves gaps of 100 across and 10 down, so no two label boxes overlap.
            rt.SetAnchoredPosition({static_cast<float>(i % 2) * 500 - 250, static_cast<float>(i / 2) * 70 - 870});
            auto& text = label.AddComponent<Text>();
            // Runs from "Score 1000" to "Score 2813" in steps of 37, so no two labels share a
            // string.
            text.text = "Score " + std::to_string(1000 + i * 37);
            text.fontSize = 40;
        }
    }
};

void BM_ClearFrame(benchmark::State& state) {
    Texture frame(FrameSize.x, FrameSize.y);
    SoftwareRenderer renderer(frame);
    for (auto _ : state) {
        renderer.Clear(Color::FromRgba8(49, 77, 121));
        benchmark::DoNotOptimize(frame.Data());
    }
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

// Seconds per clear of the frame alone, timed here too so the busy frame can be printed as a multiple of it.
double ClearSeconds(Texture& frame) {
    SoftwareRenderer renderer(frame);
    // The mean of 50 clears evens out the jitter of a single one: 0.1 s in total gives 0.002 s per
    // clear.
    constexpr int Rounds = 50;
    const auto start = Clock::now();
    for (int i = 0; i < Rounds; ++i) {
        renderer.Clear(Color::Black());
        benchmark::DoNotOptimize(frame.Data());
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / Rounds;
}

// Scene and frame are built before the loop, so their cost stays out of the timing. The loop keeps
// its own sum of seconds because the counters need the mean as a number inside this function.
void BM_DrawBusyFrame(benchmark::State& state) {
    BusyScene scene;
    Texture frame(FrameSize.x, FrameSize.y);
    FrameRenderer::Draw(frame);  // glyphs rendered once and cached, as in a running game
    double drawing = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        FrameRenderer::Draw(frame);
        benchmark::DoNotOptimize(frame.Data());
        drawing += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double perFrame = drawing / static_cast<double>(state.iterations());
    // Runs after the loop, so it adds nothing to the reported iteration time, and reuses the same
    // texture so both figures concern the same memory.
    const double clear = ClearSeconds(frame);
    state.counters["frame_ms"] = perFrame * 1e3;
    state.counters["clear_ms"] = clear * 1e3;
    // A busy frame of 12 ms beside a clear of 3 ms gives 4. A clear time of zero reports 0 instead
    // of dividing by it.
    state.counters["x_clear"] = clear > 0 ? perFrame / clear : 0.0;
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
