/*
 * Simulates particles in world space and draws them through a camera. Play resets the clock and
 * emits a burst; Update then passes frame time to Simulate, which emits, ends or loops the play,
 * ages the particles and finally reports the stop. Draw changes nothing and derives size and
 * colour from each particle's age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    _playing = true;
    // Arms one report for this play; playing again before the effect has died out still gives a
    // single report.
    _reportPending = true;
    _time = 0.0f;
    _emitDebt = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    _playing = false;
}

// Leaves the playing state alone; if emission has already ended, the next Simulate finds no
// particles and reports the stop.
void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Taken once at emission, so particles in flight don't follow the object when it moves.
    const Vector3 origin = transform().position();
    std::uniform_real_distribution<float> angle(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The distribution needs its lower bound first, so swapped speeds are put in order.
    std::uniform_real_distribution<float> speed(std::min(minSpeed, maxSpeed), std::max(minSpeed, maxSpeed));
    std::uniform_real_distribution<float> life(lifetime * 0.7f, lifetime);
    for (int i = 0; i < count; ++i) {
        const float a = angle(_random), v = speed(_random);
        // The floor on life keeps the division of age by life in Draw away from zero.
        _particles.push_back({origin, {std::cos(a) * v, std::sin(a) * v}, 0.0f, std::max(0.01f, life(_random))});
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    if (_playing) {
        _time += seconds;
        if (emissionRate > 0.0f) {
            // Carries the fraction of a particle between steps: at 10 per second a step of 0.125 s
            // owes 1.25, so one is emitted and 0.25 stays. Without it, short steps would emit
            // nothing.
            _emitDebt += emissionRate * seconds;
            const int whole = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(whole);
            Emit(whole);
        }
        if (_time >= duration) {
            if (loop) {
                _time = 0.0f;
                Emit(burstCount);
            } else {
                _playing = false;
            }
        }
    }
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity.y += gravity * seconds;
        p.position += Vector3{p.velocity.x * seconds, p.velocity.y * seconds, 0.0f};
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
    if (!_playing && _particles.empty() && _reportPending) {
        // Cleared before the event, so a handler that calls Play can arm the next report without
        // it being wiped here.
        _reportPending = false;
        onStopped.Raise();
        if (stopAction == StopAction::Disable) gameObject().SetActive(false);
        if (stopAction == StopAction::Destroy) GameObject::Destroy(&gameObject());
    }
}

void ParticleSystem::Draw(DrawList& frame, const Camera& camera, int targetHeight) const {
    for (const Particle& p : _particles) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const Color color = Color::Lerp(startColor, endColor, t);
        const float size = startSize + (endSize - startSize) * t;
        // Top left and bottom right corners suffice because particles are drawn axis-aligned,
        // whatever the object's rotation.
        const Vector2 a =
            FrameRenderer::WorldToTarget(camera, p.position + Vector3{-size / 2, size / 2, 0}, targetHeight);
        const Vector2 b =
            FrameRenderer::WorldToTarget(camera, p.position + Vector3{size / 2, -size / 2, 0}, targetHeight);
        const Quad quad{a, {b.x - a.x, 0.0f}, {0.0f, b.y - a.y}};
        if (sprite) {
            frame.DrawTexture(sprite->TexturePtr(), TexelRect::Of(sprite->Rect()), quad, color);
        } else {
            frame.FillQuad(quad, color);
        }
    }
}

}  // namespace Engine
