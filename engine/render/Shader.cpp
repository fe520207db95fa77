#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/detail/Gl.h"

namespace engine {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // Trailing blanks leave j equal to i, and no empty word is added.
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be a number: "1.5" passes, while "1.5x" stops at the x and fails. from_chars
// ignores the locale, so the decimal point is the same everywhere; it also rejects a leading plus
// sign.
bool ParseFloat(std::string_view s, float& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool OnOff(std::string_view s, bool& out) {
  if (s == "on")
    out = true;
  else if (s == "off")
    out = false;
  else
    return false;
  return true;
}

// Returns 0 on failure and appends the driver's message to log, so one log can gather both stages
// of a pass.
GLuint CompileStage(GLenum type, const std::string& src, std::string& log) {
  GLuint s = glCreateShader(type);
  const char* text = src.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // GL counts the terminating null in the length; a length of 0 still gives a valid
    // one-character buffer.
    std::string msg(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
    glGetShaderInfoLog(s, len, nullptr, msg.data());
    log += msg;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

// Creates gpu_ up front, so Compile can use it without a null check.
Shader::Shader() : gpu_(std::make_unique<Gpu>()) {}
Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Parse(std::string name, std::string_view source,
                                      std::string& error) {
  std::shared_ptr<Shader> sh(new Shader());
  sh->name_ = std::move(name);
  std::string* current = &sh->prologue_;
  Pass* pass = nullptr;
  int lineNo = 0;
  std::size_t pos = 0;
  auto fail = [&](std::string_view what) {
    error = fmt::format("{}:{}: {}", sh->name_, lineNo, what);
    return nullptr;
  };
  // With <= a text ending in a newline yields one last empty line, and an empty text still runs
  // once before failing for want of a pass.
  while (pos <= source.size()) {
    std::size_t end = source.find('\n', pos);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    auto w = Words(line);
    if (w.size() >= 2 && w[0] == "#pragma") {
      const std::string_view key = w[1];
      if (key == "pass") {
        sh->passes_.push_back(Pass{});
        // push_back may move the passes, so pass and current are both pointed at the new element
        // straight away.
        pass = &sh->passes_.back();
        pass->name = w.size() > 2 ? std::string(w[2]) : fmt::format("{}", sh->passes_.size() - 1);
        pass->firstLine = lineNo + 1;
        current = &pass->code;
        continue;
      }
      // Applies to the whole shader wherever it stands; a later queue line replaces an earlier
      // one. A fraction is dropped, so 2450.7 becomes 2450.
      if (key == "queue") {
        if (w.size() != 3) return fail("#pragma queue needs one value");
        float q = 0.f;
        if (w[2] == "Opaque" || w[2] == "Geometry")
          sh->renderQueue_ = Material::kQueueGeometry;
        else if (w[2] == "Transparent")
          sh->renderQueue_ = Material::kQueueTransparent;
        else if (w[2] == "Background")
          sh->renderQueue_ = Material::kQueueBackground;
        else if (w[2] == "Overlay")
          sh->renderQueue_ = Material::kQueueOverlay;
        else if (ParseFloat(w[2], q))
          sh->renderQueue_ = static_cast<int>(q);
        else
          return fail(fmt::format("unknown queue '{}'", w[2]));
        *current += '\n';
        continue;
      }
      if (key == "property") {
        if (w.size() < 4) return fail("#pragma property needs a name, a type and a default");
        Property p;
        p.name = std::string(w[2]);
        p.id = Material::PropertyToID(p.name);
        const std::string_view type = w[3];
        std::size_t want = 0;
        if (type == "color")
          p.type = Property::Type::Color, want = 4;
        else if (type == "vector")
          p.type = Property::Type::Vector, want = 4;
        else if (type == "float")
          p.type = Property::Type::Float, want = 1;
        else if (type == "tex2d")
          p.type = Property::Type::Tex2D;
        else if (type == "cube")
          p.type = Property::Type::Cube;
        else
          return fail(fmt::format("unknown property type '{}'", type));
        if (want) {
          if (w.size() != 4 + want) return fail(fmt::format("{} needs {} numbers", p.name, want));
          for (std::size_t i = 0; i < want; ++i)
            if (!ParseFloat(w[4 + i], p.value[static_cast<int>(i)]))
              return fail(fmt::format("{}: '{}' is not a number", p.name, w[4 + i]));
        } else {
          if (w.size() != 5 || (w[4] != "white" && w[4] != "black" && w[4] != "gray"))
            return fail(fmt::format("{}: texture default must be white, black or gray", p.name));
          p.texture = std::string(w[4]);
        }
        sh->properties_.push_back(std::move(p));
        *current += '\n';
        continue;
      }
      if (key == "blend" || key == "zwrite" || key == "ztest" || key == "cull") {
        // This state belongs to a single pass, so it cannot appear in the prologue.
        if (!pass) return fail(fmt::format("#pragma {} before any #pragma pass", key));
        if (w.size() != 3) return fail(fmt::format("#pragma {} needs one value", key));
        bool flag = false;
        if (key == "blend") {
          if (w[2] == "off")
            pass->blend = BlendMode::Off;
          else if (w[2] == "alpha")
            pass->blend = BlendMode::Alpha;
          else if (w[2] == "additive")
            pass->blend = BlendMode::Additive;
          else
            return fail(fmt::format("unknown blend '{}'", w[2]));
        } else if (key == "cull") {
          if (w[2] == "off")
            pass->cull = 0;
          else if (w[2] == "back")
            pass->cull = 1;
          else if (w[2] == "front")
            pass->cull = 2;
          else
            return fail(fmt::format("unknown cull '{}'", w[2]));
        } else if (!OnOff(w[2], flag)) {
          return fail(fmt::format("#pragma {} takes on or off", key));
        } else if (key == "zwrite") {
          // OnOff ran in the condition above, so flag holds the parsed value here.
          pass->zwrite = flag;
        } else {
          pass->ztest = flag;
        }
        *current += '\n';
        continue;
      }
    }
    *current += line;
    *current += '\n';
  }
  if (sh->passes_.empty()) {
    lineNo = 1;
    return fail("no #pragma pass");
  }
  return sh;
}

// Null if the shader declares no such property; if a name is declared twice, the first one wins.
const Shader::Property* Shader::FindProperty(int id) const {
  for (const auto& p : properties_)
    if (p.id == id) return &p;
  return nullptr;
}

// Both stages share the same text and pick their part by testing VERTEX or FRAGMENT. The #version
// line has to come first, and the #line directives make compile errors point at the source file
// despite the added header. passIndex must be in range.
std::string Shader::StageSource(int passIndex, ShaderStage stage, ShaderDialect dialect) const {
  std::string s;
  if (dialect == ShaderDialect::GlslEs300)
    s = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
        "sampler2DShadow;\n#define NS_GLES 1\n";
  else
    s = "#version 330 core\n";
  s += stage == ShaderStage::Vertex ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
  s += fmt::format("#line {}\n", prologueLine_);
  s += prologue_;
  const Pass& p = passes_[static_cast<std::size_t>(passIndex)];
  s += fmt::format("#line {}\n", p.firstLine);
  s += p.code;
  return s;
}

bool Shader::Compile(ShaderDialect dialect) {
  if (gpu_->generation != gl::Generation()) {
    gpu_->programs.clear();  // names of an earlier context: forgotten, not deleted
    compiled_ = false;
  }
  // A failure is remembered too, so a broken shader is not rebuilt or logged again on each call.
  if (compiled_) return supported_;
  compiled_ = true;
  supported_ = true;
  compileLog_.clear();
  gpu_->generation = gl::Generation();
  // Programs still listed here belong to the current context, as a changed generation has emptied
  // the list above.
  for (auto& p : gpu_->programs) gl::QueueDeleteProgram(p.program);
  gpu_->programs.clear();
  for (int i = 0; i < passCount(); ++i) {
    std::string log;
    // Both stages are compiled even if the first fails, so the log shows the errors of both.
    GLuint vs = CompileStage(GL_VERTEX_SHADER, StageSource(i, ShaderStage::Vertex, dialect), log);
    GLuint fs =
        CompileStage(GL_FRAGMENT_SHADER, StageSource(i, ShaderStage::Fragment, dialect), log);
    GLuint prog = 0;
    if (vs && fs) {
      prog = glCreateProgram();
      glAttachShader(prog, vs);
      glAttachShader(prog, fs);
      // Attribute locations take effect only at linking, so they must be bound before
      // glLinkProgram.
      glBindAttribLocation(prog, 0, "a_position");
      glBindAttribLocation(prog, 1, "a_normal");
      glBindAttribLocation(prog, 2, "a_uv");
      glBindAttribLocation(prog, 3, "a_color");
      glLinkProgram(prog);
      GLint ok = 0;
      glGetProgramiv(prog, GL_LINK_STATUS, &ok);
      if (!ok) {
        GLint len = 0;
        glGetProgramiv(prog, GL_INFO_LOG_LENGTH, &len);
        std::string msg(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
        glGetProgramInfoLog(prog, len, nullptr, msg.data());
        log += msg;
        glDeleteProgram(prog);
        prog = 0;
      }
    }
    // A shader attached to a program is only marked here and is freed along with the program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!prog) {
      supported_ = false;
      compileLog_ +=
          fmt::format("pass {} ({}): {}\n", i, passes_[static_cast<std::size_t>(i)].name, log);
      // The empty entry keeps programs in step with passes_, so a pass index fits both.
      gpu_->programs.push_back({});
      continue;
    }
    Gpu::Program pr;
    pr.program = prog;
    // A uniform that the program lacks or does not use gives -1, which glUniform calls silently
    // ignore.
    auto loc = [&](const char* n) { return glGetUniformLocation(prog, n); };
    pr.model = loc("u_model");
    pr.viewProj = loc("u_viewProj");
    pr.normalMatrix = loc("u_normalMatrix");
    pr.cameraPos = loc("u_cameraPos");
    pr.lightDir = loc("u_lightDir");
    pr.lightColor = loc("u_lightColor");
    pr.ambientSky = loc("u_ambientSky");
    pr.ambientGround = loc("u_ambientGround");
    pr.fogColor = loc("u_fogColor");
    pr.fogRange = loc("u_fogRange");
    pr.invViewProj = loc("u_invViewProj");
    pr.screenSize = loc("u_screenSize");
    pr.time = loc("u_time");
    pr.shadowMatrix = loc("u_shadowMatrix");
    pr.shadowParams = loc("u_shadowParams");
    pr.depthParams = loc("u_depthParams");
    pr.parts = loc("u_parts[0]");
    pr.partDiffuse = loc("u_partDiffuse[0]");
    pr.partEmission = loc("u_partEmission[0]");
    pr.partParams = loc("u_partParams[0]");
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so this one must be bound before its samplers are
    // set.
    glUseProgram(prog);
    // The renderer's own textures sit on fixed units above the materials' ones.
    if (GLint l = loc("u_shadowMap"); l >= 0) glUniform1i(l, gl::kShadowUnit);
    if (GLint l = loc("u_depthTexture"); l >= 0) glUniform1i(l, gl::kDepthUnit);
    int unit = 0;
    for (GLint u = 0; u < count; ++u) {
      char nameBuf[128];
      GLsizei len = 0;
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(prog, static_cast<GLuint>(u), sizeof nameBuf, &len, &size, &type, nameBuf);
      std::string_view uname(nameBuf, static_cast<std::size_t>(len));
      // A leading underscore marks a material property; the u_ uniforms were looked up by name
      // above.
      if (uname.empty() || uname[0] != '_') continue;
      // GL reports an array as "_Name[0]"; without the cut its ID would not match the plain name.
      if (auto br = uname.find('['); br != std::string_view::npos) uname = uname.substr(0, br);
      Gpu::Uniform un;
      un.location = glGetUniformLocation(prog, std::string(uname).c_str());
      un.type = type;
      un.property = Material::PropertyToID(uname);
      if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE) {
        // Samplers get units 0, 1, 2 and so on, in the order GL lists them, counted afresh for
        // each program.
        un.unit = unit++;
        glUniform1i(un.location, un.unit);
      }
      pr.properties.push_back(un);
    }
    glUseProgram(0);
    gpu_->programs.push_back(std::move(pr));
  }
  // One failed pass makes the whole shader unsupported, though the other passes are still built
  // and the log covers every failure.
  if (!supported_) Log::Error("shader {} does not compile:\n{}", name_, compileLog_);
  return supported_;
}

}  // namespace engine
