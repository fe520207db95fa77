/*
 * Checks race scenes by reading their JSON directly, without creating any scene object. Run loads
 * the scene documents in turn and passes them to CheckScene, which walks the object tree once to
 * gather walkable triangles and layouts, then hands the layouts to CheckLevel, where CheckLine
 * tests the waypoint loops. Faults are appended to one shared list of messages, so one broken
 * layout does not stop the others from being checked. The layout counts kept by Run are what the
 * map rows are compared with at the end, so the scenes have to be checked before the sheet.
 */
#include "game/race/track/TrackCheck.h"

#include <fmt/format.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

using nlohmann::json;

// Anything but a list of exactly three numbers gives the fallback without a message, so a
// malformed position reads as the caller's default.
glm::vec3 Vec3(const json& t, const char* key, glm::vec3 fallback) {
  auto it = t.find(key);
  if (it == t.end() || !it->is_array() || it->size() != 3) return fallback;
  for (const auto& v : *it)
    if (!v.is_number()) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// A node of the scene file with its world pose.
struct Node {
  // Borrowed: points into the JSON document, which has to outlive the node and its copies.
  const json* doc = nullptr;
  std::string path;
  glm::mat4 world{1.f};
  // Kept beside the matrix because the matrix also carries scale, which would stretch the forward
  // direction. The quaternion is given w first, so this is the identity.
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};

  glm::vec3 position() const { return glm::vec3(world[3]); }
  glm::vec3 forward() const { return rotation * glm::vec3(0.f, 0.f, 1.f); }
  std::string name() const { return doc->value("name", std::string("GameObject")); }
  // Gives the first component of that type, or null. A "type" that is present but not a string
  // makes value() throw, which Run catches and reports against the scene.
  const json* Component(std::string_view type) const {
    auto c = doc->find("components");
    if (c == doc->end() || !c->is_array()) return nullptr;
    for (const auto& comp : *c)
      if (comp.is_object() && comp.value("type", "") == type) return &comp;
    return nullptr;
  }
  // Builds the child nodes anew on each call, composing their poses from this node's. They point
  // into the JSON and not to this node, so they stay usable after it is gone.
  std::vector<Node> Children() const {
    std::vector<Node> out;
    auto c = doc->find("children");
    if (c == doc->end() || !c->is_array()) return out;
    for (const auto& child : *c) {
      if (!child.is_object()) continue;
      Node n;
      n.doc = &child;
      n.path = path + "/" + child.value("name", std::string("GameObject"));
      glm::vec3 pos{0.f}, rot{0.f}, scale{1.f};
      if (auto t = child.find("transform"); t != child.end() && t->is_object()) {
        pos = Vec3(*t, "position", pos);
        rot = Vec3(*t, "rotation", rot);
        scale = Vec3(*t, "scale", scale);
      }
      const glm::quat q = engine::Transform::FromEuler(rot);
      // Scale applies first, then rotation, then translation, all in the parent's space; another
      // order would move or skew scaled and turned children.
      glm::mat4 local = glm::translate(glm::mat4(1.f), pos) * glm::mat4_cast(q) *
                        glm::scale(glm::mat4(1.f), scale);
      n.world = world * local;
      n.rotation = rotation * q;
      out.push_back(std::move(n));
    }
    return out;
  }
  // The result points into `kids`, so the caller must keep that vector alive as long as it uses
  // the node. With duplicate names the first one wins.
  const Node* FindChild(const std::vector<Node>& kids, std::string_view name) const {
    for (const auto& k : kids)
      if (k.name() == name) return &k;
    return nullptr;
  }
};

// Visits a node before its children, and siblings in document order. CheckLevel relies on this to
// get AI waypoints in driving order.
void Walk(const Node& n, const std::function<void(const Node&)>& f) {
  f(n);
  for (const auto& c : n.Children()) Walk(c, f);
}

// Walkable triangles (x, z footprint and height) from NavMeshSurface objects.
struct Surface {
  std::vector<glm::vec3> tris;  // three per triangle, world space

