/*
 * Loads small JSON scenes from a temporary asset folder and checks how they replace the running
 * one. A load is requested first and takes effect in a later Step, so the tests request, step,
 * then look objects up by path. The background case also waits on a worker and holds activation
 * back by hand. Refused names give false or null at once, while a file that fails to parse is
 * reported through loadErrors.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

using namespace engine;
using enginetest::Recorder;
using enginetest::TempAssets;
using nlohmann::json;

namespace {

constexpr double kSceneFrame = 1.0 / 60.0;

// The World is declared after the assets and so is destroyed before them, which keeps the folder
// in place for as long as the World may read it.
struct SceneFixture : ::testing::Test {
  TempAssets assets;
  std::unique_ptr<World> w;
  void SetUp() override {
    assets.Write("scenes/A.json", {{"objects", json::array({{{"name", "a1"}}, {{"name", "a2"}}})}});
    assets.Write(
        "scenes/B.json",
        {{"objects", json::array({{{"name", "b1"},
                                   {"components", json::array({{{"type", "Recorder"}}})},
                                   {"children", json::array({{{"name", "b1child"}}})}}})}});
    w = std::make_unique<World>(WorldOptions{assets.dir()});
    // Scene B names its component type as a string, so the type has to be registered before B is
    // loaded.
    w->registry().Register<Recorder>("Recorder");
  }
};

TEST_F(SceneFixture, LoadSceneReplacesObjectsAtTheFrameBoundary) {
  ASSERT_TRUE(w->LoadScene("A"));
  // Accepting the request changes nothing yet; the swap happens inside the next Step.
  EXPECT_EQ(w->activeSceneName(), "");
  w->Step(kSceneFrame);
  EXPECT_EQ(w->activeSceneName(), "A");
  EXPECT_NE(w->Find("a2"), nullptr);
  ASSERT_TRUE(w->LoadScene("B"));
  w->Step(kSceneFrame);
  EXPECT_EQ(w->Find("a1"), nullptr);
  EXPECT_NE(w->Find("b1/b1child"), nullptr);
  EXPECT_NE(w->Find("//b1child"), nullptr);
}

TEST_F(SceneFixture, PersistentObjectsSurviveLoadScene) {
  w->LoadScene("A");
  w->Step(kSceneFrame);
  SceneObject* keep = w->Find("a1");
  ASSERT_NE(keep, nullptr);
  w->DontDestroyOnLoad(*keep);
  // Refs rather than raw pointers, because the load destroys a2 and a plain pointer could not show
  // that.
  Ref<SceneObject> keepRef(keep);
  Ref<SceneObject> goneRef(w->Find("a2"));
  w->LoadScene("B");
  w->Step(kSceneFrame);
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(w->Find("a1"), keepRef.get());
  EXPECT_TRUE(keepRef->activeInHierarchy());
}

TEST_F(SceneFixture, UnknownOrUnsafeSceneNamesAreRefused) {
  EXPECT_FALSE(w->LoadScene("Nope"));
  EXPECT_FALSE(w->LoadScene("../A"));
  EXPECT_EQ(w->LoadSceneAsync("/etc/passwd"), nullptr);
}

TEST_F(SceneFixture, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  // Atomic because the preparer may run on the loading worker while the test steps frames on this
  // thread.
  std::atomic<bool> preparerRan{false};
  w->AddScenePreparer([&](const json& doc, const std::string&, std::atomic<float>&) {
    preparerRan = doc.contains("objects");
    // Returning null means this preparer contributes no content, and the load must still complete.
    return std::unique_ptr<SceneContent>();
  });
  auto op = w->LoadSceneAsync("B");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  // The worker's pace depends on the machine: wait for it (bounded), frame by frame.
  for (int i = 0; i < 20000 && op->progress() < 0.9f; ++i) {
    w->Step(kSceneFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  // More frames must not push the load past 0.9 or create objects while activation is held.
  for (int i = 0; i < 10; ++i) w->Step(kSceneFrame);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(w->Find("b1"), nullptr);
  op->allowSceneActivation = true;
  w->Step(kSceneFrame);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_TRUE(preparerRan);
  EXPECT_EQ(w->activeSceneName(), "B");
  EXPECT_NE(w->Find("b1"), nullptr);
}

TEST_F(SceneFixture, BrokenSceneFileLoadsEmptyWithAClearError) {
  // The text breaks off in the middle of an object. The request is still accepted, and the scene
  // becomes active with an error that names the file.
  assets.WriteText("scenes/Broken.json", "{ \"objects\": [ {\"name\": ");
  ASSERT_TRUE(w->LoadScene("Broken"));
  w->Step(kSceneFrame);
  EXPECT_EQ(w->activeSceneName(), "Broken");
  ASSERT_FALSE(w->loadErrors().empty());
  EXPECT_NE(w->loadErrors()[0].find("Broken.json"), std::string::npos);
}

}  // namespace
