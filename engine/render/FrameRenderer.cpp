/*
 * Turns the scene into one ordered DrawList for a target of a given size. Collect gathers the
 * visible sprites, particle systems and root canvases, sorts them, and appends their draws back to
 * front, since later commands cover earlier ones. World items need a camera and share one sorted
 * list; screen canvases are sorted apart and come last, so they cover the world even when no
 * camera exists. While it runs, the global Screen holds the target's size.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiLayout.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// One entry of the world list, with exactly one of the three pointers set. Creation order settles
// ties, so overlapping items with equal layer, order and depth do not swap between frames.
struct WorldItem {
    int layer;
    int order;
    float z;
    std::uint64_t creation;
    SpriteRenderer* sprite = nullptr;
    ParticleSystem* particles = nullptr;
    Canvas* canvas = nullptr;

    bool operator<(const WorldItem& o) const {
        // Further away (larger z) first, as the camera looks along +z.
        return std::tuple(layer, order, -z, creation) < std::tuple(o.layer, o.order, -o.z, o.creation);
    }
};

// Maps three corners of the sprite, top left, top right and bottom left, and passes them on as an
// origin and two edges, so rotation and scale come out as a parallelogram. A 2 x 1 sprite with a
// centred pivot starts at (-1, 0.5) and runs to x = 1; with flipX it starts at (1, 0.5) and runs
// to x = -1, which mirrors the picture about its pivot.
void DrawSprite(DrawList& frame, const Camera& camera, const SpriteRenderer& sr, int height) {
    const Sprite& sprite = *sr.sprite;
    const Vector2 size = sprite.Size();
    const float xmin = -sprite.Pivot().x * size.x, ymax = (1.0f - sprite.Pivot().y) * size.y;
    const Vector3 originLocal{sr.flipX ? -xmin : xmin, sr.flipY ? -ymax : ymax, 0.0f};
    const Vector3 rightLocal = originLocal + Vector3{sr.flipX ? -size.x : size.x, 0.0f, 0.0f};
    const Vector3 downLocal = originLocal + Vector3{0.0f, sr.flipY ? size.y : -size.y, 0.0f};
    const Transform& t = sr.transform();
    const Vector2 origin = FrameRenderer::WorldToTarget(camera, t.TransformPoint(originLocal), height);
    const Vector2 right = FrameRenderer::WorldToTarget(camera, t.TransformPoint(rightLocal), height);
    const Vector2 down = FrameRenderer::WorldToTarget(camera, t.TransformPoint(downLocal), height);
    frame.DrawTexture(sprite.TexturePtr(), TexelRect::Of(sprite.Rect()), {origin, right - origin, down - origin},
                      sr.color);
}

void DrawUi(DrawList& frame, const std::vector<UiItem>& items) {
    for (const UiItem& item : items) {
        const UiPlacement& p = item.placement;
        if (p.clipped) frame.SetClip(p.clipX0, p.clipY0, p.clipX1, p.clipY1);
        item.graphic->Draw(frame, p);
        // The clip stays in force on the list until reset, so without this the next unclipped item
        // would be cut to this one's box.
        if (p.clipped) frame.ResetClip();
    }
}

}  // namespace

Vector2 FrameRenderer::WorldToTarget(const Camera& camera, Vector3 world, int targetHeight) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // Screen y grows upwards and target y downwards: in a target 1920 high, screen y 1900 becomes
    // 20.
    return {screen.x, static_cast<float>(targetHeight) - screen.y};
}

DrawList FrameRenderer::Collect(Vector2Int size) {
    // Cameras and canvases map to the frame being drawn; a screenshot of another size leaves the screen as it was.
    struct ScreenForFrame {
        Vector2Int previous = Screen::size();
        explicit ScreenForFrame(Vector2Int frame) { Screen::SetSize(frame); }
        // Runs on every way out of Collect, an exception included.
        ~ScreenForFrame() { Screen::SetSize(previous); }
    } screenForFrame(size);
    // Must come before anything is drawn, as the font cache protects only lines marked with the
    // current frame number.
    if (FontCache* fonts = Graphics::Fonts()) fonts->StartFrame();
    DrawList frame(size);
    const Camera* camera = Camera::main();
    frame.Clear(camera ? camera->backgroundColor : Color::Black());

    std::vector<WorldItem> world;
    std::vector<Canvas*> screenCanvases;
    if (camera) {
        for (SpriteRenderer* sr : InstanceList<SpriteRenderer>::Items())
            if (sr->isActiveAndEnabled() && sr->sprite && sr->color.a > 0.0f)
                world.push_back({SortingLayers::Order(sr->sortingLayerName), sr->sortingOrder,
                                 sr->transform().position().z, sr->CreationIndex(), sr});
        for (ParticleSystem* ps : InstanceList<ParticleSystem>::Items())
            if (ps->isActiveAndEnabled() && ps->ParticleCount() > 0)
                world.push_back({SortingLayers::Order(ps->sortingLayerName), ps->sortingOrder,
                                 ps->transform().position().z, ps->CreationIndex(), nullptr, ps});
    }
    for (Canvas* canvas : InstanceList<Canvas>::Items()) {
        // Nested canvases are skipped because their root's layout already draws them; listing them
        // too would draw them twice.
        if (!canvas->isActiveAndEnabled() || !canvas->IsRoot()) continue;
        if (canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay)
            screenCanvases.push_back(canvas);
        else if (camera)
            world.push_back({SortingLayers::Order(canvas->sortingLayerName), canvas->sortingOrder,
                             canvas->transform().position().z, canvas->CreationIndex(), nullptr, nullptr, canvas});
    }

    std::stable_sort(world.begin(), world.end());
    for (const WorldItem& item : world) {
        if (item.sprite) DrawSprite(frame, *camera, *item.sprite, size.y);
        if (item.particles) item.particles->Draw(frame, *camera, size.y);
        if (item.canvas) DrawUi(frame, UiLayout::Build(*item.canvas, size, camera));
    }

    std::stable_sort(screenCanvases.begin(), screenCanvases.end(), [](const Canvas* a, const Canvas* b) {
        return std::tuple(SortingLayers::Order(a->sortingLayerName), a->sortingOrder, a->CreationIndex()) <
               std::tuple(SortingLayers::Order(b->sortingLayerName), b->sortingOrder, b->CreationIndex());
    });
    // The camera may be null here, unlike in the world loop, whose list stays empty without one.
    for (Canvas* canvas : screenCanvases) DrawUi(frame, UiLayout::Build(*canvas, size, camera));
    return frame;
}

}  // namespace Engine
