/*
 * Builds the templates for the board's objects: a template pairs a name with a lambda that adds
 * components and children to a root object and fills in the fields of its view. Parts are created
 * first and then handed to the view by address, so the order inside a lambda matters. The pooled
 * templates are named with the same Const names that PooledView compares, which keeps a template's
 * name and its lookup in step. The unit template also carries two particle templates of its own,
 * made by the helper they share.
 */
#include "src/board/BoardTemplates.h"

#include <array>

#include "engine/input/Collider2D.h"
#include "engine/render/Animation.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "src/board/BalloonView.h"
#include "src/board/CleanableGroundTile.h"
#include "src/board/ComboTextView.h"
#include "src/board/GameUnitView.h"
#include "src/board/GroundTileView.h"
#include "src/board/NumericHintView.h"
#include "src/board/ParticleView.h"
#include "src/frame/Art.h"
#include "src/frame/Const.h"

namespace Core::Game {

namespace {

// Number of pictures the unit loads from its cleanable folder: 5 means 0.png to 4.png, so this and
// the folder change together.
constexpr int CleanableStages = 5;
constexpr int EffectOrder = 600;  // over every unit of the board
const Engine::Color Gold = Engine::Color::FromRgba8(255, 214, 92);
const Engine::Color Ink = Engine::Color::FromRgba8(255, 255, 255);

// Bold one-line text that lets taps through to the board.
Engine::Text& AddLabel(Engine::GameObject& object, float fontSize, Engine::Color colour) {
    auto& text = object.AddComponent<Engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.wrap = false;
    text.color = colour;
    text.raycastTarget = false;
    return text;
}

// Loads 0.png up to count - 1 in order, so a picture's index in the result is its file number: a
// count of 3 gives 0.png, 1.png and 2.png. A count of 0 gives an empty list; a negative one must
// not be passed, as the cast would turn it into a huge reserve.
std::vector<std::shared_ptr<Engine::Sprite>> Frames(const std::string& folder, int count) {
    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    frames.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) frames.push_back(Art::Load(folder + "/" + std::to_string(i) + ".png"));
    return frames;
}

std::shared_ptr<Engine::Template> Burst(const std::string& name, const std::string& particle, int count) {
    // Captured by value, because the builder lives on in the template after the arguments of this
    // call are gone.
    return std::make_shared<Engine::Template>(name, [particle, count](Engine::GameObject& root) {
        auto& burst = root.AddComponent<Engine::ParticleSystem>();
        burst.sprite = Art::Load("sprites/particles/" + particle + ".png");
        burst.burstCount = count;
        burst.startSize = 0.28f;
        burst.endSize = 0.08f;
        burst.minSpeed = 1.5f;
        burst.maxSpeed = 3.5f;
        burst.lifetime = 0.7f;
        burst.gravity = -7.0f;
        burst.duration = 0.05f;
        burst.sortingLayerName = BoardTemplates::UnitsLayer;
        burst.sortingOrder = EffectOrder;
        // The burst's object goes away by itself when it stops. CleanTileParticles sets no such
        // action, as it is a pooled view.
        burst.stopAction = Engine::ParticleSystem::StopAction::Destroy;
    });
}

// Hangs the balloons under the picture, not the root, so they move with the building. The unit
// receives them in the order of the table: red, yellow, blue.
void AddBalloons(Engine::GameObject& picture, GameUnitView& unit) {
    Engine::GameObject& group = picture.CreateChild("Balloons");
    // From the roof the unit ties them to: each picture's string ends at its bottom, 0.375 below its centre, a
    // little into the roof; the two beside the middle one hang lower, as a roof falls away from its top.
    const std::array<std::pair<const char*, Engine::Vector3>, 3> balloons{{
        {"Red", {-0.3f, 0.22f, 0.0f}},
        {"Yellow", {0.0f, 0.34f, 0.0f}},
        {"Blue", {0.3f, 0.22f, 0.0f}},
    }};
    for (const auto& [colour, at] : balloons) {
        Engine::GameObject& balloon = group.CreateChild(std::string("Balloon") + colour);
        // With the string's end 0.375 below the centre, the yellow one ends at 0.34 - 0.375 =
        // -0.035 and the side ones at 0.22 - 0.375 = -0.155, which is 0.12 lower.
        balloon.transform().SetLocalPosition(at);
        auto& sprite = balloon.AddComponent<Engine::SpriteRenderer>();
        sprite.sprite = Art::Load(std::string("sprites/units/balloon/") + colour + ".png");
        sprite.sortingLayerName = BoardTemplates::UnitsLayer;
        auto& view = balloon.AddComponent<BalloonView>();
        view.spriteRenderer = &sprite;
        unit.balloons.emplace_back(&view);
    }
    // Hidden until wanted; switching the group shows or hides the three together.
    group.SetActive(false);
    unit.balloonsRoot = &group;
}

void AddNumber(Engine::GameObject& root, GameUnitView& unit) {
    Engine::GameObject& label = root.CreateChild("Value");
    // Swapped before the position and scale are set, so that both land on the new transform.
    auto& rect = label.ReplaceTransform<Engine::RectTransform>();
    rect.sizeDelta = {190.0f, 56.0f};
    label.transform().SetLocalPosition({0.0f, -0.12f, 0.0f});
    // Brings canvas units down to board units: the 190 by 56 rectangle becomes 1.9 by 0.56, and
    // the font size of 40 becomes 0.4.
    label.transform().SetLocalScale({0.01f, 0.01f, 1.0f});
    auto& canvas = label.AddComponent<Engine::Canvas>();
    canvas.renderMode = Engine::Canvas::RenderMode::WorldSpace;
    canvas.sortingLayerName = BoardTemplates::UnitsLayer;
    unit.valueText = &AddLabel(label, 40.0f, Ink);
}

}  // namespace

