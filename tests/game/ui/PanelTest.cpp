/*
 * Checks how click handlers are bound to buttons together with a value, how a view finds and
 * switches its root, and how a component with one replaceable action behaves. The wrapper type
 * passed to RegisterBtn decides what a handler receives: nothing, the value given at registration,
 * the button, or the button's name. Clicks invoke the button's event directly, so handlers run
 * inside the call and no frame has to be stepped. The world and canvas are rebuilt for each test,
 * while TestView::Instance is static and outlives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "game/ui/MyButton.h"
#include "game/ui/PanelBase.h"

namespace gametest {
namespace {

using game::LanguageType;
using game::PanelCore;

// Passing the view as its own template argument gives it an Instance typed as TestView. The body
// stays empty because the tests need only what the base supplies.
class TestView : public game::PanelBase<TestView> {};

class PanelTest : public UiWorld {
 protected:
  // The object hangs under the canvas and belongs to the world, so the reference is good only
  // until that object is destroyed.
  engine::Button& NewButton(const std::string& name) {
    return Element(name).AddComponent<engine::Button>();
  }
  static void Click(engine::Button& b) { b.onClick().Invoke(); }
};

TEST_F(PanelTest, ALoopRegistersEachButtonWithItsOwnIndex) {
  // The handlers capture these vectors by reference, so the vectors must stay in scope until the
  // last click.
  std::vector<engine::Button*> buttons;
  std::vector<int> got;
  std::vector<std::string> withButton;
  for (int i = 0; i < 4; ++i) {
    buttons.push_back(&NewButton("slot" + std::to_string(i)));
    PanelCore::RegisterBtn(buttons[i], game::RegisterNum([&](int n) { got.push_back(n); }), i);
    // A second handler on the same button, with the index times ten, shows that each registration
    // carries its own value: slot 2 reports 2 to one and 20 to the other.
    PanelCore::RegisterBtn(buttons[i], game::RegisterButtonInt([&](engine::Button& b, int n) {
                             withButton.push_back(b.name() + "=" + std::to_string(n));
                           }),
                           i * 10);
  }
  // Clicking out of creation order, and leaving slot 1 alone, would expose handlers that shared
  // one index or ran for the wrong button.
  Click(*buttons[2]);
  Click(*buttons[0]);
  Click(*buttons[3]);
  EXPECT_EQ(got, (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(withButton, (std::vector<std::string>{"slot2=20", "slot0=0", "slot3=30"}));
}

TEST_F(PanelTest, ValuesAreCopiedAtRegistration) {
  auto& btn = NewButton("btn");
  auto& target = Element("target");
  // The two flags differ so that their order shows: the copied pair prints as "two 10", while the
  // values assigned later would print as "two 01".
  bool b = true, b2 = false;
  int n = 5;
  LanguageType lt = LanguageType::Korean;
  std::vector<std::string> calls;
  PanelCore::RegisterBtn(&btn, game::RegisterNull([&] { calls.push_back("null"); }));
  PanelCore::RegisterBtn(
      &btn, game::RegisterNum([&](int v) { calls.push_back("num " + std::to_string(v)); }), n);
  PanelCore::RegisterBtn(
      &btn, game::RegisterBool([&](bool v) { calls.push_back(v ? "bool true" : "bool false"); }),
      b);
  PanelCore::RegisterBtn(&btn, game::RegisterTwoBool([&](bool x, bool y) {
    calls.push_back(std::string("two ") + (x ? "1" : "0") + (y ? "1" : "0"));
  }),
                         b, b2);
  PanelCore::RegisterBtn(&btn, game::RegisterButtonLanguage([&](LanguageType v) {
    calls.push_back("lang " + std::to_string(int(v)));
  }),
                         lt);
  PanelCore::RegisterBtn(&btn, game::RegisterGameObj([&](engine::SceneObject* go) {
    calls.push_back("obj " + (go ? go->name() : std::string("null")));
  }),
                         &target);
  PanelCore::RegisterBtn(
      &btn, game::RegisterButton([&](engine::Button& x) { calls.push_back("btn " + x.name()); }));
  b = false, b2 = true, n = 99, lt = LanguageType::English;  // too late to matter
  Click(btn);
  // Handlers run in registration order whatever their kind. "lang 9" is the numeric value of
  // Korean, so renumbering that enum breaks this expectation.
  EXPECT_EQ(calls, (std::vector<std::string>{"null", "num 5", "bool true", "two 10", "lang 9",
                                             "obj target", "btn btn"}));
}

TEST_F(PanelTest, ButtonRegisteredTwiceRunsTwiceInOrder) {
  auto& btn = NewButton("btn");
  std::vector<int> calls;
  PanelCore::RegisterBtn(&btn, game::RegisterNum([&](int v) { calls.push_back(v); }), 1);
  PanelCore::RegisterBtn(&btn, game::RegisterNum([&](int v) { calls.push_back(v); }), 2);
  Click(btn);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(PanelTest, NameIsReadWhenClicked) {
  auto& btn = NewButton("before");
  std::string got;
  PanelCore::RegisterBtn(&btn, game::RegisterName([&](const std::string& name) { got = name; }));
  // Unlike the copied values above, the name is looked up at click time, so a rename after
  // registration has to be seen.
  btn.sceneObject().SetName("after");
  Click(btn);
  EXPECT_EQ(got, "after");
}

TEST_F(PanelTest, ObjectDestroyedBeforeTheClickArrivesAsNull) {
  auto& btn = NewButton("btn");
  auto& target = Element("target");
  bool called = false;
  // Starting from a non-null pointer means that a null result can only have been written by the
  // handler. The flag separately proves that the handler ran.
  engine::SceneObject* got = &target;
  PanelCore::RegisterBtn(&btn, game::RegisterGameObj([&](engine::SceneObject* go) {
    called = true;
    got = go;
  }),
                         &target);
  // The registered pointer refers to freed memory after this, so the registration must track the
  // object's lifetime instead of passing the raw address on.
  world.DestroyImmediate(target);
  Click(btn);
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
}

TEST_F(PanelTest, MissingButtonOrHandlerRegistersNothing) {
  PanelCore::RegisterBtn(nullptr, game::RegisterNull([] {}));  // logged, no crash
  auto& btn = NewButton("btn");
  // This wrapper is made without a callable. It must add no listener, or a later click would reach
  // an empty handler.
  PanelCore::RegisterBtn(&btn, game::RegisterNull{});
  EXPECT_EQ(btn.onClick().listenerCount(), 0u);
}

TEST_F(PanelTest, ShowAndHideOnlySetTheRoot) {
  auto& viewObject = Element("View");
  // The root has to exist before the view is added, because the view has already resolved it by
  // name when AddComponent returns.
  auto& root = Element("UIRoot", &viewObject);
  auto& view = viewObject.AddComponent<TestView>();
  ASSERT_EQ(view.UIRoot.get(), &root);
  EXPECT_EQ(TestView::Instance.get(), &view);

  // Each call is repeated to show that it sets a state and does not toggle it.
  view.Hide();
  view.Hide();
  EXPECT_FALSE(root.activeSelf());
  view.Show();
  view.Show();
  EXPECT_TRUE(root.activeSelf());
  EXPECT_TRUE(viewObject.activeSelf()) << "the view's own object is not the panel";
}

TEST_F(PanelTest, InstanceIsTheViewCreatedLastAndReadsNullOnceDestroyed) {
  auto& a = Element("A");
  Element("UIRoot", &a);
  a.AddComponent<TestView>();
  auto& b = Element("B");
  Element("UIRoot", &b);
  auto& second = b.AddComponent<TestView>();
  EXPECT_EQ(TestView::Instance.get(), &second);
  // Destroying the newer view does not hand Instance back to the first one, although that view is
  // still alive.
  world.DestroyImmediate(b);
  EXPECT_EQ(TestView::Instance.get(), nullptr) << "never cleared, never dangling";
}

TEST_F(PanelTest, ViewWithoutItsRootIsALoadError) {
  // Clearing first makes sure that the front entry read below comes from this view and not from
  // building the world.
  world.ClearLoadErrors();
  auto& v = Element("Lonely");
  v.AddComponent<TestView>();
  ASSERT_FALSE(world.loadErrors().empty());
  EXPECT_NE(world.loadErrors().front().find("UIRoot"), std::string::npos)
      << world.loadErrors().front();
}

TEST_F(PanelTest, MyButtonRunsTheLatestActionOnly) {
  auto& b = world.CreateObject("Car").AddComponent<game::MyButton>();
  b.OnClick();  // nothing registered: nothing happens
  std::vector<int> calls;
  b.RegisterClick([&] { calls.push_back(1); });
  b.RegisterClick([&] { calls.push_back(2); });
  // The call goes through the interface, as from a caller that knows nothing of MyButton. The
  // second registration replaced the first, so only 2 is recorded.
  game::IClick& tap = b;
  tap.OnClick();
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

}  // namespace
}  // namespace gametest
