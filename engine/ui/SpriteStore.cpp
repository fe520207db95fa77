/*
 * Finds UI sprites by name and remembers both successes and failures. Get tries the finished
 * sprites, then the known failures, then a picture file of that name, and last a cell of an atlas,
 * which LoadAtlas reads once and shares between its cells. Atlas entries are checked only when a
 * cell is asked for, so one bad entry does not spoil its neighbours. A failure is remembered for
 * the life of the store, so a file added later under that name is not noticed.
 */
#include "engine/ui/SpriteStore.h"
#include "engine/core/AssetName.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Cells stay as JSON here; Get turns one into a Sprite on first request.
struct SpriteStore::Atlas {
  std::string file;
  std::shared_ptr<Texture> texture;
  nlohmann::json sprites;
};

SpriteStore::SpriteStore(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
SpriteStore::~SpriteStore() = default;

std::shared_ptr<SpriteStore::Atlas> SpriteStore::LoadAtlas(const std::string& atlasName,
                                                           std::string& error) {
  // Only complete atlases are stored. A broken one is read again for each new sprite name that
  // needs it.
  if (auto it = atlases_.find(atlasName); it != atlases_.end()) return it->second;
  const std::string rel = "sprites/" + atlasName + ".json";
  const std::string path = assetsDir_ + "/" + rel;
  std::ifstream in(path);
  if (!in) {
    error = rel + ": no such sprite or atlas";
    return nullptr;
  }
  // With exceptions off, bad JSON comes back as a discarded value, tested below.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = rel + ": not valid JSON";
    return nullptr;
  }
  auto atlas = std::make_shared<Atlas>();
  atlas->file = rel;
  // The default picture is the last part of the name: "ui/icons" gives "icons.png". Without a
  // slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  std::string tex = atlasName.substr(atlasName.rfind('/') + 1) + ".png";
  if (auto t = doc.find("image"); t != doc.end()) {
    if (!t->is_string() || !AssetName::IsPlain(t->get<std::string>())) {
      error = rel + ": \"image\" must be a file name next to the atlas";
      return nullptr;
    }
    tex = t->get<std::string>();
  }
  const std::string dir = std::filesystem::path(path).parent_path().string();
  atlas->texture = Texture::LoadPng(dir + "/" + tex, false);
  if (!atlas->texture) {
    error = rel + ": its picture " + tex + " cannot be read";
    return nullptr;
  }
  auto s = doc.find("sprites");
  if (s == doc.end() || !s->is_object()) {
    error = rel + ": \"sprites\" must be an object of named rectangles";
    return nullptr;
  }
  atlas->sprites = *s;
  atlases_[atlasName] = atlas;
  return atlas;
}

std::shared_ptr<Sprite> SpriteStore::Get(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  if (auto it = failures_.find(name); it != failures_.end()) return nullptr;
  auto fail = [&](std::string why) -> std::shared_ptr<Sprite> {
    Log::Error("sprite '{}': {}", name, why);
    // The reason is kept for Check, and its presence keeps Get from logging the same name twice.
    failures_[std::string(name)] = std::move(why);
    return nullptr;
  };
  // This must come before the name is joined into a path.
  if (!AssetName::IsPlain(name)) return fail("refused: the name leaves the sprites folder");
  const std::string key(name);

  const std::string png = assetsDir_ + "/sprites/" + key + ".png";
  std::error_code ec;
  if (std::filesystem::is_regular_file(png, ec)) {
    auto tex = Texture::LoadPng(png, false);
    if (!tex) return fail("sprites/" + key + ".png cannot be read");
    auto sp = std::make_shared<Sprite>();
    sp->name = key;
    sp->texture = tex;
    sp->size = {float(tex->width()), float(tex->height())};
    sprites_[key] = sp;
    return sp;
  }

  // The last slash divides atlas from cell: "ui/icons/coin" is cell "coin" of atlas "ui/icons".
  const std::size_t slash = key.rfind('/');
  if (slash == std::string::npos) return fail("sprites/" + key + ".png does not exist");
  std::string error;
  auto atlas = LoadAtlas(key.substr(0, slash), error);
  if (!atlas) return fail(error);
  const std::string cell = key.substr(slash + 1);
  auto it = atlas->sprites.find(cell);
  if (it == atlas->sprites.end()) return fail(atlas->file + " has no sprite '" + cell + "'");
  auto number = [&](const char* key, float& out) {
    auto v = it->find(key);
    if (v == it->end() || !v->is_number()) return false;
    out = v->get<float>();
    return true;
  };
  glm::vec4 r, b{0.f};
  if (!it->is_object() || !number("x", r.x) || !number("y", r.y) || !number("w", r.z) ||
      !number("h", r.w) || r.z <= 0 || r.w <= 0)
    return fail(atlas->file + ": sprite '" + cell + "' needs \"x\", \"y\", \"w\", \"h\"");
  if (auto bj = it->find("border"); bj != it->end()) {
    // Written left, top, right, bottom; kept as left, bottom, right, top.
    bool ok = bj->is_array() && bj->size() == 4;
    // Example: [1, 2, 3, 4] as left, top, right, bottom is stored as {1, 4, 3, 2}.
    float v[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; ok && i < 4; ++i) {
      ok = (*bj)[i].is_number() && (*bj)[i].get<float>() >= 0.f;
      if (ok) v[i] = (*bj)[i].get<float>();
    }
    if (!ok) return fail(atlas->file + ": sprite '" + cell + "': \"border\" must be [l, t, r, b]");
    b = {v[0], v[3], v[2], v[1]};
  }
  // These turn pixels into 0..1 coordinates. In a 256 by 256 picture, x 4, y 4, w 128, h 128 gives
  // u from 0.015625 to 0.515625 and v from 0.484375 to 0.984375.
  const float W = float(atlas->texture->width()), H = float(atlas->texture->height());
  if (r.x < 0 || r.y < 0 || r.x + r.z > W || r.y + r.w > H)
    return fail(atlas->file + ": sprite '" + cell + "' lies outside the picture");
  auto sp = std::make_shared<Sprite>();
  sp->name = key;
  sp->texture = atlas->texture;
  // Rectangles count from the top; texture rows from the bottom.
  sp->uv = {r.x / W, 1.f - (r.y + r.w) / H, (r.x + r.z) / W, 1.f - r.y / H};
  sp->size = {r.z, r.w};
  sp->border = b;
  sprites_[key] = sp;
  return sp;
}

// Does a real load through Get, so a good sprite is cached afterwards and a bad one is logged.
std::string SpriteStore::Check(std::string_view name) {
  if (Get(name)) return {};
  auto it = failures_.find(name);
  return it != failures_.end() ? it->second : "cannot be loaded";
}

}  // namespace engine