// The two particle templates are made once per call and held by the lambda through shared
// pointers, so units built from one template share them and they last as long as it does.
std::shared_ptr<Engine::Template> BoardTemplates::GameUnitView() {
    auto broken = Burst("BrokenParticles", "Stone", 18);
    auto chains = Burst("FenceParticles", "ChainLink", 14);
    return std::make_shared<Engine::Template>("GameUnitView", [broken, chains](Engine::GameObject& root) {
        // The Game:: prefix is needed: inside this class the bare name means the static method,
        // not the view. The hint and combo templates below do the same.
        auto& unit = root.AddComponent<Game::GameUnitView>();
        // Covers the building standing on the cell, so a tap on its walls counts.
        auto& collider = root.AddComponent<Engine::BoxCollider2D>();
        // With the offset as the box's centre, it reaches from 0.55 - 0.8 = -0.25 to 0.55 + 0.8 =
        // 1.35 in height, so most of it lies above the cell's centre.
        collider.size = {1.5f, 1.6f};
        collider.offset = {0.0f, 0.55f};
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.AddClip(Engine::AnimationClip::Pop("Show", 0.3f));
        unit.animator = &animator;

        Engine::GameObject& picture = root.CreateChild("View");
        // No picture is chosen here, since it differs from unit to unit; unit.view is the handle
        // for setting it.
        auto& sprite = picture.AddComponent<Engine::SpriteRenderer>();
        sprite.sortingLayerName = UnitsLayer;
        unit.view = &sprite;

        Engine::GameObject& fence = picture.CreateChild("Fence");
        auto& fenceSprite = fence.AddComponent<Engine::SpriteRenderer>();
        fenceSprite.sprite = Art::Load("sprites/units/fence.png");
        fenceSprite.sortingLayerName = UnitsLayer;
        // The fence has its sprite from the start but stays hidden; the unit holds the object
        // itself so that it can be switched on.
        fence.SetActive(false);
        unit.fence = &fence;

        AddBalloons(picture, unit);
        AddNumber(root, unit);
        unit.cleanableSprites = Frames("sprites/units/cleanable", CleanableStages);
        unit.brokenParticles = broken;
        unit.fenceParticles = chains;
    });
}

std::shared_ptr<Engine::Template> BoardTemplates::GroundTile() {
    return std::make_shared<Engine::Template>("GroundTile", [](Engine::GameObject& root) {
        // Left without a sprite: the view below gets both the light and the dark picture.
        auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
        sprite.sortingLayerName = GroundLayer;
        auto& tile = root.AddComponent<GroundTileView>();
        tile.lightTile = Art::Load("sprites/tiles/ground_light.png");
        tile.darkTile = Art::Load("sprites/tiles/ground_dark.png");
    });
}

