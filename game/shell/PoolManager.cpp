/*
 * Turns the rows of the pool definitions into ObjectPools keyed by name and passes requests on to
 * them. ReadPools reads and checks the rows for two users: the constructor, which logs the faults
 * and still builds pools from the rows it can use, and Check, which returns the faults and also
 * looks for the template files. Instance keeps one manager at a time, tied to the world it was
 * last given.
 */
#include "game/shell/PoolManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetReader.h"

namespace game {

namespace {

std::unique_ptr<PoolManager> gInstance;
engine::World* gWorld = nullptr;

struct PoolRow {
  static constexpr const char* kRowsField = "PoolList";
  std::string Name;
  std::string Template;
  int MaxCount = 0;
  // Each value is checked only after its Read returns true. A fault is reported but the value
  // stays in out: a MaxCount of 0 is still 0 here, and the constructor raises it to 1.
  static void Read(const nlohmann::json& row, SheetReader& r, PoolRow& out) {
    if (r.Read(row, "Name", out.Name) && out.Name.empty()) r.Error("Name", "must not be empty");
    if (r.Read(row, "Template", out.Template) && out.Template.empty())
      r.Error("Template", "must name a template");
    if (r.Read(row, "MaxCount", out.MaxCount) && out.MaxCount < 1)
      r.Error("MaxCount", "a pool keeps at least 1 instance");
  }
};

std::vector<PoolRow> ReadPools(engine::Resources& resources, std::vector<std::string>& errors) {
  auto doc = resources.LoadJson(std::string("data/") + PoolManager::kLoadName);
  SheetReader reader(std::string("data/") + PoolManager::kLoadName + ".json", &errors);
  std::vector<PoolRow> rows = ReadSheet<PoolRow>(doc.get(), reader);
  // Each duplicated name is reported once, at its first repeat, with how often it repeats;
  // after a few dozen names the rest are counted, not listed (a pasted block of thousands of
  // rows gives a readable report, not millions of lines).
  constexpr std::size_t kMaxReported = 30;
  struct Seen {
    std::size_t first;
    std::size_t repeats = 0;
    std::size_t firstRepeat = 0;
  };
  std::unordered_map<std::string, Seen> seen;
  std::vector<std::string> order;  // duplicated names, in the order of their first repeat
  // For a name at rows 0, 2 and 5, first is 0, firstRepeat is 2 and repeats ends at 2. That gives
  // one error, placed at row 2, saying the name is also row 0 "(and 1 more rows)". Empty names are
  // skipped so that they do not count as duplicates of each other.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Name.empty()) continue;
    auto [it, added] = seen.try_emplace(rows[i].Name, Seen{i});
    if (added) continue;
    if (it->second.repeats++ == 0) {
      it->second.firstRepeat = i;
      order.push_back(rows[i].Name);
    }
  }
  for (std::size_t n = 0; n < order.size() && n < kMaxReported; ++n) {
    const Seen& d = seen[order[n]];
    reader.BeginRow(PoolRow::kRowsField, d.firstRepeat);
    reader.Error("Name", d.repeats == 1
                             ? fmt::format("the pool name \"{}\" is also row {}", order[n], d.first)
                             : fmt::format("the pool name \"{}\" is also row {} "
                                           "(and {} more rows)",
                                           order[n], d.first, d.repeats - 1));
  }
  // With 40 duplicated names, 30 are listed above and this line accounts for the other 10.
  if (order.size() > kMaxReported)
    reader.FileError(
        fmt::format("{} more pool names are used more than once", order.size() - kMaxReported));
  return rows;
}

}  // namespace

PoolManager& PoolManager::Instance(engine::World& world) {
  // A different world replaces the manager, which ends every reference returned earlier, so
  // callers should ask again rather than keep one. The definitions are read anew each time a
  // manager is built.
  if (!gInstance || gWorld != &world) {
    gInstance = std::make_unique<PoolManager>(world);
    gWorld = &world;
  }
  return *gInstance;
}

void PoolManager::Shutdown() {
  gInstance.reset();
  gWorld = nullptr;
}

PoolManager::PoolManager(engine::World& world) : world_(world) {
  auto* resources = world.Service<engine::Resources>();
  if (!resources) {
    engine::Log::Error("PoolManager: no resources service");
    return;
  }
  std::vector<std::string> errors;
  for (auto& row : ReadPools(*resources, errors)) {
    // The first row of a name wins; its repeats were already reported by ReadPools.
    if (row.Name.empty() || poolDict_.count(row.Name)) continue;
    poolDict_.emplace(
        row.Name, std::make_unique<ObjectPool>(row.Name, row.Template, std::max(row.MaxCount, 1)));
  }
  for (const auto& e : errors) engine::Log::Error("{}", e);
}

bool PoolManager::HasObject(std::string_view poolName) const {
  return poolDict_.count(poolName) != 0;
}

engine::SceneObject* PoolManager::GetObject(std::string_view poolName) {
  auto it = poolDict_.find(poolName);
  if (it == poolDict_.end()) {
    engine::Log::Error("PoolManager: there is no pool \"{}\"", poolName);
    return nullptr;
  }
  return it->second->GetObject(world_);
}

void PoolManager::HideObjet(engine::SceneObject& go) {
  // The caller does not name the pool, so each is searched until one holds the object. An object
  // that belongs to no pool stays as it is.
  for (auto& [name, pool] : poolDict_) {
    if (pool->Contains(go)) {
      pool->HideObject(go);
      return;
    }
  }
}

void PoolManager::HideAllObject(std::string_view poolName) {
  auto it = poolDict_.find(poolName);
  if (it == poolDict_.end()) {
    engine::Log::Error("PoolManager: there is no pool \"{}\"", poolName);
    return;
  }
  it->second->HideAllObject();
}

void PoolManager::InitAllPool() {
  for (auto& [name, pool] : poolDict_) pool->Forget();
}

// In a new scene this belongs after InitAllPool: Prewarm counts the entries still listed, even
// those whose objects are gone, so full old lists would leave nothing to build. In the reverse
// order the hidden instances would be forgotten at once.
void PoolManager::PrewarmAllPool() {
  for (auto& [name, pool] : poolDict_) pool->Prewarm(world_);
}

std::vector<std::string> PoolManager::Check(engine::Resources& resources) {
  std::vector<std::string> errors;
  std::vector<PoolRow> rows = ReadPools(resources, errors);
  std::string file = std::string("data/") + kLoadName + ".json";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // An empty path could only repeat a fault of the row itself, so just named templates are
    // looked up. The error_code overload keeps a file system failure from throwing; it counts as a
    // missing template.
    if (rows[i].Template.empty()) continue;
    std::string path = resources.PathFor("templates/" + rows[i].Template, ".json");
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
      errors.push_back(fmt::format("{}: PoolList row {}: Template: there is no template \"{}\"",
                                   file, i, rows[i].Template));
  }
  return errors;
}

}  // namespace game
