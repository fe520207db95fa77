/*
 * Builds scene objects from JSON, keeps them in an active and a persistent scene, and drives them
 * and the systems one frame at a time. BuildNode makes a detached tree without waking anything;
 * attaching it lets RefreshActive pass activity down, which wakes and enables components and
 * queues them for Start. Enabled components sit in one list per hook, and Step walks those lists
 * between the systems' phases. Destroy only queues its target until after Render, whereas
 * DestroyImmediate acts at once. A scene change waits for the very end of Step, when no hook is
 * running.
 */
#include "engine/core/World.h"
#include "engine/core/AssetName.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/LayerTable.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Transform.h"

namespace engine {

// A scene load waiting for the end of a frame. For an async load the worker fills document,
// content and error, and the main thread reads them only after joining it.
struct World::PendingScene {
  std::string name;
  // Null for LoadScene, whose scene is activated at the next frame end without waiting.
  std::shared_ptr<AsyncOperation> op;
  std::unique_ptr<nlohmann::json> document;
  std::vector<std::unique_ptr<SceneContent>> content;
  // Must be joined before this struct goes: destroying a joinable std::thread terminates the
  // program.
  std::thread worker;
  std::string error;
};

namespace {

// Children and nested templates each add one level. The root is 0, so level 32 still builds and 33
// is refused.
constexpr int kMaxTemplateDepth = 32;

// A component reads its own settings; one that reads a wrong-typed field the unsafe way
// (nlohmann's value() or get<>() throw) is reported at its place, never ends the program.
void ConfigureSafely(Component& component, const nlohmann::json& settings, LoadContext& ctx) {
  // Whatever Configure set before the throw stays set, and BuildNode still attaches the component.
  try {
    component.Configure(settings, ctx);
  } catch (const nlohmann::json::exception& e) {
    ctx.Error(fmt::format("a setting has the wrong type ({})", e.what()));
  }
}
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

template <typename F>
void ForComponents(SceneObject& o, F&& f) {
  // By index: a hook may add components to its own object.
  for (std::size_t i = 0; i < o.components().size(); ++i) f(*o.components()[i]);
}

}  // namespace

// The active scene starts nameless and empty, so objects can be attached before any scene is
// loaded.
World::World(WorldOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      templates_(options_.assetsDir),
      layers_(std::make_unique<LayerTable>()),
      sequences_(std::make_unique<SequenceScheduler>(*this)),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>(kPersistentSceneName)) {
  // Room for what a race destroys late (broken props' pieces), so a frame does not grow it.
  pendingDestroy_.reserve(256);
  dueDestroy_.reserve(256);
}

World::~World() {
  // The worker uses this world's options and preparers.
  if (pendingScene_ && pendingScene_->worker.joinable()) pendingScene_->worker.join();
  // Objects go before the systems they may call from OnDisable / OnDestroy.
  for (Scene* s : {active_.get(), persistent_.get()}) {
    while (!s->roots_.empty()) DestroyNow(*s->roots_.back());
  }
  // Must outlive the objects, since destroying them calls StopAll on it.
  sequences_.reset();
  // Later systems may use earlier ones (input listens to the renderer's window): newest first.
  while (!systems_.empty()) systems_.pop_back();
}

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent,
                                 std::unique_ptr<Transform> transform) {
  std::unique_ptr<SceneObject> obj(new SceneObject(*this, std::move(name), std::move(transform)));
  SceneObject& ref = *obj;
  // With no parent, or an active one, the object's components wake inside this call.
  Attach(std::move(obj), parent);
  return ref;
}

void World::AddLoadError(std::string message) {
  Log::Error("{}", message);
  loadErrors_.push_back(std::move(message));
}

SceneObject* World::Instantiate(std::string_view templateName, SceneObject* parent) {
  const nlohmann::json* doc = templates_.Get(templateName);
  if (!doc) {
    AddLoadError(fmt::format("template '{}' is missing or unreadable ({})", templateName,
                             templates_.FileFor(templateName)));
    return nullptr;
  }
  LoadContext ctx(*this, "templates/" + std::string(templateName) + ".json");
  // The tree is complete and configured before Attach, so an Awake can already look at its
  // siblings and children.
  auto root = BuildNode(*doc, ctx, "", 0);
  for (auto& e : ctx.errors()) AddLoadError(e);
  // Null only when the root itself could not be built. Bad components and children are reported
  // and left out, and the rest is still returned.
  if (!root) return nullptr;
  root->templateName_ = std::string(templateName);
  SceneObject* ptr = root.get();
  Attach(std::move(root), parent);
  return ptr;
}

