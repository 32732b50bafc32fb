#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

// A burst of small sprites flying out of the object's position, fading and shrinking over their life, then
// reporting that the effect has stopped (pooled effects go back to their pool then). Runs on game time.
class ParticleSystem final : public Component, public Listed<ParticleSystem> {
public:
    enum class StopAction { None, Disable, Destroy };

    std::shared_ptr<Sprite> sprite;  // a soft square when none
    Color startColor = Color::White();
    Color endColor = Color{1.0f, 1.0f, 1.0f, 0.0f};
    float startSize = 0.25f;  // world units
    float endSize = 0.05f;
    float minSpeed = 1.0f;
    float maxSpeed = 3.0f;
    float lifetime = 0.8f;
    float gravity = -4.0f;  // world units per second squared on y
    int burstCount = 20;
    float emissionRate = 0.0f;  // particles per second while emitting
    float duration = 0.5f;      // how long it emits
    bool loop = false;
    bool playOnAwake = true;
    StopAction stopAction = StopAction::None;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Raised once each time a play has ended and its last particle is gone.
    Event<> onStopped;

    void Play();
    // Ends emission; the particles in flight finish their lives.
    void Stop();
    void Clear();
    bool isPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    // Advances the effect; the engine calls it through Update, tests may call it directly.
    void Simulate(float seconds);
    void Draw(DrawList& frame, const Camera& camera, int targetHeight) const;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector2 velocity;
        float age;
        float life;
    };
    void Emit(int count);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _reportPending = false;
    float _time = 0.0f;
    float _emitDebt = 0.0f;
    std::mt19937 _random{0x5eed};  // its own source: effects must not change what the game's random draws give
};

}  // namespace Engine