  // A mesh collider takes precedence; without one the object is treated as a box. Vertices go
  // through the world matrix here, so Covers can work in world space alone.
  void Add(const Node& n) {
    const json* mc = n.Component("MeshCollider");
    if (mc) {
      auto v = mc->find("vertices");
      auto i = mc->find("indices");
      if (v == mc->end() || i == mc->end() || !v->is_array() || !i->is_array()) return;
      std::vector<glm::vec3> verts;
      // Three numbers make a vertex; one or two left over at the end are ignored.
      for (std::size_t k = 0; k + 2 < v->size(); k += 3) {
        if (!(*v)[k].is_number() || !(*v)[k + 1].is_number() || !(*v)[k + 2].is_number()) return;
        verts.push_back(
            glm::vec3(n.world * glm::vec4((*v)[k].get<float>(), (*v)[k + 1].get<float>(),
                                          (*v)[k + 2].get<float>(), 1.f)));
      }
      for (std::size_t k = 0; k + 2 < i->size(); k += 3) {
        std::size_t a = 0, b = 0, c = 0;
        // The parser stores non-negative integers as unsigned, so this turns away negative and
        // fractional indices before they are converted.
        if (!(*i)[k].is_number_unsigned() || !(*i)[k + 1].is_number_unsigned() ||
            !(*i)[k + 2].is_number_unsigned())
          return;
        a = (*i)[k].get<std::size_t>();
        b = (*i)[k + 1].get<std::size_t>();
        c = (*i)[k + 2].get<std::size_t>();
        if (a >= verts.size() || b >= verts.size() || c >= verts.size()) return;
        tris.insert(tris.end(), {verts[a], verts[b], verts[c]});
      }
      return;
    }
    // A scaled unit box: its top face.
    glm::vec3 c[4];
    // The corners run round the square, so the triangles 0-1-2 and 0-2-3 below cover it without
    // overlap. The top of a unit box centred on its origin is at y = 0.5.
    const glm::vec2 corners[4] = {{-.5f, -.5f}, {-.5f, .5f}, {.5f, .5f}, {.5f, -.5f}};
    for (int k = 0; k < 4; ++k)
      c[k] = glm::vec3(n.world * glm::vec4(corners[k].x, 0.5f, corners[k].y, 1.f));
    tris.insert(tris.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
  }

  // True when p lies over a walkable triangle within `dy` metres of height.
  bool Covers(const glm::vec3& p, float dy) const {
    // Solves p = a + u(b - a) + v(c - a) in the x, z plane. With a (0, 0), b (10, 0), c (0, 10)
    // and p (2, 3), d is 100, u is 0.2 and v is 0.3; both are positive and their sum is below 1,
    // so p is inside.
    for (std::size_t k = 0; k + 2 < tris.size(); k += 3) {
      const glm::vec3 &a = tris[k], &b = tris[k + 1], &c = tris[k + 2];
      const glm::vec2 p2{p.x, p.z}, a2{a.x, a.z}, b2{b.x, b.z}, c2{c.x, c.z};
      auto cr = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
      const float d = cr(b2 - a2, c2 - a2);
      // An upright or degenerate triangle has no footprint, and d would be a division by zero.
      if (std::abs(d) < 1e-9f) continue;
      const float u = cr(p2 - a2, c2 - a2) / d, v = cr(b2 - a2, p2 - a2) / d;
      // The small tolerance keeps a point on the edge shared by two triangles from falling between
      // them.
      if (u < -1e-4f || v < -1e-4f || u + v > 1.f + 1e-4f) continue;
      const float y = a.y + u * (b.y - a.y) + v * (c.y - a.y);
      // A height mismatch goes on to the next triangle, so a bridge over the road does not hide
      // the road below it.
      if (std::abs(p.y - y) <= dy) return true;
    }
    return false;
  }
};

// Treats the points as a closed loop and stops at the first fault. `facing` adds the direction
// test, which ranking lines need and AI lines do not get.
void CheckLine(const std::vector<Node>& points, float maxGap, const std::string& where,
               const char* what, bool facing, std::vector<std::string>& errors) {
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Node& a = points[i];
    // The modulo pairs the last point with the first: with 5 points, index 4 is measured against
    // index 0.
    const Node& b = points[(i + 1) % n];
    const glm::vec3 d = b.position() - a.position();
    const float gap = glm::length(d);
    if (gap > maxGap) {
      errors.push_back(
          fmt::format("{}: {} does not close: {:.0f} m from \"{}\" to \"{}\" (at most {:.0f})",
                      where, what, gap, a.name(), b.name(), maxGap));
      return;  // one gap is enough to say the line is broken
    }
    // Two points in the same place give no direction to compare with, and dividing by the gap
    // would fail.
    if (facing && gap > 1e-3f) {
      const float c = glm::dot(glm::normalize(a.forward()), d / gap);
      if (c < TrackCheck::kMinFacing) {
        // Rounding can push the cosine slightly outside -1 to 1, where acos gives NaN, hence the
        // clamp. The factor turns radians into degrees: a cosine of 0 is reported as 90°.
        errors.push_back(fmt::format(
            "{}: {} waypoint \"{}\" faces {:.0f}° away from the way to \"{}\" (at most 60°)", where,
            what, a.name(), std::acos(std::clamp(c, -1.f, 1.f)) * 57.2958f, b.name()));
        return;
      }
    }
  }
}

