/*
 * Turns the points that sliding wheels report into quads inside one preallocated mesh. A wheel
 * claims a slot with OpenTrack, feeds it through Add, ends a strip with Break and gives the slot
 * back with CloseTrack. Add joins each accepted point to the track's previous one and writes the
 * quad at next_, a ring position shared by all tracks. Awake must run first, because Add does
 * nothing without mesh_.
 */
#include "engine/render/SkidMarks.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"

namespace engine {

void SkidMarks::Configure(const nlohmann::json& s, LoadContext& ctx) {
  // A count outside the range is reported and then moved to the nearer limit, so 5 becomes 16.
  // Awake sizes the mesh from it and Add wraps next_ by it, so it must not change after Awake.
  if (ctx.Read(s, "maxSegments", maxSegments) && (maxSegments < 16 || maxSegments > 8192)) {
    ctx.Error(fmt::format("maxSegments {} must be 16 to 8192", maxSegments));
    maxSegments = std::clamp(maxSegments, 16, 8192);
  }
  if (ctx.Read(s, "fadeTime", fadeTime) && fadeTime <= 0.f) {
    ctx.Error(fmt::format("fadeTime {} must be above 0", fadeTime));
    fadeTime = 20.f;
  }
  // Raised to the minimum without an error. At 0, even a motionless wheel would pass the distance
  // test in Add and use up the ring.
  ctx.Read(s, "spacing", spacing);
  spacing = std::max(spacing, 0.05f);
}

void SkidMarks::Awake() {
  MeshData data;
  const auto n = static_cast<std::size_t>(maxSegments);
  // Every segment exists from the start, collapsed and clear until written.
  data.positions.assign(n * 4, glm::vec3(0.f));
  data.normals.assign(n * 4, glm::vec3(0.f, 1.f, 0.f));
  data.uvs.assign(n * 4, glm::vec2(0.f, -1e6f));
  data.colors.assign(n * 4, glm::vec4(0.f));
  data.indices.resize(n * 6);
  for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(n); ++q) {
    const std::uint32_t v = q * 4;
    const std::uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(quad, quad + 6, data.indices.begin() + q * 6);
  }
  mesh_ = std::make_shared<Mesh>(std::move(data), "skid marks", true);
  SceneObject& o = sceneObject();
  MeshFilter* filter = o.GetComponent<MeshFilter>();
  if (!filter) filter = &o.AddComponent<MeshFilter>();
  filter->SetSharedMesh(mesh_);
  MeshRenderer* renderer = o.GetComponent<MeshRenderer>();
  if (!renderer) renderer = &o.AddComponent<MeshRenderer>();
  // A material already on the renderer is kept as it is; fadeTime is passed on only to the one
  // made here, and only once.
  if (!renderer->sharedMaterial()) {
    RenderAssets* assets = world().Service<RenderAssets>();
    std::shared_ptr<Shader> shader = assets ? assets->FindShader("SkidMark") : nullptr;
    if (shader) {
      auto mat = std::make_shared<Material>(shader, "skid marks");
      mat->SetFloat("_FadeTime", fadeTime);
      renderer->SetSharedMaterial(mat);
    } else {
      Log::Warn("skid marks: no shader 'SkidMark'; the marks are not drawn");
    }
  }
}

int SkidMarks::OpenTrack() {
  for (int i = 0; i < kMaxTracks; ++i)
    if (!tracks_[static_cast<std::size_t>(i)].open) {
      tracks_[static_cast<std::size_t>(i)] = Track{};
      tracks_[static_cast<std::size_t>(i)].open = true;
      return i;
    }
  return -1;
}

// Frees the slot for OpenTrack, while quads already written stay in the mesh. The old index may go
// to another wheel, so its holder must drop it.
void SkidMarks::CloseTrack(int track) {
  if (track >= 0 && track < kMaxTracks) tracks_[static_cast<std::size_t>(track)] = Track{};
}

void SkidMarks::Break(int track) {
  if (track >= 0 && track < kMaxTracks) tracks_[static_cast<std::size_t>(track)].hasLast = false;
}

void SkidMarks::Add(int track, const glm::vec3& point, const glm::vec3& right, float width,
                    float strength) {
  if (track < 0 || track >= kMaxTracks || !mesh_) return;
  Track& t = tracks_[static_cast<std::size_t>(track)];
  if (!t.open) return;
  const float now = static_cast<float>(world().time().time());
  const glm::vec3 p = point + glm::vec3(0.f, 0.02f, 0.f);
  strength = std::clamp(strength, 0.f, 1.f);
  if (!t.hasLast) {
    t = Track{true, true, p, right, width, strength, now};
    return;
  }
  const glm::vec3 d = p - t.point;
  // A skipped point leaves the track untouched, so short steps add up: with spacing 0.35, three
  // steps of 0.15 m along a line write one quad, at 0.45 m.
  if (glm::dot(d, d) < spacing * spacing) return;
  if (glm::dot(d, d) > 4.f) {  // a jump or a reset: start afresh
    t = Track{true, true, p, right, width, strength, now};
    return;
  }
  MeshData& m = mesh_->EditData();
  const std::size_t v = static_cast<std::size_t>(next_) * 4;
  // The starting edge uses the right and width stored with the last point, so it matches the end
  // of the previous quad and the strip has no gaps.
  const glm::vec3 a = t.right * (t.width * 0.5f), b = right * (width * 0.5f);
  // Clockwise seen from above.
  m.positions[v + 0] = t.point - a;
  m.positions[v + 1] = p - b;
  m.positions[v + 2] = p + b;
  m.positions[v + 3] = t.point + a;
  m.uvs[v + 0] = {0.f, t.time};
  m.uvs[v + 1] = {0.f, now};
  m.uvs[v + 2] = {1.f, now};
  m.uvs[v + 3] = {1.f, t.time};
  m.colors[v + 0] = m.colors[v + 3] = glm::vec4(1.f, 1.f, 1.f, t.strength);
  m.colors[v + 1] = m.colors[v + 2] = glm::vec4(1.f, 1.f, 1.f, strength);
  // After the last slot next_ returns to 0 and overwrites the oldest quad, whichever track wrote
  // it, while used_ stays at maxSegments.
  next_ = (next_ + 1) % maxSegments;
  used_ = std::min(used_ + 1, maxSegments);
  t.point = p;
  t.right = right;
  t.width = width;
  t.strength = strength;
  t.time = now;
  dirty_ = true;
}

void SkidMarks::LateUpdate() {
  if (!dirty_ || !mesh_) return;
  dirty_ = false;
  mesh_->MarkDirty();
}

}  // namespace engine
