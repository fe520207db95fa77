/*
 * Builds object trees from JSON templates and checks settings, references, overrides and error
 * reports. Counter stands in for an authored component: Configure reads its settings, then Awake
 * copies the start value and looks up its label by name. The fixture writes the Panel template and
 * registers Counter before any test calls Instantiate. Problems in content are collected in
 * loadErrors, so the tests inspect that list as well as the returned object.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;
using enginetest::TempAssets;
using nlohmann::json;

namespace {

// A component with an authored setting and a reference found by name in Awake.
struct Counter : Component {
  int start = 0;
  int value = 0;
  SceneObject* label = nullptr;
  std::string labelName = "Label";
  // Runs before Awake, which relies on both settings. A key missing from the JSON leaves the
  // member's default in place, so a Panel without "label" looks for "Label".
  void Configure(const json& s, LoadContext& ctx) override {
    Component::Configure(s, ctx);
    ctx.Read(s, "start", start);
    ctx.Read(s, "label", labelName);
  }
  void Awake() override {
    value = start;
    // A name that is not found becomes a load error naming the template, the component and the
    // object.
    label = RequireObject(labelName);
  }
};

json CounterTemplate() {
  return {{"name", "Panel"},
          {"transform", {{"position", {1, 2, 3}}}},
          {"components", json::array({{{"type", "Counter"}, {"start", 7}}})},
          {"children", json::array({{{"name", "Label"}}})}};
}

// The World comes after the assets so that it is destroyed first, while the template folder still
// exists.
struct TemplateFixture : ::testing::Test {
  TempAssets assets;
  std::unique_ptr<World> w;
  void SetUp() override {
    assets.Write("templates/Panel.json", CounterTemplate());
    w = std::make_unique<World>(WorldOptions{assets.dir()});
    w->registry().Register<Counter>("Counter");
  }
};

TEST_F(TemplateFixture, InstantiateTwiceGivesIndependentCopies) {
  SceneObject* a = w->Instantiate("Panel");
  SceneObject* b = w->Instantiate("Panel");
  ASSERT_TRUE(a && b);
  auto* ca = a->GetComponent<Counter>();
  auto* cb = b->GetComponent<Counter>();
  ASSERT_TRUE(ca && cb);
  EXPECT_EQ(ca->value, 7);
  // Changes to the first copy must not show in the second, which still has the authored 7 and
  // position (1, 2, 3).
  ca->value = 99;
  a->transform().SetLocalPosition({0, 0, 0});
  EXPECT_EQ(cb->value, 7);
  EXPECT_EQ(b->transform().localPosition(), glm::vec3(1, 2, 3));
  // Both copies contain an object called "Label", so each lookup has to resolve inside its own
  // tree.
  EXPECT_EQ(ca->label, a->FindChild("Label"));
  EXPECT_EQ(cb->label, b->FindChild("Label"));
  EXPECT_TRUE(w->loadErrors().empty());
}

TEST_F(TemplateFixture, MissingReferenceNamesTheTemplateComponentAndObject) {
  json t = CounterTemplate();
  t["components"][0]["label"] = "btnMissing";
  assets.Write("templates/Broken.json", t);
  SceneObject* o = w->Instantiate("Broken");
  // A missing reference does not stop the build: the object is returned and exactly one error is
  // recorded.
  ASSERT_NE(o, nullptr);
  ASSERT_EQ(w->loadErrors().size(), 1u);
  const std::string& e = w->loadErrors()[0];
  EXPECT_NE(e.find("'Broken'"), std::string::npos) << e;
  EXPECT_NE(e.find("Counter"), std::string::npos) << e;
  EXPECT_NE(e.find("btnMissing"), std::string::npos) << e;
}

TEST_F(TemplateFixture, BadContentIsReportedWithFileAndPlace) {
  struct Row {
    json doc;
    std::string expect;
  };
  // Each row breaks one thing and gives the text its error must contain. The "seven" row also
  // checks the path to the fault: object, component, then field.
  const Row rows[] = {
      {{{"name", "X"}, {"components", json::array({{{"type", "NoSuchType"}}})}},
       "unknown component type 'NoSuchType'"},
      {{{"name", "X"}, {"components", json::array({{{"type", "Counter"}, {"start", "seven"}}})}},
       "X: Counter: 'start' must be an integer"},
      {{{"name", "X"}, {"layer", "NoLayer"}}, "unknown layer"},
      {{{"name", "X"}, {"children", json::array({{{"template", "Nowhere"}}})}},
       "unknown template 'Nowhere'"},
      {{{"name", "X"}, {"transform", {{"position", {1, 2}}}}}, "'position' must be an array of 3"},
  };
  int i = 0;
  for (const Row& row : rows) {
    const std::string name = "Bad" + std::to_string(i++);
    assets.Write("templates/" + name + ".json", row.doc);
    // Errors accumulate across calls, so without this the first entry would still belong to the
    // previous row.
    w->ClearLoadErrors();
    w->Instantiate(name);
    ASSERT_FALSE(w->loadErrors().empty()) << name;
    EXPECT_NE(w->loadErrors()[0].find("templates/" + name + ".json"), std::string::npos)
        << w->loadErrors()[0];
    EXPECT_NE(w->loadErrors()[0].find(row.expect), std::string::npos) << w->loadErrors()[0];
  }
}

TEST_F(TemplateFixture, UnparsableOrSelfIncludingTemplatesDoNotCrash) {
  // Text that cannot be parsed yields no object at all, unlike the self-including template below,
  // which returns one along with an error.
  assets.WriteText("templates/Garbage.json", "{not json");
  EXPECT_EQ(w->Instantiate("Garbage"), nullptr);
  assets.Write("templates/Loop.json",
               {{"name", "Loop"}, {"children", json::array({{{"template", "Loop"}}})}});
  // Removes what Garbage reported, so the last check can be met only by an error from Loop.
  w->ClearLoadErrors();
  EXPECT_NE(w->Instantiate("Loop"), nullptr);
  EXPECT_FALSE(w->loadErrors().empty());
}

TEST_F(TemplateFixture, NestedTemplateWithOverrides) {
  // Both children use Panel. The override is keyed by component type and changes start to 3 for
  // Left only, while Right keeps the authored 7.
  assets.Write(
      "templates/Screen.json",
      {{"name", "Screen"},
       {"children",
        json::array(
            {{{"template", "Panel"}, {"name", "Left"}, {"override", {{"Counter", {{"start", 3}}}}}},
             {{"template", "Panel"}, {"name", "Right"}}})}});
  SceneObject* s = w->Instantiate("Screen");
  ASSERT_NE(s, nullptr);
  // The streamed message is evaluated only when the check fails, so indexing the list here never
  // touches an empty one.
  EXPECT_TRUE(w->loadErrors().empty()) << w->loadErrors()[0];
  EXPECT_EQ(s->FindChild("Left")->GetComponent<Counter>()->value, 3);
  EXPECT_EQ(s->FindChild("Right")->GetComponent<Counter>()->value, 7);
  // Renaming the child to "Left" does not hide its origin: templateName still gives the template
  // it was built from.
  EXPECT_EQ(s->FindChild("Left")->templateName(), "Panel");
  EXPECT_EQ(w->Find("Screen/Left/Label"), s->FindPath("Left/Label"));
}

TEST_F(TemplateFixture, WholeTreeExistsBeforeAnyAwake) {
  // The parent's Awake looks up a grandchild that comes later in the file.
  json t = {{"name", "Root"},
            {"components", json::array({{{"type", "Counter"}, {"label", "Deep"}}})},
            {"children",
             json::array({{{"name", "A"}, {"children", json::array({{{"name", "Deep"}}})}}})}};
  assets.Write("templates/Deep.json", t);
  SceneObject* o = w->Instantiate("Deep");
  ASSERT_NE(o, nullptr);
  // Had Awake run as each object was created, Root would have looked for "Deep" before it existed
  // and this lookup would have failed.
  EXPECT_EQ(o->GetComponent<Counter>()->label, o->FindPath("A/Deep"));
}

}  // namespace