void CheckLevel(const Node& level, const Surface& surface, const std::string& file,
                std::vector<std::string>& errors) {
  const std::string where = fmt::format("{}: layout \"{}\"", file, level.name());
  // A forward racer's first pass of the line is not a lap; a backward racer's is, so a
  // backward layout starts a lap behind or its races end a lap short.
  if (const json* l = level.Component("Level")) {
    const bool forward = l->value("isForward", true);
    const int wanted = forward ? 0 : -1;
    const auto lap = l->find("startLap");
    // A missing or non-integer startLap counts as 0, which suits a forward layout and is reported
    // for a backward one.
    const int startLap = lap != l->end() && lap->is_number_integer() ? lap->get<int>() : 0;
    if (startLap != wanted)
      errors.push_back(fmt::format("{}: {} layout starts at lap {} (it must be {})", where,
                                   forward ? "a forward" : "a backward", startLap, wanted));
  }
  // `grid` and `start` point into this vector, so it must stay alive and unchanged while they are
  // used.
  const auto kids = level.Children();
  const Node* grid = level.FindChild(kids, "StartPoint");
  const auto slots = grid ? grid->Children() : std::vector<Node>{};
  // Slots are named "0" to "7". When StartPoint itself is missing, all eight are reported.
  for (int i = 0; i < 8; ++i)
    if (!grid || !grid->FindChild(slots, std::to_string(i)))
      errors.push_back(fmt::format("{}: no grid slot \"StartPoint/{}\"", where, i));
  const Node* start = level.FindChild(kids, "START");
  const auto startKids = start ? start->Children() : std::vector<Node>{};
  if (!start || !start->FindChild(startKids, "Font_GO"))
    errors.push_back(fmt::format("{}: no start line \"START/Font_GO\"", where));

  int rankLines = 0, aiLines = 0, zones = 0;
  // Searches the whole subtree, so lines and brake zones may sit at any depth below the layout.
  // The counts are judged after the walk, when they are complete.
  Walk(level, [&](const Node& n) {
    if (n.Component("RankWaypointsContainer")) {
      ++rankLines;
      // A ranking line is made of direct children, whereas an AI line below takes in all
      // descendants.
      const auto pts = n.Children();
      if (pts.size() < 4)
        errors.push_back(fmt::format("{}: ranking line \"{}\" has {} waypoints (at least 4)", where,
                                     n.name(), pts.size()));
      else
        CheckLine(pts, TrackCheck::kMaxRankGap, where, "ranking line", true, errors);
    }
    if (n.Component("AIWaypointsContainer")) {
      ++aiLines;
      std::vector<Node> pts;
      // Starts from the children so that the container itself is not a waypoint; the order is the
      // one CollectDescendants produces.
      for (const auto& c : n.Children()) Walk(c, [&](const Node& d) { pts.push_back(d); });
      if (pts.size() < 4) {
        errors.push_back(fmt::format("{}: AI line \"{}\" has {} waypoints (at least 4)", where,
                                     n.name(), pts.size()));
        return;
      }
      CheckLine(pts, TrackCheck::kMaxAiGap, where, ("AI line \"" + n.name() + "\"").c_str(), false,
                errors);
      // Without a surface, all points would count as off the road; CheckScene reports the missing
      // surface once instead.
      if (surface.tris.empty()) return;
      // The waypoint may be up to 2 m above or below the road. Only the first stray point is
      // named, since the points after it often stray for the same reason.
      for (const auto& p : pts)
        if (!surface.Covers(p.position(), 2.f)) {
          errors.push_back(fmt::format(
              "{}: AI line \"{}\" leaves the road at \"{}\" ({:.0f}, {:.0f}, {:.0f})", where,
              n.name(), p.name(), p.position().x, p.position().y, p.position().z));
          break;
        }
    }
    if (const json* z = n.Component("VPC_AIBrakeZone")) {
      ++zones;
      const json* box = n.Component("BoxCollider");
      if (!box || !box->value("isTrigger", false))
        errors.push_back(
            fmt::format("{}: brake zone \"{}\" has no trigger volume", where, n.name()));
      // A missing, non-numeric, zero or negative speed is rejected alike.
      auto s = z->find("targetSpeed");
      if (s == z->end() || !s->is_number() || !(s->get<float>() > 0.f))
        errors.push_back(fmt::format("{}: brake zone \"{}\" has no speed", where, n.name()));
    }
  });
  if (rankLines != 1)
    errors.push_back(fmt::format("{}: {} ranking lines (one is needed)", where, rankLines));
  if (aiLines < 2) errors.push_back(fmt::format("{}: {} AI lines (at least 2)", where, aiLines));
  if (zones < 1) errors.push_back(fmt::format("{}: no brake zone", where));
}

}  // namespace

