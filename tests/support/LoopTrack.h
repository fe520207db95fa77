#pragma once

// A small race circuit built in code, for the race tests and the race benchmark: a stadium
// loop (two straights joined by half circles) walled on both sides, with a ranking line, three
// AI lines, an eight-car grid behind the start line and a race scene start-up. Written as a
// scene document so it loads like an authored race scene.

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace racetest {

struct LoopTrackOptions {
  float straight = 200.f;  // length of each straight, metres
  float radius = 45.f;     // of the centre line in the bends
  float width = 16.f;      // road, wall to wall
  float spacing = 10.f;    // between waypoints
  bool forward = true;     // driven in waypoint order
  int startLap = 0;        // the layout's start lap (-1 suits a backward layout)
  bool pickups = true;     // a NOS1 and a NOS2 pickup on the far straight
  float bendSpeed = 80.f;  // AI brake zones round each bend, km/h (0: none)
  // How far before a bend its brake zone begins, metres: as far as the quickest rival needs
  // to come down from the speed it reaches on the straight.
  float brakeAhead = 150.f;
  // A strip of gravel this long (metres) across the far straight's middle, and the ground
  // marked as the road surface (a NavMeshSurface) round it; 0: no strip and no road marked.
  float gravel = 0.f;
};

struct LoopPoint {
  float x, z, yaw;  // position and heading (degrees, 0 = +z) of travel in waypoint order
};

// The centre line from the start line (middle of the near straight) in waypoint order.
inline std::vector<LoopPoint> LoopCentreLine(const LoopTrackOptions& o) {
  const float pi = 3.14159265358979f;
  const float half = o.straight / 2.f;
  const float total = 2.f * o.straight + 2.f * pi * o.radius;
  int n = int(std::round(total / o.spacing));
  std::vector<LoopPoint> pts;
  for (int i = 0; i < n; ++i) {
    float s = total * float(i) / float(n);
    LoopPoint p{};
    if (s < half) {  // near straight, heading +x
      p = {s, -o.radius, 90.f};
    } else if (s < half + pi * o.radius) {  // right bend round (half, 0)
      float a = (s - half) / o.radius;      // 0..pi
      p = {half + o.radius * std::sin(a), -o.radius * std::cos(a), 90.f - a * 180.f / pi};
    } else if (s < half + pi * o.radius + o.straight) {  // far straight, heading -x
      float d = s - half - pi * o.radius;
      p = {half - d, o.radius, -90.f};
    } else if (s < half + 2.f * pi * o.radius + o.straight) {  // left bend round (-half, 0)
      float a = (s - half - pi * o.radius - o.straight) / o.radius;
      p = {-half - o.radius * std::sin(a), o.radius * std::cos(a), -90.f - a * 180.f / pi};
    } else {  // back on the near straight
      float d = s - half - 2.f * pi * o.radius - o.straight;
      p = {-half + d, -o.radius, 90.f};
    }
    pts.push_back(p);
  }
  return pts;
}

inline nlohmann::json LoopObject(const std::string& name, float x, float y, float z, float yaw,
                                 nlohmann::json components = nlohmann::json::array(),
                                 nlohmann::json children = nlohmann::json::array(),
                                 std::vector<float> scale = {1.f, 1.f, 1.f}) {
  nlohmann::json o = {{"name", name},
                      {"transform",
                       {{"type", "Transform"},
                        {"position", {x, y, z}},
                        {"rotation", {0.f, yaw, 0.f}},
                        {"scale", scale}}},
                      {"components", std::move(components)},
                      {"children", std::move(children)}};
  return o;
}

inline nlohmann::json LoopBox(const std::string& name, float x, float y, float z, float yaw,
                              float sx, float sy, float sz, std::vector<float> colour,
                              const char* tag = nullptr) {
  nlohmann::json comps = {
      {{"type", "MeshFilter"}, {"mesh", "Cube"}},
      {{"type", "MeshRenderer"},
       {"materials", {{{"shader", "Standard"}, {"properties", {{"_DiffuseColor", colour}}}}}}},
      {{"type", "BoxCollider"},
       {"size", {1, 1, 1}},
       {"material", {{"dynamicFriction", 0.8}, {"staticFriction", 0.8}}}}};
  nlohmann::json o = LoopObject(name, x, y, z, yaw, comps, nlohmann::json::array(), {sx, sy, sz});
  o["static"] = true;
  if (tag) o["tag"] = tag;
  return o;
}

// The whole race scene.
inline nlohmann::json LoopTrackScene(const LoopTrackOptions& o = {}) {
  const float pi = 3.14159265358979f;
  std::vector<LoopPoint> line = LoopCentreLine(o);
  const int n = int(line.size());
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back(LoopBox("Ground", 0.f, -0.5f, 0.f, 0.f, o.straight + 4.f * o.radius + 200.f,
                            1.f, 4.f * o.radius + 200.f, {0.3f, 0.32f, 0.34f, 1.f}));
  if (o.gravel > 0.f) {
    objects.back()["components"].push_back({{"type", "NavMeshSurface"}});
    objects.push_back(LoopBox("Gravel", 0.f, 0.01f, o.radius, 0.f, o.gravel, 0.02f, o.width + 2.f,
                              {0.55f, 0.5f, 0.42f, 1.f}));
  }
  objects.push_back(
      LoopObject("Sun", 0.f, 50.f, 0.f, -30.f, {{{"type", "Light"}, {"intensity", 1.0}}}));
  // Walls along both edges, one short box per waypoint gap.
  for (int i = 0; i < n; ++i) {
    const LoopPoint& a = line[std::size_t(i)];
    const LoopPoint& b = line[std::size_t((i + 1) % n)];
    for (float side : {-1.f, 1.f}) {
      float off = side * o.width / 2.f;
      auto edge = [&](const LoopPoint& p) {
        float r = p.yaw * pi / 180.f;  // right of travel is (cos, -sin) in x, z
        return std::pair<float, float>{p.x + off * std::cos(r), p.z - off * std::sin(r)};
      };
      auto [ax, az] = edge(a);
      auto [bx, bz] = edge(b);
      float len = std::hypot(bx - ax, bz - az) + 0.6f;
      float yaw = std::atan2(bx - ax, bz - az) * 180.f / pi;
      objects.push_back(LoopBox("Wall", (ax + bx) / 2.f, 0.6f, (az + bz) / 2.f, yaw, 0.5f, 1.2f,
                                len, {0.8f, 0.8f, 0.82f, 1.f}, "Wall"));
    }
  }
  // The layout: grid, start line, ranking line, AI lines.
  nlohmann::json level = LoopObject("Level0", 0.f, 0.f, 0.f, 0.f,
                                    {{{"type", "Level"},
                                      {"isForward", o.forward},
                                      {"startLap", o.startLap},
                                      {"startRank", 0},
                                      {"showEndPos", o.forward ? n - 4 : 4},
                                      {"currentRankWayPoint", o.forward ? n - 1 : 1}}});
  const float dir = o.forward ? 1.f : -1.f;  // travel along +x on the near straight
  const float gridYaw = o.forward ? 90.f : -90.f;
  nlohmann::json slots = nlohmann::json::array();
  for (int i = 0; i < 8; ++i) {
    float back = 8.f + 7.f * float(i / 2);
    float lateral = (i % 2 == 0 ? -3.f : 3.f);
    slots.push_back(
        LoopObject(std::to_string(i), -dir * back, 0.05f, -o.radius + lateral, gridYaw));
  }
  level["children"].push_back(
      LoopObject("StartPoint", 0.f, 0.f, 0.f, 0.f, nlohmann::json::array(), slots));
  level["children"].push_back(LoopObject("START", 0.f, 0.f, -o.radius, 0.f, nlohmann::json::array(),
                                         {LoopObject("Font_GO", 0.f, 4.f, 0.f, 0.f)}));
  nlohmann::json ranks = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    const LoopPoint& p = line[std::size_t(i)];
    ranks.push_back(LoopObject("R" + std::to_string(i), p.x, 0.f, p.z, p.yaw));
  }
  level["children"].push_back(
      LoopObject("RankWay", 0.f, 0.f, 0.f, 0.f, {{{"type", "RankWaypointsContainer"}}}, ranks));
  int lineNo = 0;
  for (float off : {-3.f, 0.f, 3.f}) {
    // AI lines run in the layout's driving order, from the start line.
    nlohmann::json pts = nlohmann::json::array();
    for (int j = 0; j < n; ++j) {
      int i = o.forward ? j : (n - j) % n;
      const LoopPoint& p = line[std::size_t(i)];
      float r = p.yaw * pi / 180.f;
      pts.push_back(LoopObject("W" + std::to_string(j), p.x + off * std::cos(r), 0.f,
                               p.z - off * std::sin(r), p.yaw));
    }
    level["children"].push_back(LoopObject("AIWay" + std::to_string(lineNo++), 0.f, 0.f, 0.f, 0.f,
                                           {{{"type", "AIWaypointsContainer"}}}, pts));
  }
  objects.push_back(level);
  // A brake zone over each bend and the run-up to it (both ways round).
  if (o.bendSpeed > 0.f) {
    const float half = o.straight / 2.f;
    for (float side : {-1.f, 1.f}) {
      float inner = half - o.brakeAhead;  // the zone begins this far out along x
      float outer = half + o.radius + o.width;
      nlohmann::json zone = LoopObject(
          side > 0 ? "BrakeZoneEast" : "BrakeZoneWest", side * (inner + outer) / 2.f, 1.f, 0.f, 0.f,
          {{{"type", "BoxCollider"},
            {"size", {outer - inner, 3.f, 2.f * o.radius + o.width + 4.f}},
            {"isTrigger", true}},
           {{"type", "VPC_AIBrakeZone"}, {"targetSpeed", o.bendSpeed}}});
      objects.push_back(zone);
    }
  }
  if (o.pickups) {
    const char* tags[2] = {"NOS1", "NOS2"};
    for (int k = 0; k < 2; ++k) {
      nlohmann::json p =
          LoopObject(std::string("Pickup") + tags[k], (k == 0 ? 30.f : -30.f), 1.f,
                     o.radius + (k == 0 ? -3.f : 3.f), 0.f,
                     {{{"type", "BoxCollider"}, {"size", {3, 2, 3}}, {"isTrigger", true}},
                      {{"type", "TriggerNos"}}});
      p["tag"] = tags[k];
      objects.push_back(p);
    }
  }
  objects.push_back(LoopObject("GamePlay", 0.f, 0.f, 0.f, 0.f, {{{"type", "GamePlay"}}}));
  return {{"objects", objects}};
}

}  // namespace racetest