SceneObject* World::InstantiateDocument(const nlohmann::json& node, std::string_view origin,
                                        SceneObject* parent) {
  LoadContext ctx(*this, std::string(origin));
  auto root = BuildNode(node, ctx, "", 0);
  for (auto& e : ctx.errors()) AddLoadError(e);
  if (!root) return nullptr;
  // A node that is itself a template instance keeps that template's name.
  if (root->templateName_.empty()) root->templateName_ = std::string(origin);
  SceneObject* ptr = root.get();
  Attach(std::move(root), parent);
  return ptr;
}

// Makes or instantiates the object first, then applies the shared fields, components, children and
// overrides in that order. Returns null for a non-object, too deep a nesting or an unusable
// template; other errors are recorded and building goes on. No Awake or OnEnable is called from
// here.
std::unique_ptr<SceneObject> World::BuildNode(const nlohmann::json& node, LoadContext& ctx,
                                              const std::string& path, int depth) {
  if (!node.is_object()) {
    ctx.SetPlace(path);
    ctx.Error("an object must be a JSON object");
    return nullptr;
  }
  if (depth > kMaxTemplateDepth) {
    ctx.SetPlace(path);
    ctx.Error("templates nest too deeply (a template that includes itself?)");
    return nullptr;
  }

  std::unique_ptr<SceneObject> obj;
  std::string name;
  if (auto it = node.find("template"); it != node.end()) {
    // An instance of another template, with overrides.
    ctx.SetPlace(path);
    if (!it->is_string()) {
      ctx.Error("'template' must be a template name");
      return nullptr;
    }
    const std::string tname = it->get<std::string>();
    const nlohmann::json* sub = templates_.Get(tname);
    if (!sub) {
      ctx.Error(fmt::format("unknown template '{}'", tname));
      return nullptr;
    }
    // A context of its own makes errors name the nested template's file and not the outer one.
    LoadContext subCtx(*this, "templates/" + tname + ".json");
    obj = BuildNode(*sub, subCtx, "", depth + 1);
    for (auto& e : subCtx.errors()) ctx.AddRaw(e);
    if (!obj) return nullptr;
    // Replaces the name the inner call may have set, so the outermost template wins.
    obj->templateName_ = tname;
    ctx.Read(node, "name", obj->name_);
    name = obj->name_;
    ctx.SetPlace(path + name);
    // Configures the template's transform a second time. A "type" given here is not looked at: the
    // kind of transform comes from the template.
    if (auto t = node.find("transform"); t != node.end()) obj->transform().Configure(*t, ctx);
  } else {
    name = "GameObject";
    ctx.Read(node, "name", name);
    ctx.SetPlace(path + name);
    std::unique_ptr<Transform> transform;
    const auto t = node.find("transform");
    std::string ttype = "Transform";
    if (t != node.end()) ctx.Read(*t, "type", ttype);
    transform = registry_.CreateTransform(ttype);
    if (!transform) {
      ctx.Error(fmt::format("unknown transform type '{}'", ttype));
      // A plain transform lets the object and its children load in spite of the error.
      transform = std::make_unique<Transform>();
    }
    obj.reset(new SceneObject(*this, name, std::move(transform)));
    if (t != node.end()) obj->transform().Configure(*t, ctx);
  }

  // From here on both branches share the code: an instance's fields override the template's, and
  // its components and children are added to those already there.
  ctx.Read(node, "tag", obj->tag_);
  if (auto it = node.find("layer"); it != node.end()) {
    int layer = -1;
    if (it->is_number_integer())
      layer = it->get<int>();
    else if (it->is_string())
      layer = layers_->NameToLayer(it->get<std::string>());
    // A bad layer leaves the object's layer as it was.
    if (layer < 0 || layer >= LayerTable::kCount)
      ctx.Error(fmt::format("unknown layer {}", it->dump()));
    else
      obj->layer_ = layer;
  }
  // Written straight to the field, as the tree is not attached yet; RefreshActive reads it later.
  ctx.Read(node, "active", obj->activeSelf_);
  ctx.Read(node, "static", obj->static_);

  if (auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) {
      ctx.Error("'components' must be an array");
    } else {
      for (const auto& c : *it) {
        std::string type;
        ctx.SetPlace(path + name);
        if (!c.is_object() || !ctx.Read(c, "type", type)) {
          ctx.Error("a component needs a \"type\"");
          continue;
        }
        auto comp = registry_.Create(type);
        ctx.SetPlace(path + name + ": " + type);
        if (!comp) {
          ctx.Error(fmt::format("unknown component type '{}'", type));
          continue;
        }
        comp->object_ = obj.get();  // Configure may look at its object
        ConfigureSafely(*comp, c, ctx);
        obj->AttachComponent(std::move(comp));
      }
    }
  }

  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      ctx.SetPlace(path + name);
      ctx.Error("'children' must be an array");
    } else {
      for (const auto& c : *it) {
        // The longer path makes error places read like "Car/Wheel: Type".
        auto child = BuildNode(c, ctx, path + name + "/", depth + 1);
        if (!child) continue;
        // Linked by hand because Attach would call RefreshActive on a half-built tree.
        child->parent_ = obj.get();
        obj->children_.push_back(std::move(child));
      }
    }
  }

  // Instance overrides: {"Type": {...}} for the root's component, {"a/b:Type": {...}} below.
  if (auto it = node.find("override"); it != node.end() && it->is_object()) {
    for (auto& [key, settings] : it->items()) {
      std::string where, type = key;
      // "Body/Lamp:Light" splits at the last colon into the object path "Body/Lamp" and the type
      // "Light".
      if (auto colon = key.rfind(':'); colon != std::string::npos) {
        where = key.substr(0, colon);
        type = key.substr(colon + 1);
      }
      ctx.SetPlace(path + name + (where.empty() ? "" : "/" + where) + ": " + type);
      SceneObject* target = where.empty() ? obj.get() : obj->FindPath(where);
      // The search does not stop at a match, so with several components of one type the last takes
      // the override.
      Component* comp = nullptr;
      if (target)
        for (auto& c : target->components_)
          if (c->typeName_ == type) comp = c.get();
      if (!comp) {
        ctx.Error("override names no such object or component");
        continue;
      }
      ConfigureSafely(*comp, settings, ctx);
    }
  }
  return obj;
}

