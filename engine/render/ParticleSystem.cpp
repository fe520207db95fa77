/*
 * Simulates particles in a pool of fixed size, where the first alive_ entries are the living ones.
 * Configure reads and corrects the settings, Awake sizes the pool and seeds the random numbers,
 * and Update passes the frame time to Simulate. Each step first ages and moves the living
 * particles and rebuilds the bounds, then emits new ones from bursts and the steady rate. Emit and
 * EmitAt both end in Spawn, which takes the next free entry. The renderer registers the system
 * while it is enabled and can scale down how much is emitted.
 */
#include "engine/render/ParticleSystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Leaves the output as it was when the key cannot be read or the word is unknown; an unknown word
// also gives an error listing the allowed ones.
template <typename E, std::size_t N>
bool ReadEnum(const nlohmann::json& s, const char* key, E& out,
              const std::array<std::pair<const char*, E>, N>& names, LoadContext& ctx) {
  std::string v;
  if (!ctx.Read(s, key, v)) return false;
  for (const auto& [name, value] : names)
    if (v == name) {
      out = value;
      return true;
    }
  std::string all;
  for (const auto& n : names) all += (all.empty() ? "" : ", ") + std::string(n.first);
  ctx.Error(fmt::format("{} '{}' is not one of {}", key, v, all));
  return false;
}

// A min/max pair from a number or [min, max].
void ReadRange(const nlohmann::json& s, const char* key, glm::vec2& out, LoadContext& ctx) {
  auto it = s.find(key);
  if (it == s.end()) return;
  if (it->is_number()) {
    // Equal ends mean no random variation.
    out = glm::vec2(it->get<float>());
    return;
  }
  glm::vec2 v;
  // The ends are put in order, so [3, 1] gives 1 to 3.
  if (ctx.Read(s, key, v)) out = {std::min(v.x, v.y), std::max(v.x, v.y)};
}

}  // namespace

// Without authored colours a particle starts white and fades to fully transparent over its life.
ParticleSystem::ParticleSystem() {
  colors_[0] = {0.f, glm::vec4(1.f)};
  colors_[1] = {1.f, glm::vec4(1.f, 1.f, 1.f, 0.f)};
  colorCount_ = 2;
}

ParticleSystem::~ParticleSystem() {
  if (renderer_) renderer_->Unregister(*this);
}

