// A frame of a full 5 x 5 board (ground, units, labels) drawn through our path (the frame's list, textures uploaded
// once, batched geometry) beside the plainest SDL program drawing the same quads with the same pictures: one
// SDL_RenderGeometry per quad from vertices made up front. Both on SDL's software renderer on a surface, and in a
// window on SDL's accelerated renderer (vsync off, so a frame's cost is seen) when there is a display. Then the
// whole engine frame of the board at rest, drawing on, beside the same frame of an empty scene.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BoardScene.h"
#include "bench/RatioReporter.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/FrameLoop.h"

namespace {

using namespace Core::Game;

constexpr int Side = 5;
constexpr float FrameSeconds = 1.0f / 60.0f;
const std::vector<std::string> FullBoard = {"2 4 8 16 32", "64 128 256 512 1024", "2 4 8 16 32", "64 128 256 512 1024",
                                            "2 4 8 16 32"};

Engine::Vector2Int SizeOf(const benchmark::State& state) {
    return state.range(0) == 1440 ? Engine::Vector2Int{1440, 2560} : Engine::Vector2Int{1080, 1920};
}

// The full board, its views landed and their spawn pops and effects over.
class FullBoardScene {
public:
    explicit FullBoardScene(Engine::Vector2Int screen) : _scene(Side, screen) {
        _scene.Board().Place(FullBoard);
        _scene.Board().Settle();
        for (int i = 0; i < 60; ++i) Testing::BoardStage::Frame();
    }

private:
    Bench::BoardScene _scene;
};

// Where the frames go: a surface for SDL's software renderer, or a window for its accelerated one.
class Target {
public:
    Target(Engine::Vector2Int size, bool window) {
        if (!window) {
            _surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
            _renderer = SDL_CreateSoftwareRenderer(_surface);
            return;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return;
        _window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x, size.y, 0);
        if (_window) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    }
    ~Target() {
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        if (_surface) SDL_FreeSurface(_surface);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }
    void Present() const {
        if (_window) SDL_RenderPresent(_renderer);
    }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

// The same quads drawn the plainest way: each picture a texture made here, each quad its own call.
class PlainQuads {
public:
    PlainQuads(SDL_Renderer* renderer, const Engine::DrawList& list) : _renderer(renderer) {
        for (const Engine::DrawCommand& c : list.Commands()) {
            Quad quad{c.texture ? TextureFor(*c.texture) : nullptr, {}};
            const float w = c.texture ? static_cast<float>(c.texture->Width()) : 1.0f;
            const float h = c.texture ? static_cast<float>(c.texture->Height()) : 1.0f;
            const SDL_Color color{static_cast<Uint8>(c.color.r * 255), static_cast<Uint8>(c.color.g * 255),
                                  static_cast<Uint8>(c.color.b * 255), static_cast<Uint8>(c.color.a * 255)};
            const float u0 = c.source.x / w, v0 = c.source.y / h;
            const float u1 = (c.source.x + c.source.width) / w, v1 = (c.source.y + c.source.height) / h;
            const Engine::Vector2 o = c.quad.origin, x = c.quad.axisX, y = c.quad.axisY;
            quad.vertices[0] = {{o.x, o.y}, color, {u0, v0}};
            quad.vertices[1] = {{o.x + x.x, o.y + x.y}, color, {u1, v0}};
            quad.vertices[2] = {{o.x + y.x, o.y + y.y}, color, {u0, v1}};
            quad.vertices[3] = {{o.x + x.x + y.x, o.y + x.y + y.y}, color, {u1, v1}};
            _quads.push_back(quad);
        }
    }
    ~PlainQuads() {
        for (auto& [picture, texture] : _textures) SDL_DestroyTexture(texture);
    }
    PlainQuads(const PlainQuads&) = delete;
    PlainQuads& operator=(const PlainQuads&) = delete;

    void Draw() const {
        static const int indices[6] = {0, 1, 3, 0, 3, 2};
        SDL_SetRenderDrawColor(_renderer, 49, 77, 121, 255);
        SDL_RenderClear(_renderer);
        for (const Quad& quad : _quads) SDL_RenderGeometry(_renderer, quad.texture, quad.vertices, 4, indices, 6);
    }
    std::size_t Count() const { return _quads.size(); }

private:
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex vertices[4];
    };
    SDL_Texture* TextureFor(const Engine::Texture& picture) {
        if (const auto found = _textures.find(&picture); found != _textures.end()) return found->second;
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 picture.Width(), picture.Height());
        SDL_UpdateTexture(texture, nullptr, picture.Data(), picture.Width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // as smooth as ours
        _textures.emplace(&picture, texture);
        return texture;
    }

