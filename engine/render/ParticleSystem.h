#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

class Renderer;

// A pooled emitter of camera-facing billboards: smoke, fire, sparks, nitro flames. Its pool
// is sized once (maxParticles) when configured; emitting, simulating and drawing never
// allocate, and a full pool simply emits nothing until particles die.
// Particles are born in the emission shape around the object, move with their velocity,
// gravity and drag, and change size and colour over their lifetime. The renderer draws them
// after the scene's transparent objects, blended by alpha (smoke) or added (fire, sparks),
// fading softly where they meet the scenery.
// Authored settings (all optional):
//   "maxParticles" (1..4096), "playOnAwake", "loop", "duration" (s), "rate" (per s),
//   "bursts" [{"time", "count"}], "lifetime" [min, max], "speed" [min, max],
//   "direction" [x, y, z] (local), "spread" (degrees of cone around it), "velocity" [x,y,z]
//   (added, in the emitter's space), "inheritVelocity" (share of the emitter's motion),
//   "gravity" [x, y, z] (m/s², world), "drag" (per s), "shape" "point"|"sphere"|"box",
//   "radius", "box" [x, y, z], "size" [start, end] (m), "sizeRandom" (0..1),
//   "colors" [[t, r, g, b, a], ...] (up to 4 keys over the lifetime), "spin" (deg/s max),
//   "look" "puff"|"streak"|"flame"|"glow", "stretch" (streak length per m/s),
//   "blend" "alpha"|"additive", "space" "world"|"local", "softFade" (m).
class ParticleSystem : public Component {
 public:
  enum class Blend { Alpha, Additive };
  enum class Space { World, Local };
  enum class Shape { Point, Sphere, Box };
  enum class Look { Puff = 0, Streak = 1, Flame = 2, Glow = 3 };
  struct Burst {
    float time = 0.f;
    int count = 0;
  };
  struct ColorKey {
    float t = 0.f;
    glm::vec4 color{1.f};
  };
  struct Particle {
    glm::vec3 position{0.f};  // in the emitter's space (world or local)
    glm::vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;  // random share of the authored size
    float rotation = 0.f;
    float spin = 0.f;
    float seed = 0.f;
  };
  static constexpr int kMaxParticles = 4096;
  static constexpr int kMaxBursts = 8;

  ParticleSystem();
  ~ParticleSystem() override;

  // ---- authored
  int maxParticles = 64;
  bool playOnAwake = true;
  bool loop = true;
  float duration = 1.f;
  float rate = 10.f;
  glm::vec2 lifetime{1.f, 1.f};
  glm::vec2 speed{1.f, 2.f};
  glm::vec3 direction{0.f, 1.f, 0.f};
  float spread = 15.f;
  glm::vec3 velocity{0.f};
  float inheritVelocity = 0.f;
  glm::vec3 gravity{0.f};
  float drag = 0.f;
  Shape shape = Shape::Point;
  float radius = 0.f;
  glm::vec3 box{0.f};
  glm::vec2 size{0.5f, 0.5f};
  float sizeRandom = 0.f;
  float spinMax = 0.f;
  Look look = Look::Puff;
  float stretch = 0.f;
  Blend blend = Blend::Alpha;
  Space space = Space::World;
  float softFade = 0.5f;

  // ---- control
  // Scales rate and bursts (nitro strength, how hard a tyre slides), and the sizes.
  float rateMultiplier = 1.f;
  float sizeMultiplier = 1.f;
  void Play();
  // Stops emitting; living particles fade out unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_; }
  // Emits now, from the shape (quality thins these out like the rate).
  void Emit(int count);
  // Emits one particle at a world point with a world velocity (a wheel's smoke, a scrape's
  // spark), whatever the emitter's shape; world-space emitters only.
  void EmitAt(const glm::vec3& worldPosition, const glm::vec3& worldVelocity);
  int aliveCount() const { return alive_; }
  // Share of particles the quality setting keeps (1 on high); callers of EmitAt thin theirs.
  float qualityShare() const { return Share(); }
  const Particle& particle(int i) const { return particles_[static_cast<std::size_t>(i)]; }
  int burstCount() const { return burstCount_; }
  const Burst& burst(int i) const { return bursts_[static_cast<std::size_t>(i)]; }
  // Colour (rgb, a) and size (m) at a share 0..1 of a particle's life.
  glm::vec4 ColorAt(float t) const;
  float SizeAt(float t) const;
  // World bounds of the living particles (empty when none).
  const Bounds& bounds() const { return bounds_; }
  // Advances by dt seconds (the component calls it every frame; tests and tools may too).
  void Simulate(float dt);

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class Renderer;
  void Spawn(const glm::vec3& position, const glm::vec3& vel);
  float Share() const;
  float Random01();

  std::vector<Particle> particles_;  // sized to maxParticles once
  int alive_ = 0;
  std::array<Burst, kMaxBursts> bursts_{};
  int burstCount_ = 0;
  std::array<ColorKey, 4> colors_{};
  int colorCount_ = 0;
  bool playing_ = false;
  float time_ = 0.f;       // since Play, wrapped by duration when looping
  float rateCarry_ = 0.f;  // fractional particles owed by the rate
  int nextBurst_ = 0;
  std::uint32_t random_ = 0x9e3779b9u;
  glm::vec3 lastPosition_{0.f};
  bool haveLastPosition_ = false;
  glm::vec3 emitterVelocity_{0.f};
  Bounds bounds_;
  Renderer* renderer_ = nullptr;
};

}  // namespace engine