void ParticleSystem::Configure(const nlohmann::json& s, LoadContext& ctx) {
  if (ctx.Read(s, "maxParticles", maxParticles) &&
      (maxParticles < 1 || maxParticles > kMaxParticles)) {
    ctx.Error(fmt::format("maxParticles {} must be 1 to {}", maxParticles, kMaxParticles));
    maxParticles = std::clamp(maxParticles, 1, kMaxParticles);
  }
  ctx.Read(s, "playOnAwake", playOnAwake);
  ctx.Read(s, "loop", loop);
  if (ctx.Read(s, "duration", duration) && duration <= 0.f) {
    ctx.Error(fmt::format("duration {} must be above 0", duration));
    // Must stay above zero, because Simulate divides by it to wrap the time of a looping system.
    duration = 1.f;
  }
  if (ctx.Read(s, "rate", rate) && rate < 0.f) {
    ctx.Error(fmt::format("rate {} must not be negative", rate));
    rate = 0.f;
  }
  if (auto it = s.find("bursts"); it != s.end()) {
    if (!it->is_array() || it->size() > static_cast<std::size_t>(kMaxBursts)) {
      ctx.Error(
          fmt::format("bursts must be a list of at most {} {{\"time\", \"count\"}}", kMaxBursts));
    } else {
      // Starting from zero makes an authored list replace an earlier one instead of adding to it.
      // Entries with errors are dropped and the rest move up.
      burstCount_ = 0;
      for (const auto& b : *it) {
        Burst burst;
        if (!b.is_object() || !ctx.Read(b, "count", burst.count) || burst.count < 0) {
          ctx.Error("each burst needs a count of 0 or more");
          continue;
        }
        ctx.Read(b, "time", burst.time);
        bursts_[static_cast<std::size_t>(burstCount_++)] = burst;
      }
      // Simulate walks the bursts with a single forward index, so they must be in time order.
      std::sort(bursts_.begin(), bursts_.begin() + burstCount_,
                [](const Burst& a, const Burst& b) { return a.time < b.time; });
    }
  }
  ReadRange(s, "lifetime", lifetime, ctx);
  if (lifetime.x <= 0.f) {
    if (s.contains("lifetime")) ctx.Error("lifetime must be above 0");
    // Raises both ends to at least 0.05 seconds: -1 to 2 becomes 0.05 to 2.
    lifetime = glm::max(lifetime, glm::vec2(0.05f));
  }
  ReadRange(s, "speed", speed, ctx);
  ctx.Read(s, "direction", direction);
  // Normalizing a vector of almost no length would give unusable numbers, so it falls back to
  // straight up.
  if (glm::length(direction) < 1e-4f) direction = {0.f, 1.f, 0.f};
  direction = glm::normalize(direction);
  ctx.Read(s, "spread", spread);
  spread = std::clamp(spread, 0.f, 180.f);
  ctx.Read(s, "velocity", velocity);
  ctx.Read(s, "inheritVelocity", inheritVelocity);
  ctx.Read(s, "gravity", gravity);
  ctx.Read(s, "drag", drag);
  // A negative drag would make particles speed up without limit.
  drag = std::max(drag, 0.f);
  ReadEnum(s, "shape", shape,
           std::array<std::pair<const char*, Shape>, 3>{
               {{"point", Shape::Point}, {"sphere", Shape::Sphere}, {"box", Shape::Box}}},
           ctx);
  ctx.Read(s, "radius", radius);
  ctx.Read(s, "box", box);
  if (auto it = s.find("size"); it != s.end() && it->is_number())
    size = glm::vec2(it->get<float>());
  else
    ctx.Read(s, "size", size);  // start, end
  ctx.Read(s, "sizeRandom", sizeRandom);
  sizeRandom = std::clamp(sizeRandom, 0.f, 1.f);
  ctx.Read(s, "spin", spinMax);
  ReadEnum(s, "look", look,
           std::array<std::pair<const char*, Look>, 4>{{{"puff", Look::Puff},
                                                        {"streak", Look::Streak},
                                                        {"flame", Look::Flame},
                                                        {"glow", Look::Glow}}},
           ctx);
  ctx.Read(s, "stretch", stretch);
  ReadEnum(s, "blend", blend,
           std::array<std::pair<const char*, Blend>, 2>{
               {{"alpha", Blend::Alpha}, {"additive", Blend::Additive}}},
           ctx);
  ReadEnum(s, "space", space,
           std::array<std::pair<const char*, Space>, 2>{
               {{"world", Space::World}, {"local", Space::Local}}},
           ctx);
  ctx.Read(s, "softFade", softFade);
  if (auto it = s.find("colors"); it != s.end()) {
    bool ok = it->is_array() && !it->empty() && it->size() <= colors_.size();
    // Keys are read into a separate array, so one bad key leaves the present colours whole.
    std::array<ColorKey, 4> keys{};
    for (std::size_t i = 0; ok && i < it->size(); ++i) {
      const auto& k = (*it)[i];
      ok = k.is_array() && k.size() == 5 &&
           std::all_of(k.begin(), k.end(), [](const nlohmann::json& v) { return v.is_number(); });
      if (ok)
        keys[i] = {
            std::clamp(k[0].get<float>(), 0.f, 1.f),
            glm::vec4(k[1].get<float>(), k[2].get<float>(), k[3].get<float>(), k[4].get<float>())};
      // Compares the times after clamping, and equal times are allowed: 1.2 followed by 1.5
      // passes, as both have become 1.
      if (ok && i > 0 && keys[i].t < keys[i - 1].t) ok = false;
    }
    if (!ok) {
      ctx.Error("colors must be 1 to 4 keys [t, r, g, b, a] in rising t");
    } else {
      colors_ = keys;
      colorCount_ = static_cast<int>(it->size());
    }
  }
}

void ParticleSystem::Awake() {
  // The whole pool, once: nothing grows later.
  particles_.resize(static_cast<std::size_t>(maxParticles));
  // An FNV-1a hash of the object's name, so the same name starts the same random sequence on each
  // run.
  std::uint32_t h = 2166136261u;
  for (char c : sceneObject().name()) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  // The generator would stay at zero for ever if it started there, so the lowest bit is forced on.
  random_ = h | 1u;
}