std::vector<std::string> TrackCheck::SceneNames() {
  return {"0", "1", "2", "Guide"};
}

// Returns -1 for a document that is no scene and 0 for a scene without layouts. Run tells them
// apart: -1 skips the levelindex test, while 0 makes any levelindex out of range.
int TrackCheck::CheckScene(const std::string& sceneName, const json& scene,
                           std::vector<std::string>& errors) {
  const std::string file = fmt::format("scenes/{}.json", sceneName);
  auto objects = scene.is_object() ? scene.find("objects") : scene.end();
  if (!scene.is_object() || objects == scene.end() || !objects->is_array()) {
    errors.push_back(file + ": not a scene (no \"objects\" list)");
    return -1;
  }
  // Wraps the top-level list in a nameless object so that Walk can treat the scene as one tree.
  // The list is copied, and all nodes below point into `root`, so it must live until the checks
  // are done.
  json root = {{"name", ""}, {"children", *objects}};
  Node top;
  top.doc = &root;
  Surface surface;
  std::vector<Node> levels;
  // Gathers first and checks afterwards, because a layout may come before the road surface in the
  // file.
  Walk(top, [&](const Node& n) {
    if (n.Component("NavMeshSurface")) surface.Add(n);
    if (n.Component("Level")) levels.push_back(n);
  });
  if (levels.empty()) errors.push_back(file + ": no layout (no object with a Level)");
  if (surface.tris.empty()) errors.push_back(file + ": no walkable road surface (NavMeshSurface)");
  for (const auto& l : levels) CheckLevel(l, surface, file, errors);
  return static_cast<int>(levels.size());
}

std::vector<std::string> TrackCheck::Run(engine::Resources& resources) {
  std::vector<std::string> errors;
  std::map<std::string, int> layouts;
  for (const auto& name : SceneNames()) {
    auto doc = resources.LoadJson("scenes/" + name);
    if (!doc) {
      errors.push_back(
          fmt::format("scenes/{}.json: the race scene is missing or is not valid JSON", name));
      // A scene that failed to load gets no entry in `layouts`, so map rows that name it are
      // reported as well.
      continue;
    }
    try {
      layouts[name] = CheckScene(name, *doc, errors);
    } catch (const nlohmann::json::exception& e) {
      // A field read the unsafe way: reported with the file, never past the check.
      errors.push_back(
          fmt::format("scenes/{}.json: a field has the wrong type ({})", name, e.what()));
    }
  }
  auto sheet = resources.LoadJson("data/MapInfoConfigSheetSerializableSet");
  auto rows = sheet && sheet->is_object() ? sheet->find("MapInfoConfigs") : json::const_iterator{};
  // A missing or misshapen sheet adds no message here; the scene faults found so far are returned.
  if (!sheet || !sheet->is_object() || rows == sheet->end() || !rows->is_array()) return errors;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const auto& row = (*rows)[i];
    if (!row.is_object() || !row.value("sceneid", json()).is_number_integer() ||
        !row.value("levelindex", json()).is_number_integer())
      continue;  // the sheet check names malformed rows
    // Scenes are keyed by name, so sceneid 1 looks up "1". No number can match "Guide".
    const std::string scene = std::to_string(row["sceneid"].get<int>());
    const int level = row["levelindex"].get<int>();
    auto it = layouts.find(scene);
    if (it == layouts.end()) {
      errors.push_back(
          fmt::format("data/MapInfoConfigSheetSerializableSet.json: MapInfoConfigs row {}: sceneid "
                      "{} names no race scene",
                      i, scene));
    } else if (it->second >= 0 && (level < 0 || level >= it->second)) {
      // Layouts count from 0: a scene with 3 takes 0 to 2, and 3 is reported. A count of -1 is
      // passed over because CheckScene has already reported that document.
      errors.push_back(
          fmt::format("data/MapInfoConfigSheetSerializableSet.json: MapInfoConfigs row {}: "
                      "levelindex {} but scene {} has {} layouts",
                      i, level, scene, it->second));
    }
  }
  return errors;
}

}  // namespace game