void World::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  if (!parent) {
    AttachRoot(std::move(object), *active_);
    return;
  }
  SceneObject& ref = *object;
  ref.parent_ = parent;
  // Only a root holds a scene pointer.
  ref.scene_ = nullptr;
  parent->children_.push_back(std::move(object));
  // Comes before RefreshActive, whose Awake and OnEnable calls may rely on the new parent.
  ref.transform().OnParentChanged();
  RefreshActive(ref, parent->activeInHierarchy_);
}

void World::AttachRoot(std::unique_ptr<SceneObject> object, Scene& scene) {
  SceneObject& ref = *object;
  ref.parent_ = nullptr;
  ref.scene_ = &scene;
  scene.roots_.push_back(std::move(object));
  ref.transform().OnParentChanged();
  RefreshActive(ref, true);
}

// Hands over ownership and leaves the activity flags alone. Moving an object between two active
// parents therefore calls neither OnDisable nor OnEnable, as RefreshActive then finds no change.
// The object must be in a parent's or a scene's list.
std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
  std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
  if (object.parent_)
    list = &object.parent_->children_;
  else if (object.scene_)
    list = &object.scene_->roots_;
  assert(list);
  auto it = std::find_if(list->begin(), list->end(),
                         [&](const std::unique_ptr<SceneObject>& p) { return p.get() == &object; });
  assert(it != list->end());
  std::unique_ptr<SceneObject> owned = std::move(*it);
  list->erase(it);
  object.parent_ = nullptr;
  object.scene_ = nullptr;
  return owned;
}