std::shared_ptr<Engine::Template> BoardTemplates::CleanableTile() {
    return std::make_shared<Engine::Template>(Const::CleanableTile, [](Engine::GameObject& root) {
        auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
        sprite.sortingLayerName = GroundLayer;
        // Smoke from CleanTileParticles has order 2 on this same layer, so it is drawn over the
        // cover.
        sprite.sortingOrder = 1;
        sprite.sprite = Art::Load("sprites/tiles/cleanable/fullTile/0.png");
        auto& tile = root.AddComponent<CleanableGroundTile>();
        tile.spriteRenderer = &sprite;
        // Each sequence has as many pictures as the cover has parts, since one part breaks away
        // per picture. A three-part cover shows 0, 1 and 2, and the third hit runs past the last
        // one, which sends the tile back to the pool.
        tile.fullTile = Frames("sprites/tiles/cleanable/fullTile", 1);
        tile.halfTiles = Frames("sprites/tiles/cleanable/halfTiles", 2);
        tile.threePartTile = Frames("sprites/tiles/cleanable/threePartTile", 3);
        tile.fourPartsTile = Frames("sprites/tiles/cleanable/fourPartsTile", 4);
        // Only stored in the view; the renderer is not tinted here.
        tile.color = Engine::Color::FromRgba8(236, 226, 208);
    });
}

std::shared_ptr<Engine::Template> BoardTemplates::NumericHintView() {
    return std::make_shared<Engine::Template>(Const::NumericHintView, [](Engine::GameObject& root) {
        auto& rect = root.ReplaceTransform<Engine::RectTransform>();
        rect.sizeDelta = {340.0f, 90.0f};  // room for "+" and the largest value a merge makes
        auto& hint = root.AddComponent<Game::NumericHintView>();
        Engine::GameObject& label = root.CreateChild("Value");
        // The label fills the root's rectangle, so the size set above is the room the text has.
        label.ReplaceTransform<Engine::RectTransform>().SetFill();
        hint._value = &AddLabel(label, 64.0f, Gold);
    });
}

std::shared_ptr<Engine::Template> BoardTemplates::ComboTextView() {
    return std::make_shared<Engine::Template>(Const::ComboTextView, [](Engine::GameObject& root) {
        // ComboTextView::SetPosition moves the view only if its transform is a RectTransform;
        // without this swap it would silently do nothing.
        auto& rect = root.ReplaceTransform<Engine::RectTransform>();
        rect.sizeDelta = {640.0f, 120.0f};
        // Its place (0, -120) is taken from here: under the top band of the screen, above the board.
        rect.anchorMin = rect.anchorMax = {0.5f, 0.8f};
        auto& combo = root.AddComponent<Game::ComboTextView>();
        combo.multText = &AddLabel(root, 88.0f, Engine::Color::FromRgba8(255, 240, 170));
    });
}

std::shared_ptr<Engine::Template> BoardTemplates::CleanTileParticles() {
    return std::make_shared<Engine::Template>(Const::CleanTileParticles, [](Engine::GameObject& root) {
        auto& burst = root.AddComponent<Engine::ParticleSystem>();
        burst.sprite = Art::Load("sprites/particles/Smoke.png");
        burst.burstCount = 12;
        burst.startSize = 0.4f;
        burst.endSize = 0.15f;
        burst.lifetime = 0.6f;
        burst.gravity = 1.0f;
        burst.duration = 0.05f;
        burst.sortingLayerName = GroundLayer;
        burst.sortingOrder = 2;
        // Makes the burst a view, as the pool's other objects are.
        root.AddComponent<ParticleView>();
    });
}

// Builds a new template on each call and keeps none, so a caller that needs one repeatedly should
// hold on to it. The unit and the ground tile are not pooled and give null here; a new pooled view
// needs its own line.
std::shared_ptr<Engine::Template> BoardTemplates::PooledView(const std::string& name) {
    if (name == Const::CleanableTile) return CleanableTile();
    if (name == Const::NumericHintView) return NumericHintView();
    if (name == Const::ComboTextView) return ComboTextView();
    if (name == Const::CleanTileParticles) return CleanTileParticles();
    return nullptr;
}

}  // namespace Core::Game
