#pragma once

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Texture;

// Scene-wide lighting, fog and sky. Read from a scene's "render" block at activation
// (defaults otherwise); code may change them at any time.
struct RenderSettings {
  // Hemisphere ambient: surfaces facing up get the sky colour, facing down the ground colour.
  glm::vec3 ambientSky{0.45f, 0.50f, 0.60f};
  glm::vec3 ambientGround{0.20f, 0.18f, 0.16f};
  // Linear distance fog between fogStart and fogEnd metres from the camera.
  bool fog = true;
  glm::vec3 fogColor{0.62f, 0.70f, 0.80f};
  float fogStart = 60.f;
  float fogEnd = 400.f;
  // Sky for cameras that clear to the sky: a cube map when set, else a vertical gradient.
  glm::vec3 skyTop{0.22f, 0.42f, 0.78f};
  glm::vec3 skyHorizon{0.66f, 0.76f, 0.88f};
  glm::vec3 skyBottom{0.30f, 0.30f, 0.32f};
  std::shared_ptr<Texture> skybox;
  // Used when the scene has no enabled directional Light.
  glm::vec3 defaultLightDirection{-0.4f, -0.8f, 0.45f};
  glm::vec3 defaultLightColor{1.f, 0.96f, 0.88f};
  // The sun disc drawn in the gradient sky where the light comes from, in the light's
  // colour: its angular radius in degrees (0 hides it) and the strength of its halo.
  float sunSize = 1.5f;
  float sunHalo = 0.35f;
  // Shadows of the brightest directional light, fitted around what the camera sees within
  // shadowDistance metres; shadowStrength 0 leaves shadowed ground lit, 1 makes it ambient
  // only. Dropped on low quality.
  bool shadows = true;
  float shadowDistance = 80.f;
  float shadowStrength = 0.75f;
  // Glow around pixels brighter than bloomThreshold (0..1): lamps, lights, nitro. Dropped
  // on low quality.
  bool bloom = false;
  float bloomThreshold = 0.75f;
  float bloomIntensity = 0.8f;
};

}  // namespace engine