void World::RefreshActive(SceneObject& o, bool parentActive) {
  const bool now = o.activeSelf_ && parentActive;
  // Children depend on this value alone, so an unchanged object ends the walk for its whole
  // subtree.
  if (now == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = now;
  if (now) {
    ForComponents(o, [&](Component& c) {
      // Checked again for each component, since an earlier one's hook may have deactivated the
      // object.
      if (o.activeInHierarchy_) EnableComponent(c);
    });
  } else {
    ForComponents(o, [&](Component& c) {
      DisableComponent(c);
      sequences_->StopAll(c);
    });
  }
  // Reads the size and the flag afresh, as the hooks above may have added children or changed the
  // activity.
  for (std::size_t i = 0; i < o.children_.size(); ++i)
    RefreshActive(*o.children_[i], o.activeInHierarchy_);
}

// Awake runs once, when the object is first active, even if the component is disabled. OnEnable
// and the update lists also need it enabled.
void World::EnableComponent(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Tested after Awake, which may have disabled or destroyed the component or deactivated its
  // object.
  if (!c.enabled_ || c.onEnabledCalled_ || !c.object_->activeInHierarchy_ || c.destroyed_) return;
  // Set before OnEnable, so a nested call cannot enable it twice.
  c.onEnabledCalled_ = true;
  AddToUpdateList(c);
  // Start runs once in a component's life, so enabling it again later queues nothing.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.emplace_back(c);
  }
  c.OnEnable();
}

// Undoes only an enable that took place, so every OnDisable pairs with an earlier OnEnable.
void World::DisableComponent(Component& c) {
  if (!c.onEnabledCalled_) return;
  c.onEnabledCalled_ = false;
  RemoveFromUpdateList(c);
  c.OnDisable();
}

// hookIndex_ holds the component's place in each list, with SIZE_MAX for not listed. Hooks marked
// in emptyHooks_ are left out to save the call.
void World::AddToUpdateList(Component& c) {
  for (int k = 0; k < Component::kHookCount; ++k) {
    if ((c.emptyHooks_ >> k) & 1u || c.hookIndex_[k] != SIZE_MAX) continue;
    c.hookIndex_[k] = hooks_[k].list.size();
    hooks_[k].list.push_back(&c);
  }
}

// Leaves a null hole instead of erasing. The positions stored in other components, and the index
// of a RunHook in progress, stay right until CompactUpdateList closes the gaps.
void World::RemoveFromUpdateList(Component& c) {
  for (int k = 0; k < Component::kHookCount; ++k) {
    if (c.hookIndex_[k] == SIZE_MAX) continue;
    hooks_[k].list[c.hookIndex_[k]] = nullptr;
    c.hookIndex_[k] = SIZE_MAX;
    ++hooks_[k].holes;
  }
}

// Keeps the order and rewrites the stored positions: [A, null, B] becomes [A, B], and B's index
// goes from 2 to 1. Does nothing while a hook walk is running.
void World::CompactUpdateList() {
  if (updateDepth_ > 0) return;
  for (int k = 0; k < Component::kHookCount; ++k) {
    HookList& h = hooks_[k];
    if (h.holes == 0) continue;
    std::size_t out = 0;
    for (Component* c : h.list) {
      if (!c) continue;
      c->hookIndex_[k] = out;
      h.list[out++] = c;
    }
    h.list.resize(out);
    h.holes = 0;
  }
}

template <int Hook, typename Call>
void World::RunHook(Call call) {
  HookList& h = hooks_[Hook];
  // Blocks compaction, which would shift entries under the index below.
  ++updateDepth_;
  // By index: a hook may enable components, which join the end of the list.
  for (std::size_t i = 0; i < h.list.size(); ++i) {
    Component* c = h.list[i];
    // Enabled components are listed before their Start has run; they are passed over until then.
    if (!c || !c->started_) continue;
    call(*c);
    // Still listed here, so still alive: drop it if that was the empty default.
    if (h.list[i] == c && ((c->emptyHooks_ >> Hook) & 1u)) {
      h.list[i] = nullptr;
      c->hookIndex_[Hook] = SIZE_MAX;
      ++h.holes;
    }
  }
  --updateDepth_;
}

void World::RunStarts() {
  // By index: a Start may enable further components, which start in the same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].get();
    // Null when the component was destroyed while it waited.
    if (!c) continue;
    // Cleared before the test, so a component that is inactive when its turn comes can be queued
    // again by its next enable.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  startQueue_.clear();
}

void World::Destroy(SceneObject& object, float delay) {
  if (object.destroyQueued_) return;
  // A delayed request leaves the flag down, so a later Destroy without delay still takes effect.
  if (delay <= 0.f) object.destroyQueued_ = true;
  // Due times are in game time: a delay of 0.5 asked for at 2.0 falls due at 2.5, and a time scale
  // of 0 holds it back.
  pendingDestroy_.push_back({Ref<Object>(object), time_.time_ + std::max(0.f, delay), false});
}

