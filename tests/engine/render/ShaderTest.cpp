/*
 * Covers the shader text format in two layers. Parsing turns one source string into passes,
 * states, properties and a queue, and StageSource then cuts out the GLSL for one pass, stage and
 * dialect; those tests open no window. The compile tests go further: they open an offscreen
 * window, parse, and hand the result to the driver, so the window has to exist before Compile and
 * stay alive until it returns. Parse reports failure through its error string, Compile through
 * compileLog().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Shader;
using engine::ShaderDialect;
using engine::ShaderStage;

// The passes differ in the things the tests look at: First sets blend and zwrite, Second sets just
// cull, so a state leaking between them would show. The uniform stands before the first pass and
// so belongs to both. The outputs vec4(1.0) and vec4(0.0) tell the two fragment bodies apart.
constexpr const char* kTwoPasses = R"(// comment
#pragma queue Transparent
#pragma property _Tint color 1 0.5 0 1
#pragma property _Amount float 0.25
#pragma property _Tex tex2d black
uniform float u_time;
#pragma pass First
#pragma blend additive
#pragma zwrite off
#ifdef VERTEX
void main() { gl_Position = vec4(0.0); }
#endif
#ifdef FRAGMENT
out vec4 o;
void main() { o = vec4(1.0); }
#endif
#pragma pass Second
#pragma cull off
#ifdef VERTEX
void main() { gl_Position = vec4(1.0); }
#endif
#ifdef FRAGMENT
out vec4 o;
void main() { o = vec4(0.0); }
#endif
)";

TEST(ShaderParse, ReadsPassesStatesPropertiesAndQueue) {
  std::string error;
  auto s = Shader::Parse("test", kTwoPasses, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->renderQueue(), engine::Material::kQueueTransparent);
  ASSERT_EQ(s->passCount(), 2);
  EXPECT_EQ(s->pass(0).name, "First");
  EXPECT_EQ(s->pass(0).blend, engine::BlendMode::Additive);
  EXPECT_FALSE(s->pass(0).zwrite);
  EXPECT_EQ(s->pass(1).cull, 0);
  // Second has no zwrite directive, so this checks the default and that First's "off" does not
  // carry over.
  EXPECT_TRUE(s->pass(1).zwrite);
  const auto* tint = s->FindProperty(engine::Material::PropertyToID("_Tint"));
  ASSERT_TRUE(tint);
  EXPECT_EQ(tint->value, glm::vec4(1, 0.5f, 0, 1));
  const auto* tex = s->FindProperty(engine::Material::PropertyToID("_Tex"));
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->texture, "black");
}

TEST(ShaderParse, StageSourceHasTheDialectsVersionLineAndOnlyItsPass) {
  std::string error;
  auto s = Shader::Parse("test", kTwoPasses, error);
  ASSERT_TRUE(s) << error;
  std::string core = s->StageSource(1, ShaderStage::Fragment, ShaderDialect::Glsl330);
  std::string es = s->StageSource(1, ShaderStage::Vertex, ShaderDialect::GlslEs300);
  // rfind with position 0 can match at index 0 alone, which makes it a prefix test. GLSL wants
  // #version ahead of all other code, so the defines and the prologue have to come after it.
  EXPECT_EQ(core.rfind("#version 330 core\n", 0), 0u);
  EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;", 0), 0u);
  EXPECT_NE(core.find("#define FRAGMENT"), std::string::npos);
  EXPECT_NE(es.find("#define VERTEX"), std::string::npos);
  EXPECT_NE(core.find("uniform float u_time;"), std::string::npos) << "the prologue is shared";
  EXPECT_NE(core.find("o = vec4(0.0)"), std::string::npos);
  EXPECT_EQ(core.find("o = vec4(1.0)"), std::string::npos) << "pass 0 code leaked into pass 1";
  EXPECT_EQ(core.find("#pragma"), std::string::npos) << "directives reach the driver";
}

TEST(ShaderParse, MalformedSourcesNameFileAndLine) {
  // expect is a substring of the message, and lines count from 1: the bad blend stands on the
  // second line of its source, hence "test:2:".
  struct Case {
    const char* source;
    const char* expect;
  };
  const Case cases[] = {
      {"void main() {}\n", "test:1: no #pragma pass"},
      {"#pragma pass A\n#pragma blend sometimes\n", "test:2: unknown blend"},
      {"#pragma zwrite off\n#pragma pass A\n", "test:1: #pragma zwrite before any #pragma pass"},
      {"#pragma property _X color 1 2\n#pragma pass A\n", "test:1: _X needs 4 numbers"},
      {"#pragma property _X float one\n#pragma pass A\n", "'one' is not a number"},
      {"#pragma property _X tex2d purple\n#pragma pass A\n", "white, black or gray"},
      {"#pragma queue Sideways\n#pragma pass A\n", "unknown queue"},
      {"#pragma pass A\n#pragma ztest maybe\n", "test:2: #pragma ztest takes on or off"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Shader::Parse("test", c.source, error)) << c.source;
    EXPECT_NE(error.find(c.expect), std::string::npos) << "got: " << error;
  }
}

// The iterator constructor throws if the folder does not exist, and the order of the files is
// unspecified.
std::vector<std::filesystem::path> ShaderFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(rendertest::AssetsDir() + "/shaders"))
    if (e.path().extension() == ".shader") files.push_back(e.path());
  return files;
}

void CompileEveryShader(bool gles) {
  auto window = rendertest::OffscreenWindow(gles);
  NS_REQUIRE_WINDOW(window, "GL context");
  const auto files = ShaderFiles();
  // Without a minimum, an empty folder would pass because the loop would never run.
  ASSERT_GE(files.size(), 5u);
  for (const auto& path : files) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto shader = Shader::Parse(path.string(), text.str(), error);
    // A parse failure ends the run here because there is no shader to compile; a compile failure
    // is an EXPECT, so the remaining files are still tried.
    ASSERT_TRUE(shader) << error;
    EXPECT_TRUE(shader->Compile(gles ? ShaderDialect::GlslEs300 : ShaderDialect::Glsl330))
        << path << ":\n"
        << shader->compileLog();
  }
}

TEST(ShaderCompile, EveryShaderCompilesAsGlsl330Core) {
  CompileEveryShader(false);
}

TEST(ShaderCompile, EveryShaderCompilesAsGlslEs300) {
  auto probe = rendertest::OffscreenWindow(true);
  NS_REQUIRE_WINDOW(probe, "OpenGL ES 3.0");
  // Closes the probe before CompileEveryShader opens a window of its own, so the two do not exist
  // side by side.
  probe.reset();
  CompileEveryShader(true);
}

TEST(ShaderCompile, DriverErrorsMakeTheShaderUnsupported) {
  auto window = rendertest::OffscreenWindow();
  NS_REQUIRE_WINDOW(window, "GL context");
  std::string error;
  // Parse accepts this because it does not check the GLSL itself; the undeclared nope() comes to
  // light in Compile.
  auto s = Shader::Parse("broken", "#pragma pass A\nvoid main() { nope(); }\n", error);
  ASSERT_TRUE(s) << error;
  EXPECT_FALSE(s->Compile(ShaderDialect::Glsl330));
  EXPECT_FALSE(s->supported());
  EXPECT_NE(s->compileLog().find("pass 0 (A)"), std::string::npos) << s->compileLog();
}

}  // namespace
