#pragma once

#include <glm/glm.hpp>

#include <array>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// Dark tyre marks left on the road: strips of quads along each sliding wheel's path, kept in
// one ring of segments in one dynamic mesh (one draw call for every car of the scene). A
// segment fades out over fadeTime seconds in the shader, so older marks cost nothing per
// frame; when the ring is full the oldest segment is reused. Adds this object's MeshFilter
// and MeshRenderer when it wakes (with the "SkidMark" shader); the mesh is in world space,
// so the object stays at the origin.
// Authored settings: "maxSegments" (16..8192), "fadeTime" (s), "spacing" (m between points).
class SkidMarks : public Component {
 public:
  static constexpr int kMaxTracks = 64;

  int maxSegments = 2048;
  float fadeTime = 20.f;
  float spacing = 0.35f;

  // A new strip owner (one per wheel); -1 when every track is taken.
  int OpenTrack();
  void CloseTrack(int track);
  // Continues a track's strip to `point` on the road (`right`: the tyre's axle direction on
  // the road, `width` in metres, `strength` 0..1 darkness). Points closer than `spacing` to
  // the last one are skipped.
  void Add(int track, const glm::vec3& point, const glm::vec3& right, float width, float strength);
  // Ends the track's strip; its next Add starts a new one.
  void Break(int track);
  // Segments written so far (up to maxSegments).
  int segmentCount() const { return used_; }
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Track {
    bool open = false;
    bool hasLast = false;
    glm::vec3 point{0.f};
    glm::vec3 right{1.f, 0.f, 0.f};
    float width = 0.25f;
    float strength = 0.f;
    float time = 0.f;
  };
  std::array<Track, kMaxTracks> tracks_{};
  std::shared_ptr<Mesh> mesh_;
  int next_ = 0;
  int used_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