    SDL_Renderer* _renderer;
    std::map<const Engine::Texture*, SDL_Texture*> _textures;
    std::vector<Quad> _quads;
};

// The board and where it is drawn, for the two ways of drawing it.
struct DrawSetup {
    explicit DrawSetup(const benchmark::State& state)
        : size(SizeOf(state)), scene(size), target(size, state.range(1) != 0) {}
    // False (the bench skipped) when there is no display for a window.
    bool Ready(benchmark::State& state) const {
        if (!target.Renderer()) state.SkipWithError("no display for a window");
        return target.Renderer() != nullptr;
    }
    Engine::Vector2Int size;
    FullBoardScene scene;
    Target target;
};

void OurPath(benchmark::State& state) {
    DrawSetup setup(state);
    if (!setup.Ready(state)) return;
    const Engine::Vector2Int size = setup.size;
    const Target& target = setup.target;
    Engine::SdlRenderer renderer(target.Renderer());
    renderer.Draw(Engine::FrameRenderer::Collect(size));  // pictures and glyphs made once, as in a running game
    std::size_t commands = 0;
    for (auto _ : state) {
        const Engine::DrawList list = Engine::FrameRenderer::Collect(size);
        renderer.Draw(list);
        target.Present();
        commands = list.Commands().size();
    }
    state.counters["quads"] = static_cast<double>(commands);
}

void PlainSdl(benchmark::State& state) {
    DrawSetup setup(state);
    if (!setup.Ready(state)) return;
    const Target& target = setup.target;
    const PlainQuads quads(target.Renderer(), Engine::FrameRenderer::Collect(setup.size));
    for (auto _ : state) {
        quads.Draw();
        target.Present();
    }
    state.counters["quads"] = static_cast<double>(quads.Count());
}

// The whole engine frame with drawing on, on the board at rest and on an empty scene.
void RestingBoardFrame(benchmark::State& state) {
    FullBoardScene scene(SizeOf(state));
    Engine::HeadlessBackend backend(SizeOf(state));
    Engine::FrameLoop loop(backend);
    backend.SetDrawing(true);
    loop.RunFrame(FrameSeconds);
    const long drawn = backend.DrawnFrames();
    for (auto _ : state) loop.RunFrame(FrameSeconds);
    state.counters["drawn"] = static_cast<double>(backend.DrawnFrames() - drawn);
}

void EmptyLoopFrame(benchmark::State& state) {
    Testing::EngineState engine;
    TestSupport::TouchScene scene(SizeOf(state));
    Engine::HeadlessBackend backend(SizeOf(state));
    Engine::FrameLoop loop(backend);
    backend.SetDrawing(true);
    loop.RunFrame(FrameSeconds);
    for (auto _ : state) loop.RunFrame(FrameSeconds);
}

BENCHMARK(OurPath)->ArgNames({"height", "window"})->ArgsProduct({{1080, 1440}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSdl)->ArgNames({"height", "window"})->ArgsProduct({{1080, 1440}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(RestingBoardFrame)->ArgName("height")->Arg(1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyLoopFrame)->ArgName("height")->Arg(1080)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    std::vector<Bench::Ratio> ratios;
    const std::pair<const char*, const char*> heights[] = {{"1080", "1080x1920"}, {"1440", "1440x2560"}};
    const std::pair<const char*, const char*> targets[] = {{"0", "software"}, {"1", "a window"}};
    for (const auto& [height, size] : heights)
        for (const auto& [window, where] : targets) {
            const std::string args = std::string("/height:") + height + "/window:" + window;
            ratios.push_back({std::string("full board frame at ") + size + " in " + where + ", our path / plain SDL",
                              "OurPath" + args, "PlainSdl" + args});
        }
    ratios.push_back({"engine frame of the board at rest / of an empty scene (drawing on)",
                      "RestingBoardFrame/height:1080", "EmptyLoopFrame/height:1080"});
    const int result = Bench::RunWithRatios(argc, argv, std::move(ratios));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return result;
}