void ParticleSystem::OnEnable() {
  if (Renderer* r = world().GetSystem<Renderer>()) r->Register(*this);
  // Forgets the old position, so a move made while disabled is not taken for a burst of emitter
  // speed.
  haveLastPosition_ = false;
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop(true);
  if (renderer_) renderer_->Unregister(*this);
}

void ParticleSystem::Play() {
  // Covers a call that comes before Awake has sized the pool.
  if (particles_.empty()) particles_.resize(static_cast<std::size_t>(maxParticles));
  playing_ = true;
  time_ = 0.f;
  rateCarry_ = 0.f;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

// The pool keeps its storage; dropping the count is enough to retire everything.
void ParticleSystem::Clear() {
  alive_ = 0;
  bounds_ = Bounds{};
}

// A 32-bit xorshift step. The top 24 bits fit a float exactly, so the result runs from 0 to
// 16777215/16777216 and does not reach 1.
float ParticleSystem::Random01() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return static_cast<float>(random_ >> 8) * (1.f / 16777216.f);
}

float ParticleSystem::Share() const {
  return renderer_ ? renderer_->particleShare() : 1.f;
}

// When the pool is full the new particle is dropped and the living ones are kept.
void ParticleSystem::Spawn(const glm::vec3& position, const glm::vec3& vel) {
  if (alive_ >= static_cast<int>(particles_.size())) return;
  Particle& p = particles_[static_cast<std::size_t>(alive_++)];
  p.position = position;
  p.velocity = vel;
  p.age = 0.f;
  p.lifetime = lifetime.x + (lifetime.y - lifetime.x) * Random01();
  // A factor on the system's size: with sizeRandom 0.3 it lies between 0.7 and 1.
  p.size = 1.f - sizeRandom * Random01();
  p.rotation = Random01() * 6.2831853f;
  p.spin = glm::radians(spinMax) * (Random01() * 2.f - 1.f);
  p.seed = Random01();
}

// World-space particles get the emitter's position, rotation, scale and a share of its velocity
// once, at birth, and then move freely. Local-space ones are stored relative to the emitter and
// keep following it.
void ParticleSystem::Emit(int count) {
  if (particles_.empty()) particles_.resize(static_cast<std::size_t>(maxParticles));
  const Transform& t = transform();
  const bool world = space == Space::World;
  const glm::quat rot = world ? t.rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
  const glm::vec3 origin = world ? t.position() : glm::vec3(0.f);
  const glm::vec3 scale = world ? t.lossyScale() : glm::vec3(1.f);
  // A basis around the cone's axis.
  const glm::vec3 axis = direction;
  // The helper must not be parallel to the axis or the cross product vanishes, so a nearly
  // vertical axis uses X instead.
  const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 side = glm::normalize(glm::cross(helper, axis));
  const glm::vec3 up = glm::cross(axis, side);
  const float cosMax = std::cos(glm::radians(spread));
  for (int i = 0; i < count; ++i) {
    glm::vec3 local{0.f};
    if (shape == Shape::Sphere) {
      glm::vec3 d{Random01() * 2.f - 1.f, Random01() * 2.f - 1.f, Random01() * 2.f - 1.f};
      // The cube root spreads points evenly through the volume: a random value of 0.125 gives half
      // the radius, and an eighth of a sphere's volume lies within that.
      local = (glm::length(d) > 1e-4f ? glm::normalize(d) : glm::vec3(0, 1, 0)) * radius *
              std::cbrt(Random01());
    } else if (shape == Shape::Box) {
      local = (glm::vec3(Random01(), Random01(), Random01()) - 0.5f) * box;
    }
    // Picking the cosine evenly spreads directions evenly over the cap instead of crowding them at
    // the axis. A spread of 90 degrees gives cosMax 0, a half sphere; 180 gives -1, the full
    // sphere.
    const float z = cosMax + (1.f - cosMax) * Random01();
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    const float a = Random01() * 6.2831853f;
    const glm::vec3 dir = axis * z + side * (r * std::cos(a)) + up * (r * std::sin(a));
    glm::vec3 vel = (dir * (speed.x + (speed.y - speed.x) * Random01()) + velocity);
    if (world) {
      vel = rot * vel + emitterVelocity_ * inheritVelocity;
      Spawn(origin + rot * (local * scale), vel);
    } else {
      Spawn(local, vel);
    }
  }
}

