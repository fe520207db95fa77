/*
 * Checks where systems run relative to component hooks within a frame, and in which order a World
 * tears both down. Probe and Hooks write to one journal, the first from system callbacks and its
 * destructor, the second from component hooks. Each test clears the journal, drives a World and
 * compares the complete order.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Lives outside the tests because Probe destructors still write to it while a World is being
// destroyed.
std::vector<std::string> journal;

struct Probe : System {
  std::string name;
  explicit Probe(std::string n) : name(std::move(n)) {}
  ~Probe() override { journal.push_back(name + ":destroyed"); }
  void BeginFrame(World&) override { journal.push_back(name + ":BeginFrame"); }
  void FixedStep(World&, float) override { journal.push_back(name + ":FixedStep"); }
  void AfterLateUpdate(World&) override { journal.push_back(name + ":AfterLateUpdate"); }
  void Render(World&) override { journal.push_back(name + ":Render"); }
  void EndFrame(World&) override { journal.push_back(name + ":EndFrame"); }
};

struct Hooks : Component {
  void FixedUpdate() override { journal.push_back("c:FixedUpdate"); }
  void Update() override { journal.push_back("c:Update"); }
  void LateUpdate() override { journal.push_back("c:LateUpdate"); }
  void OnDestroy() override { journal.push_back("c:OnDestroy"); }
};

TEST(Systems, TakeTheirPlacesInTheFrame) {
  journal.clear();
  World w;
  w.AddSystem(std::make_unique<Probe>("s"));
  w.CreateObject("o").AddComponent<Hooks>();
  // Exactly one fixed step long, so each fixed hook appears once, the component's before the
  // system's.
  w.Step(0.02);
  EXPECT_EQ(journal, (std::vector<std::string>{"s:BeginFrame", "c:FixedUpdate", "s:FixedStep",
                                               "c:Update", "c:LateUpdate", "s:AfterLateUpdate",
                                               "s:Render", "s:EndFrame"}));
}

TEST(Systems, ObjectsGoFirstThenSystemsNewestFirst) {
  journal.clear();
  {
    // The inner block destroys the World before the comparison. No frame is stepped, so the
    // journal holds teardown entries only.
    World w;
    w.AddSystem(std::make_unique<Probe>("first"));
    w.AddSystem(std::make_unique<Probe>("second"));
    w.CreateObject("o").AddComponent<Hooks>();
    EXPECT_NE(w.GetSystem<Probe>(), nullptr);
  }
  EXPECT_EQ(journal,
            (std::vector<std::string>{"c:OnDestroy", "second:destroyed", "first:destroyed"}));
}

}  // namespace
