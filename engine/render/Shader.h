#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShaderDialect { Glsl330, GlslEs300 };
enum class ShaderStage { Vertex, Fragment };
enum class BlendMode { Off, Alpha, Additive };

// A shader asset: one GLSL source for every dialect, in passes. The file holds a shared
// prologue, then one section per pass, each with its vertex and fragment code under
// `#ifdef VERTEX` / `#ifdef FRAGMENT`. Directives (a whole line each):
//   #pragma queue Opaque|Transparent|<number>    default render queue of its materials
//   #pragma property NAME color|float|vector|tex2d|cube DEFAULT...
//        a material property and its value when a material does not set it
//        (color/vector: 4 numbers; float: 1; textures: white|black|gray)
//   #pragma pass NAME                             starts a pass
//   #pragma blend off|alpha|additive, #pragma zwrite on|off, #pragma ztest on|off,
//   #pragma cull back|front|off                   render state of the current pass
// Compiling prepends the dialect's version line ("#version 330 core" or "#version 300 es"
// with default precisions) and the stage's define; #line keeps error lines true to the file.
// Vertex inputs: location 0 a_position, 1 a_normal, 2 a_uv, 3 a_color.
class Shader {
 public:
  struct Property {
    enum class Type { Color, Float, Vector, Tex2D, Cube };
    std::string name;
    int id = -1;  // Material::PropertyToID(name)
    Type type = Type::Float;
    glm::vec4 value{0.f};
    std::string texture;  // white|black|gray for textures
  };
  struct Pass {
    std::string name;
    BlendMode blend = BlendMode::Off;
    bool zwrite = true;
    bool ztest = true;
    int cull = 1;  // 0 off, 1 back, 2 front
    int firstLine = 1;
    std::string code;
  };

  // Parses a source; null with `error` ("file:line: message") when it is malformed.
  static std::shared_ptr<Shader> Parse(std::string name, std::string_view source,
                                       std::string& error);
  ~Shader();

  const std::string& name() const { return name_; }
  int passCount() const { return static_cast<int>(passes_.size()); }
  const Pass& pass(int i) const { return passes_[i]; }
  int renderQueue() const { return renderQueue_; }
  const std::vector<Property>& properties() const { return properties_; }
  const Property* FindProperty(int id) const;
  // The full text the driver compiles for one stage of one pass.
  std::string StageSource(int pass, ShaderStage stage, ShaderDialect dialect) const;

  // Compiles and links every pass for the current context (main thread). False, with the
  // driver's messages logged and kept in compileLog(), when any pass fails; such a shader
  // is unsupported and draws nothing.
  bool Compile(ShaderDialect dialect);
  bool compiled() const { return compiled_; }
  bool supported() const { return supported_; }
  const std::string& compileLog() const { return compileLog_; }

  // GPU side (renderer internals).
  struct Gpu;
  Gpu& gpu() const { return *gpu_; }

 private:
  Shader();
  std::string name_;
  int renderQueue_ = 2000;
  int prologueLine_ = 1;
  std::string prologue_;
  std::vector<Pass> passes_;
  std::vector<Property> properties_;
  bool compiled_ = false;
  bool supported_ = false;
  std::string compileLog_;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace engine