void World::Destroy(Component& component, float delay) {
  if (&component == component.object_->transform_) {
    Log::Error("a Transform cannot be destroyed on its own ('{}')", component.object_->Path());
    return;
  }
  pendingDestroy_.push_back({Ref<Object>(component), time_.time_ + std::max(0.f, delay), true});
}

// The object is freed on return, and the caller's reference with it.
void World::DestroyImmediate(SceneObject& object) {
  DestroyNow(object);
}

void World::DestroyNow(SceneObject& o) {
  // Disable the whole subtree (OnDisable), then OnDestroy for every woken component.
  if (o.activeInHierarchy_) {
    // Lowering activeSelf_ for a moment makes RefreshActive disable the whole subtree; the old
    // value is back before OnDestroy runs.
    const bool self = o.activeSelf_;
    o.activeSelf_ = false;
    RefreshActive(o, true);
    o.activeSelf_ = self;
  }
  DestroyTree(o);
  // Frees the object and everything under it. One that is in no list is left to whoever holds it.
  if (o.parent_ || o.scene_) Detach(o).reset();
}

// Runs the hooks but frees nothing, so the whole subtree is still in memory during each OnDestroy.
// A component that never woke gets no OnDestroy.
void World::DestroyTree(SceneObject& o) {
  // Depth first, parents before children; by index, as OnDestroy may change the tree.
  ForComponents(o, [&](Component& c) {
    sequences_->StopAll(c);
    if (c.destroyed_) return;
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
  });
  for (std::size_t i = 0; i < o.children_.size(); ++i) DestroyTree(*o.children_[i]);
}

void World::DestroyComponentNow(Component& c) {
  SceneObject& o = *c.object_;
  DisableComponent(c);
  sequences_->StopAll(c);
  if (!c.destroyed_) {
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
  }
  // Looked up only now, as the hooks above may have changed the list.
  auto it = std::find_if(o.components_.begin(), o.components_.end(),
                         [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  if (it != o.components_.end()) o.components_.erase(it);
}

void World::DontDestroyOnLoad(SceneObject& object) {
  SceneObject& root = object.root();
  if (&root != &object)
    Log::Warn("DontDestroyOnLoad on '{}' keeps its root '{}'", object.Path(), root.name());
  if (root.scene_ == persistent_.get()) return;
  if (!root.scene_) return;
  auto owned = Detach(root);
  owned->parent_ = nullptr;
  owned->scene_ = persistent_.get();
  // Moved by hand and not through AttachRoot, so no hook runs; the object's activity does not
  // change.
  persistent_->roots_.push_back(std::move(owned));
}

SceneObject* World::Find(std::string_view path) {
  if (path.empty()) return nullptr;
  // "//Car/Body" looks for Car at any depth, then for Body below it. The first Car found decides
  // the result.
  if (path.substr(0, 2) == "//") {
    std::string_view rest = path.substr(2);
    std::size_t end = rest.find('/');
    std::string_view first = rest.substr(0, end);
    for (Scene* s : {active_.get(), persistent_.get()})
      for (auto& r : s->roots_)
        if (SceneObject* o = r->FindDescendant(first))
          return end == std::string_view::npos ? o : o->FindPath(rest.substr(end));
    return nullptr;
  }
  std::size_t end = path.find('/');
  std::string_view first = path.substr(0, end);
  for (Scene* s : {active_.get(), persistent_.get()})
    for (auto& r : s->roots_)
      if (r->name_ == first) {
        // Without the "//", a root of the right name that lacks the rest of the path is passed
        // over, and the next one is tried.
        if (end == std::string_view::npos) return r.get();
        if (SceneObject* o = r->FindPath(path.substr(end))) return o;
      }
  return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (!found && o.activeInHierarchy() && o.tag_ == tag) found = &o;
  });
  return found;
}

// ---------------------------------------------------------------- scenes

std::string World::SceneFile(std::string_view name) const {
  return options_.assetsDir + "/scenes/" + std::string(name) + ".json";
}

bool World::SceneExists(std::string_view name) const {
  std::error_code ec;
  // The name is checked first, so no path is built from a refused one.
  return AssetName::IsPlain(name) && std::filesystem::is_regular_file(SceneFile(name), ec);
}

void World::AddScenePreparer(ScenePreparer preparer) {
  preparers_.push_back(std::move(preparer));
}

