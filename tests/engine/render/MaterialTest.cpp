/*
 * Checks the values a Material holds on the CPU, using a shader parsed from text, so no window is
 * opened. TestShader declares the defaults that a material falls back on, and the tests then set,
 * clone and compare against them.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace {

using engine::Material;

// The scale in _MainTexture_ST is 2 rather than 1, so a test can tell the shader's default from
// the plain fallback of scale 1.
std::shared_ptr<engine::Shader> TestShader() {
  std::string error;
  auto s = engine::Shader::Parse("test",
                                 "#pragma property _DiffuseColor color 0.5 0.5 0.5 1\n"
                                 "#pragma property _Glow float 0.15\n"
                                 "#pragma property _MainTexture_ST vector 2 2 0 0\n"
                                 "#pragma pass A\n",
                                 error);
  EXPECT_TRUE(s) << error;
  return s;
}

TEST(Material, UnsetPropertiesReadAsTheShaderDefaults) {
  Material m(TestShader());
  EXPECT_TRUE(m.HasProperty("_DiffuseColor"));
  EXPECT_EQ(m.GetColor("_DiffuseColor"), glm::vec4(0.5f, 0.5f, 0.5f, 1.f));
  EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.15f);
  EXPECT_FALSE(m.HasProperty("_EmissionColor"));
  EXPECT_EQ(m.GetColor("_EmissionColor"), glm::vec4(1.f)) << "an absent colour reads white";
  EXPECT_EQ(m.GetTexture("_MainTexture"), nullptr);
  m.SetColor("_DiffuseColor", {1, 0, 0, 1});
  EXPECT_EQ(m.GetColor("_DiffuseColor"), glm::vec4(1, 0, 0, 1));
}

TEST(Material, CloneIsIndependentOfTheSharedMaterial) {
  auto shared = std::make_shared<Material>(TestShader(), "Paint");
  shared->SetColor("_EmissionColor", {1, 0, 0, 1});
  auto copy = shared->Clone();
  copy->SetColor("_EmissionColor", {0, 0, 1, 1});
  EXPECT_EQ(shared->GetColor("_EmissionColor"), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(copy->GetColor("_EmissionColor"), glm::vec4(0, 0, 1, 1));
  // The clone copies the property values but shares the shader object.
  EXPECT_EQ(copy->shader(), shared->shader());
  EXPECT_EQ(copy->name(), "Paint (Instance)");
}

TEST(Material, TextureOffsetAndScaleShareTheStVectorAndKeepEachOther) {
  Material m(TestShader());
  EXPECT_EQ(m.GetTextureScale("_MainTexture"), glm::vec2(2.f)) << "shader default";
  m.SetTextureOffset("_MainTexture", {0.25f, 0.5f});
  // Scale and offset share one vector, scale in x and y, offset in z and w. Setting the offset
  // must therefore carry over the default scale, giving (2, 2, 0.25, 0.5).
  EXPECT_EQ(m.GetTextureScale("_MainTexture"), glm::vec2(2.f));
  EXPECT_EQ(m.GetTextureOffset("_MainTexture"), glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(m.GetVector("_MainTexture_ST"), glm::vec4(2, 2, 0.25f, 0.5f));
  // A texture the shader does not know starts from scale 1, offset 0.
  m.SetTextureScale("_Other", {3.f, 4.f});
  EXPECT_EQ(m.GetVector("_Other_ST"), glm::vec4(3, 4, 0, 0));
}

TEST(Material, EverySetMovesTheVersionAndQueuesFollowTheShader) {
  Material m(TestShader());
  auto v = m.version();
  m.SetFloat("_Glow", 1.f);
  EXPECT_GT(m.version(), v);
  // A fresh material (maybe at a dead one's address) never repeats a version, or the
  // renderer would skip sending its uniforms.
  Material other(TestShader());
  EXPECT_NE(other.version(), m.version());
  // v is the version m had before its set, so a version that is no longer current must not be
  // handed out again either.
  EXPECT_NE(other.version(), v);
  EXPECT_EQ(m.renderQueue(), Material::kQueueGeometry);
  EXPECT_FALSE(m.transparent());
  // transparent() follows the queue, so no separate flag has to be set.
  m.SetRenderQueue(Material::kQueueTransparent);
  EXPECT_TRUE(m.transparent());
  EXPECT_EQ(Material::PropertyToID("_Glow"), Material::PropertyToID("_Glow"));
  // An ID leads back to its name, and asking twice gives the same ID.
  EXPECT_EQ(Material::IDToProperty(Material::PropertyToID("_Glow")), "_Glow");
}

}  // namespace
