#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;
class Transform;

// Component types by name, for templates. Each module registers its types through an
// explicit function the app calls (static registrars would be dropped by the linker).
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using TransformFactory = std::function<std::unique_ptr<Transform>()>;

  ComponentRegistry();

  template <typename T>
  void Register(std::string name) {
    Add(std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
  }
  void Add(std::string name, Factory factory);
  // Transform kinds ("Transform", and "RectTransform" from the UI module).
  template <typename T>
  void RegisterTransform(std::string name) {
    AddTransform(std::move(name), [] { return std::unique_ptr<Transform>(std::make_unique<T>()); });
  }
  void AddTransform(std::string name, TransformFactory factory);

  bool Has(std::string_view name) const;
  // Null for an unknown name.
  std::unique_ptr<Component> Create(std::string_view name) const;
  std::unique_ptr<Transform> CreateTransform(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, TransformFactory, std::less<>> transforms_;
};

}  // namespace engine