void ParticleSystem::EmitAt(const glm::vec3& worldPosition, const glm::vec3& worldVelocity) {
  if (particles_.empty()) particles_.resize(static_cast<std::size_t>(maxParticles));
  // A world position has no direct meaning in a local-space system, so the call does nothing
  // there.
  if (space != Space::World) return;
  Spawn(worldPosition, worldVelocity);
}

// Takes age as a fraction of life. Times outside the keys hold the nearest end colour; between
// keys the colours are mixed, so with the default keys 0.25 gives an alpha of 0.75.
glm::vec4 ParticleSystem::ColorAt(float t) const {
  if (colorCount_ <= 0) return glm::vec4(1.f);
  if (t <= colors_[0].t) return colors_[0].color;
  for (int i = 1; i < colorCount_; ++i) {
    const ColorKey& b = colors_[static_cast<std::size_t>(i)];
    if (t <= b.t) {
      const ColorKey& a = colors_[static_cast<std::size_t>(i - 1)];
      return glm::mix(a.color, b.color, (t - a.t) / std::max(b.t - a.t, 1e-5f));
    }
  }
  return colors_[static_cast<std::size_t>(colorCount_ - 1)].color;
}

float ParticleSystem::SizeAt(float t) const {
  return (size.x + (size.y - size.x) * t) * sizeMultiplier;
}

void ParticleSystem::Update() {
  Simulate(world().time().deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  // A paused frame changes nothing, and the division below needs a step above zero.
  if (dt <= 0.f) return;
  const glm::vec3 here = transform().position();
  emitterVelocity_ = haveLastPosition_ ? (here - lastPosition_) / dt : glm::vec3(0.f);
  lastPosition_ = here;
  haveLastPosition_ = true;

  // Age, move and retire (swap with the last living one: order does not matter).
  const float damp = std::exp(-drag * dt);
  // Local velocities turn with the emitter, so gravity is turned the other way to keep pulling in
  // its world direction.
  const glm::vec3 g =
      space == Space::World ? gravity : glm::vec3(glm::inverse(transform().rotation()) * gravity);
  bounds_ = Bounds{};
  const glm::mat4 toWorld =
      space == Space::Local ? transform().localToWorldMatrix() : glm::mat4(1.f);
  float largest = 0.f;
  for (int i = 0; i < alive_;) {
    Particle& p = particles_[static_cast<std::size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index stays put, because the particle moved in from the end has not been aged in this
      // step yet.
      p = particles_[static_cast<std::size_t>(--alive_)];
      continue;
    }
    p.velocity = (p.velocity + g * dt) * damp;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    bounds_.Encapsulate(space == Space::Local ? glm::vec3(toWorld * glm::vec4(p.position, 1.f))
                                              : p.position);
    largest = std::max(largest, p.size * std::max(size.x, size.y) * sizeMultiplier *
                                    (1.f + stretch * glm::length(p.velocity)));
    ++i;
  }
  // Bounds so far hold only centres, so they grow by the largest drawn size, stretch included.
  // Empty bounds are left empty.
  if (!bounds_.empty()) bounds_.extents += glm::vec3(largest);

  // Comes after the movement, so particles already alive finish their lives when the system has
  // stopped.
  if (!playing_) return;
  const float share = Share() * rateMultiplier;
  time_ += dt;
  while (nextBurst_ < burstCount_ && bursts_[static_cast<std::size_t>(nextBurst_)].time <= time_) {
    const Burst& b = bursts_[static_cast<std::size_t>(nextBurst_++)];
    // Rounds up so that a small burst survives a low share: 1 at 0.25 still emits 1. The 0.01
    // keeps float error from adding one, so 10 at 0.5 gives 5, and a count of 0 stays 0.
    Emit(static_cast<int>(std::ceil(static_cast<float>(b.count) * share - 0.01f)));
  }
  // Fractions carry over between frames. At a rate of 50 and steps of 0.016 s the carry goes to
  // 0.8, then 1.6, which emits one and keeps 0.6.
  rateCarry_ += rate * share * dt;
  const int n = static_cast<int>(rateCarry_);
  if (n > 0) {
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  if (time_ >= duration) {
    if (loop) {
      // Keeps the overshoot so that loops do not drift: a time of 1.25 with a duration of 1 goes
      // on from 0.25.
      time_ = std::fmod(time_, duration);
      nextBurst_ = 0;  // the next round's bursts fire as their times come
    } else {
      playing_ = false;
    }
  }
}

}  // namespace engine
