/*
 * Runs short automation scripts against a small live UI and checks what they did, or how they
 * failed. Scripted builds the button and the label; RunScript parses a script, adds the UI
 * commands to its runner, makes the runner a system of the world and steps frames until the script
 * ends. The effects are then read from the click counter, the label, the listeners or the Input
 * object.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestWorld.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCommands.h"

namespace {

using engine::SceneObject;
using uitest::UiWorld;

// A canvas with a button and a label, and script runners driving it.
struct Scripted {
  UiWorld w;
  engine::Input input;
  int clicks = 0;
  engine::Button* ok = nullptr;
  engine::Text* label = nullptr;

  Scripted() {
    ok = &w.ButtonAt("btnOk", nullptr, {0, -200}, {160, 60}, &clicks);
    SceneObject& caption = w.Element("Text", &ok->sceneObject(), {0, 0}, {100, 40});
    caption.AddComponent<engine::Text>().SetText("OK");
    SceneObject& msg = w.Element("txtMsg", nullptr, {0, 100}, {400, 60});
    label = &msg.AddComponent<engine::Text>();
    // ButtonAt added the counting listener first, and this one relies on running after it: the
    // first click must already read "clicked 1". The lambda keeps this, so a Scripted must stay
    // where it was built.
    ok->onClick().AddListener([this] { label->SetText("clicked " + std::to_string(clicks)); });
  }

  // Runs a script to its end; returns the failure line (empty when it passed).
  std::string RunScript(const std::string& text, int maxFrames = 200) {
    std::string error;
    auto runner = engine::ScriptRunner::FromText(text, "test.script", error);
    EXPECT_TRUE(runner) << error;
    if (!runner) return error;
    engine::AddUiCommands(*runner, *w.ui, *w.events, input);
    runner->SetKeepRunning(true);
    // The world takes over the runner, so only this reference is used from here on. A test that
    // calls RunScript again adds a further runner to the same world.
    auto& r = w.world.AddSystem(std::move(runner));
    // The cap keeps a script that never ends from hanging the test: 200 frames of 1/60 s are about
    // 3.3 seconds of game time. A failed script leaves the loop by quitting the world, which is
    // why the check after it accepts failed() as well.
    for (int i = 0; i < maxFrames && !r.finished() && !w.world.quitRequested(); ++i) {
      input.Advance(1.f / 60.f);
      w.world.Step(1.0 / 60.0);
    }
    EXPECT_TRUE(r.finished() || r.failed());
    return r.failure();
  }
};

// Joins the gtest fixture with Scripted, so that TEST_F bodies reach its members directly while
// the failure table can still build a plain Scripted for each case.
struct ScriptedUi : ::testing::Test, Scripted {};

TEST_F(ScriptedUi, ClickGoesThroughTheEventSystemAndTextIsChecked) {
  EXPECT_EQ(RunScript("click Canvas/btnOk\n"
                      "expect text Canvas/txtMsg \"clicked 1\"\n"
                      "click //btnOk/Text\n"  // a label inside the button is the button
                      "expect text //txtMsg \"clicked 2\"\n"
                      "expect text Canvas/btnOk \"OK\"\n"  // the label below the button
                      "expect active Canvas/btnOk\n"
                      "expect interactable Canvas/btnOk\n"),
            "");
  EXPECT_EQ(clicks, 2);
}

TEST(ScriptedUiFailures, NameWhatWasExpectedAndFound) {
  struct Case {
    const char* script;
    const char* message;
  };
  // The messages are matched as substrings, so a case names only the part that matters. The value
  // 1e30 is a proper number and fails on its range, whereas "ten" fails because it is no number.
  const Case cases[] = {
      {"expect text Canvas/txtMsg \"hello\"\n", "expected \"hello\", found \"\""},
      {"click Canvas/nothing\n", "no object at Canvas/nothing"},
      {"expect active Canvas/btnOk false\n", "expected inactive, found active"},
      {"expect active Canvas/nothing\n", "found no such object"},
      {"expect interactable Canvas/txtMsg\n", "no button or slider there"},
      {"key down nokey\n", "unknown key name"},
      {"release Canvas/btnOk\n", "it was not pressed"},
      {"drag Canvas/btnOk ten 0\n", "ten"},
      {"drag Canvas/btnOk 1e30 0\n", "expected DX and DY of at most 100000 canvas units"},
      {"tilt 1.5\n", "tilt: expected a value from -1 to 1, found 1.5"},
      {"pad stick 0 -2\n", "pad stick: expected X and Y from -1 to 1, found 0 -2"},
  };
  for (const auto& c : cases) {
    Scripted fresh;  // a failed script quits its world
    const std::string failure = fresh.RunScript(c.script);
    EXPECT_NE(failure.find(c.message), std::string::npos) << c.script << " -> " << failure;
  }
}

TEST_F(ScriptedUi, ClickOnACoveredOrHiddenButtonFails) {
  // The cover is made after the button under the same canvas, so it lies on top, and its 400x200
  // box hides the whole 160x60 button. Its Image is what gives the pointer something to land on.
  SceneObject& cover = w.Element("Cover", nullptr, {0, -200}, {400, 200});
  cover.AddComponent<engine::Image>();
  std::string failure = RunScript("click Canvas/btnOk\n");
  EXPECT_NE(failure.find("lands on Canvas/Cover"), std::string::npos) << failure;
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptedUi, ClickOnAnInactiveButtonFails) {
  ok->sceneObject().SetActive(false);
  const std::string failure = RunScript("click Canvas/btnOk\n");
  EXPECT_NE(failure.find("not active"), std::string::npos) << failure;
}

TEST_F(ScriptedUi, PressAndReleaseHoldAcrossFrames) {
  std::vector<std::string> log;
  auto& l = engine::PointerListener::Get(ok->sceneObject());
  l.onDown = [&](SceneObject& o) { log.push_back("down " + o.name()); };
  l.onUp = [&](SceneObject& o) { log.push_back("up " + o.name()); };
  // The five frames in between show that the press outlasts its own command; the log must still
  // hold just one down and one up.
  EXPECT_EQ(RunScript("press Canvas/btnOk\nframes 5\nrelease Canvas/btnOk\n"), "");
  EXPECT_EQ(log, (std::vector<std::string>{"down btnOk", "up btnOk"}));
  EXPECT_EQ(clicks, 1) << "a press and release on the button is also a click";
}

TEST_F(ScriptedUi, DragMovesASlider) {
  SceneObject& s = w.Element("Volume", nullptr, {0, 0}, {400, 40});
  s.AddComponent<engine::Image>();
  auto& slider = s.AddComponent<engine::Slider>();
  slider.SetValue(0.5f);
  // The slider is 400 units wide, so 100 units are a quarter of its range: 0.5 + 0.25 = 0.75.
  EXPECT_EQ(RunScript("drag Canvas/Volume 100 0\n"), "");
  EXPECT_NEAR(slider.value(), 0.75f, 1e-3);
}

TEST_F(ScriptedUi, KeysAndTiltReachTheInput) {
  // Each call runs a new script on the same Input, so the key stays down between scripts until one
  // of them releases it.
  EXPECT_EQ(RunScript("key down space\nframes 1\n"), "");
  EXPECT_TRUE(input.GetKey("space"));
  EXPECT_EQ(RunScript("key up space\ntilt -0.4\nframes 1\n"), "");
  EXPECT_FALSE(input.GetKey("space"));
  EXPECT_FLOAT_EQ(input.tilt(), -0.4f);
  EXPECT_EQ(RunScript("tilt off\n"), "");
  EXPECT_FLOAT_EQ(input.tilt(), 0.f);
}

}  // namespace