// Only records the request; the current scene runs on until Step ends. A newer request replaces an
// older one.
bool World::LoadScene(std::string_view name) {
  if (!SceneExists(name)) {
    Log::Error("scene '{}' not found ({})", name,
               AssetName::IsPlain(name) ? SceneFile(name) : "refused");
    return false;
  }
  // The worker writes into the struct replaced below, so it must finish first. The caller waits
  // for it here.
  if (pendingScene_ && pendingScene_->worker.joinable()) pendingScene_->worker.join();
  pendingScene_ = std::make_unique<PendingScene>();
  pendingScene_->name = std::string(name);
  return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  if (!SceneExists(name)) {
    Log::Error("scene '{}' not found ({})", name,
               AssetName::IsPlain(name) ? SceneFile(name) : "refused");
    return nullptr;
  }
  if (pendingScene_ && pendingScene_->worker.joinable()) pendingScene_->worker.join();
  auto pending = std::make_unique<PendingScene>();
  pending->name = std::string(name);
  pending->op = std::make_shared<AsyncOperation>();
  // Moving the unique_ptr leaves the struct in place, so the worker's pointer stays good.
  PendingScene* p = pending.get();
  pendingScene_ = std::move(pending);
  p->worker = std::thread([this, p] { PrepareScene(*p); });
  return p->op;
}

// Runs on the worker for an async load and on the main thread for a plain one, so preparers must
// cope with both. It touches no scene object and leaves its error text for ActivatePendingScene to
// report.
void World::PrepareScene(PendingScene& p) {
  const std::string file = SceneFile(p.name);
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || doc.is_discarded() || !doc.is_object()) {
    p.error = fmt::format("scene '{}': {} is not a readable JSON object", p.name, file);
    // An empty document lets activation go on and give an empty scene.
    doc = nlohmann::json::object();
  }
  p.document = std::make_unique<nlohmann::json>(std::move(doc));
  std::atomic<float> share{0.f};
  const float base = 0.1f;
  if (p.op) p.op->progress_ = base;
  for (std::size_t i = 0; i < preparers_.size(); ++i) {
    share = 0.f;
    if (auto content = preparers_[i](*p.document, p.name, share))
      p.content.push_back(std::move(content));
    // Goes from 0.1 to 0.9 in equal parts: four preparers give 0.3, 0.5, 0.7 and 0.9.
    if (p.op) p.op->progress_ = base + 0.8f * float(i + 1) / float(preparers_.size());
  }
  if (p.op) {
    p.op->progress_ = 0.9f;
    // Set last, because Step takes it as the sign that the scene can be activated.
    p.op->prepared_ = true;
  }
}

void World::ActivatePendingScene() {
  // Taken out first, so a load asked for by a hook below becomes a new request for a later frame.
  std::unique_ptr<PendingScene> p = std::move(pendingScene_);
  if (p->worker.joinable()) p->worker.join();
  if (!p->document) PrepareScene(*p);

  // Systems hear of it while the old objects still exist.
  for (auto& s : systems_) s->SceneUnloading(*this);
  while (!active_->roots_.empty()) DestroyNow(*active_->roots_.front());
  active_ = std::make_unique<Scene>(p->name);

  if (!p->error.empty()) AddLoadError(p->error);
  LoadContext ctx(*this, "scenes/" + p->name + ".json");
  std::vector<std::unique_ptr<SceneObject>> roots;
  if (auto it = p->document->find("objects"); it != p->document->end()) {
    if (!it->is_array()) {
      ctx.Error("'objects' must be an array");
    } else {
      for (const auto& node : *it)
        if (auto obj = BuildNode(node, ctx, "", 0)) roots.push_back(std::move(obj));
    }
  }
  for (auto& e : ctx.errors()) AddLoadError(e);
  for (auto& content : p->content)
    if (!content->Activate(*this, *active_))
      AddLoadError(fmt::format("scene '{}': generated content failed to load", p->name));
  // The whole scene exists before the first Awake. Room for the roots it makes as it runs
  // (pieces of broken props come loose as roots).
  active_->roots_.reserve(roots.size() + 256);
  // Roots join the scene one by one, so Find called from an Awake sees only those attached so far.
  for (auto& r : roots) AttachRoot(std::move(r), *active_);
  Log::Info("scene '{}' active", p->name);
  if (p->op) {
    p->op->progress_ = 1.f;
    // Every Awake caused by the load has run by now, but Start waits for the next frame.
    p->op->done_ = true;
  }
  for (auto& s : systems_) s->SceneActivated(*this);
}

// ---------------------------------------------------------------- frame

void World::Quit(int exitCode) {
  // A failure code wins over a plain quit asked for in the same frame.
  if (!quitRequested_ || exitCode_ == 0) exitCode_ = exitCode;
  // Set after the test above, which needs to know of an earlier request: Quit(3) then Quit(0)
  // keeps 3.
  quitRequested_ = true;
}

void World::Step(double realDeltaTime) {
  if (realDeltaTime < 0.0) realDeltaTime = 0.0;
  time_.inFrame_ = true;
  time_.unscaledDeltaTime_ = float(realDeltaTime);
  time_.realtime_ += realDeltaTime;
  clock_.SetRealtime(time_.realtime_);
  // Only game time is capped: a 0.5 s frame at scale 1 adds 0.5 to the real clock and 1/3 to game
  // time.
  const double dt = std::min(realDeltaTime, double(Time::kMaximumDeltaTime)) * time_.timeScale_;
  time_.deltaTime_ = float(dt);
  time_.time_ += dt;

  for (auto& s : systems_) s->BeginFrame(*this);

  // Fixed steps: Start runs first so that no component steps before it has started.
  RunStarts();
  time_.accumulator_ += dt;
  int steps = 0;
  // The tolerance keeps rounding from putting off a step that is due. A 0.05 s frame at scale 1
  // runs two steps and carries 0.01 over; a capped one runs five and drops the whole steps left.
  while (time_.accumulator_ + 1e-9 >= Time::kFixedDeltaTime &&
         steps < Time::kMaxFixedStepsPerFrame) {
    // Makes deltaTime() and time() answer with fixed-step values during the hooks.
    time_.inFixedStep_ = true;
    time_.fixedTime_ += Time::kFixedDeltaTime;
    RunHook<Component::kFixedHook>([](Component& c) { c.FixedUpdate(); });
    for (auto& s : systems_) s->FixedStep(*this, Time::kFixedDeltaTime);
    time_.inFixedStep_ = false;
    time_.accumulator_ -= Time::kFixedDeltaTime;
    ++steps;
    RunStarts();
  }
  // Past the step limit the game runs slow rather than spiralling.
  if (time_.accumulator_ >= Time::kFixedDeltaTime)
    time_.accumulator_ = std::fmod(time_.accumulator_, double(Time::kFixedDeltaTime));
  // The tolerance can leave it a hair below zero.
  if (time_.accumulator_ < 0.0) time_.accumulator_ = 0.0;
  CompactUpdateList();

  RunStarts();
  RunHook<Component::kUpdateHook>([](Component& c) { c.Update(); });
  // Sequences resume after every Update and before any LateUpdate.
  sequences_->ResumeDue();
  RunHook<Component::kLateHook>([](Component& c) { c.LateUpdate(); });
  CompactUpdateList();
  for (auto& s : systems_) s->AfterLateUpdate(*this);

  for (auto& s : systems_) s->Render(*this);

  // Deferred destruction (also what OnDestroy hooks destroy in turn).
  for (bool any = true; any;) {
    any = false;
    // Due entries are moved out first, so hooks may queue more without disturbing the walk; the
    // next round picks those up.
    std::vector<PendingDestroy>& due = dueDestroy_;
    due.clear();
    for (auto it = pendingDestroy_.begin(); it != pendingDestroy_.end();) {
      if (it->due <= time_.time_ + 1e-9) {
        due.push_back(std::move(*it));
        it = pendingDestroy_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& d : due) {
      Object* target = d.target.get();
      // Already gone, such as a child queued along with its parent. It does not count, so the loop
      // ends once a round destroys nothing.
      if (!target) continue;
      any = true;
      if (d.isComponent)
        DestroyComponentNow(*static_cast<Component*>(target));
      else
        DestroyNow(*static_cast<SceneObject*>(target));
    }
  }
  CompactUpdateList();
  // EndFrame sees the raised count, yet currentFrame() does not move: 5 inside the frame, then 6 -
  // 1 after it.
  ++time_.frameCount_;
  time_.inFrame_ = false;
  for (auto& s : systems_) s->EndFrame(*this);

  if (pendingScene_) {
    // An async load waits, frame after frame, until it is both prepared and allowed to activate.
    const bool sync = !pendingScene_->op;
    if (sync || (pendingScene_->op->prepared_ && pendingScene_->op->allowSceneActivation))
      ActivatePendingScene();
  }
}

}  // namespace engine
