/*
 * Lays out the shipped screens at given window sizes and checks their geometry. For the race
 * screens, Show switches on what can be up together, Lay resolves the canvas, Collect turns
 * objects into boxes through BoxOf, and ExpectApartAndOnScreen compares them. Boxes hold for one
 * layout only, so laying out and collecting are repeated for each shape. The caption test lays out
 * once, then puts each language's text into the labels and compares the size it needs with the
 * label's rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageType.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/UIWjTextTag.h"
#include "tests/app/ShippedWorld.h"

namespace {

using apptest::ShippedWorld;

// The size is the window in pixels and goes to the canvas as its screen; the name only labels
// failures.
struct Shape {
  const char* name;
  glm::vec2 size;
};
// 16:9, a tall phone's 19.5:9 and a tablet's 4:3.
constexpr Shape kShapes[] = {
    {"16:9", {1280.f, 720.f}}, {"19.5:9", {2340.f, 1080.f}}, {"4:3", {1024.f, 768.f}}};

struct Box {
  std::string name;
  glm::vec2 min, max;
};

// Takes the smallest and largest x and y over the four corners, so a turned or mirrored rectangle
// gives its enclosing upright box. Corners (10,20), (10,40), (50,40) and (50,20) give min (10,20)
// and max (50,40).
Box BoxOf(engine::SceneObject& o) {
  auto* rt = dynamic_cast<engine::RectTransform*>(&o.transform());
  glm::vec3 c[4];
  rt->GetWorldCorners(c);
  // Starts from a real corner; starting from zero would stretch the box to the origin.
  Box b{o.name(), glm::vec2(c[0]), glm::vec2(c[0])};
  for (const auto& p : c) {
    b.min = glm::min(b.min, glm::vec2(p));
    b.max = glm::max(b.max, glm::vec2(p));
  }
  return b;
}

// What a finger can press, and the read-outs a button must never cover.
void Collect(engine::SceneObject& o, const std::vector<std::string>& boxes, std::vector<Box>& out) {
  // Leaves out the whole subtree, since nothing below an inactive object can be seen or pressed.
  if (!o.activeInHierarchy()) return;
  const bool pressable =
      o.GetComponent<engine::Button>() || o.GetComponent<engine::PointerListener>();
  // A read-out's children are still visited, so a button inside one gets its own box and counts as
  // overlapping it.
  if (pressable || std::find(boxes.begin(), boxes.end(), o.name()) != boxes.end()) {
    out.push_back(BoxOf(o));
    if (pressable) return;  // a button's own parts are its business
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) Collect(o.child(i), boxes, out);
}

// Allows half a pixel for rounding, both at the screen's edges and between boxes. The inner loop
// starts at i + 1, so each pair is tested once and no box against itself.
void ExpectApartAndOnScreen(const std::vector<Box>& boxes, glm::vec2 screen) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    EXPECT_TRUE(a.min.x >= -0.5f && a.min.y >= -0.5f && a.max.x <= screen.x + 0.5f &&
                a.max.y <= screen.y + 0.5f)
        << a.name << " leaves the screen: " << a.min.x << "," << a.min.y << " .. " << a.max.x << ","
        << a.max.y;
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      // The shared width is the nearer right edge minus the farther left edge: 100..200 and
      // 180..300 share 20, while a gap gives a negative number. Only boxes that share both width
      // and height overlap, so two buttons in one column pass.
      const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
      const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
      EXPECT_FALSE(w > 0.5f && h > 0.5f)
          << a.name << " and " << b.name << " overlap by " << w << " x " << h << " px";
    }
  }
}

// A name that is not found is skipped. An object under an inactive parent needs that parent in the
// list too, because Collect goes by activeInHierarchy.
void Show(engine::SceneObject* root, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (auto* o = root->FindDescendant(n)) o->SetActive(true);
}

// A root without a canvas is left as it is, so the caption test can call this for every template.
void Lay(engine::SceneObject* root, glm::vec2 screen) {
  if (auto* c = root->GetComponent<engine::Canvas>()) c->Layout(screen);
}

// Every race screen at three window shapes: no two things a finger presses overlap, none
// covers the HUD's read-outs, and all stay on the screen.
TEST(RaceLayout, ButtonsAndReadOutsStayApartAndOnScreenAtEveryShape) {
  ShippedWorld shipped;
  ASSERT_TRUE(shipped.installed());
  engine::World& world = *shipped.world;
  engine::SceneObject* hud = world.Instantiate("GameInfoView");
  engine::SceneObject* buttons = world.Instantiate("GameView");
  engine::SceneObject* pause = world.Instantiate("PauseView");
  engine::SceneObject* over = world.Instantiate("OverView");
  ASSERT_TRUE(hud && buttons && pause && over);
  // An elimination race shows its countdown box, the "out" notice and the wrong-way warning
  // all at once.
  const std::vector<std::string> readOuts = {"RankBox",    "LapBox",         "SpeedBox",  "MiniMap",
                                             "NitroReady", "EliminationBox", "imgNixing", "OutBox"};
  Show(hud, {"UIRoot", "NitroReady", "EliminationBox", "imgNixing", "OutBox"});
  Show(buttons, {"UIRoot"});
  Show(pause, {"UIRoot", "imgPause"});
  Show(over, {"UIRoot", "imgSettlement", "btnRunAgain", "btnContinue", "btnGetFreeCoins"});
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    for (const char* scheme : {"aControll", "gControll"}) {
      SCOPED_TRACE(scheme);
      // One control scheme is on at a time, chosen by the first letter, so the two sets of buttons
      // are not compared with each other.
      buttons->FindDescendant("aControll")->SetActive(scheme[0] == 'a');
      buttons->FindDescendant("gControll")->SetActive(scheme[0] == 'g');
      Lay(hud, shape.size);
      Lay(buttons, shape.size);
      // The HUD and the buttons share one list, so a button of one screen is tested against a
      // read-out of the other.
      std::vector<Box> race;
      Collect(*hud, readOuts, race);
      Collect(*buttons, readOuts, race);
      // A floor on the count, since a nearly empty list would pass the pair checks without testing
      // much.
      EXPECT_GE(race.size(), 11u);
      ExpectApartAndOnScreen(race, shape.size);
    }
    for (engine::SceneObject* page : {pause, over}) {
      SCOPED_TRACE(page->name());
      Lay(page, shape.size);
      std::vector<Box> boxes;
      // The page's dimmer catches stray touches; it is not a button.
      for (std::size_t i = 0; i < page->childCount(); ++i) {
        engine::SceneObject& root = page->child(i);
        // Collect has no way to leave out a name, so the walk starts two levels down, where the
        // dimmer is dropped. With an empty read-out list only pressable things are gathered.
        for (std::size_t k = 0; k < root.childCount(); ++k)
          if (root.child(k).name() != "Dim") Collect(root.child(k), {}, boxes);
      }
      EXPECT_GE(boxes.size(), 3u);
      ExpectApartAndOnScreen(boxes, shape.size);
    }
  }
}

// Every label bound to a caption, in each of the ten languages: the caption fits its box
// (one line within its width, or wrapped within its height).
TEST(Captions, EveryCaptionFitsItsLabelInEveryLanguage) {
  ShippedWorld shipped;
  ASSERT_TRUE(shipped.installed());
  engine::World& world = *shipped.world;
  game::TextLuangerManager::Init(shipped.resources(), nullptr);
  // Holds a plain pointer into an instantiated template, so the objects in roots must live until
  // the last language is done.
  struct Label {
    std::string where;
    engine::Text* text;
    game::TextTag tag;
  };
  std::vector<Label> labels;
  std::vector<engine::SceneObject*> roots;
  for (const std::string& name : world.templates().ListFiles()) {
    engine::SceneObject* o = world.Instantiate(name);
    if (!o) continue;
    roots.push_back(o);
    Lay(o, {1280.f, 720.f});
    std::vector<game::UIWjTextTag*> tags;
    o->GetComponentsInChildren(tags, true);
    for (auto* t : tags)
      if (auto* text = t->GetComponent<engine::Text>())
        labels.push_back({name + ": " + t->sceneObject().Path(), text, t->Tag()});
  }
  ASSERT_GT(labels.size(), 20u);
  for (int lt = 0; lt < 10; ++lt) {
    game::TextLuangerManager::InitDicByLuange(game::LanguageType(lt));
    for (const Label& l : labels) {
      auto caption = game::TextLuangerManager::GetStringByTag(l.tag);
      // A tag with no text in this language is passed over, not failed.
      if (!caption) continue;
      l.text->SetText(*caption);
      const glm::vec2 need = l.text->preferredSize(1.f);
      const glm::vec2 box = l.text->rectTransform()->size();
      // Wrapped text is limited by height: a box 40 high takes up to 44. A single line gets 1 px
      // of extra width and 1.6 times the height, so a box 30 high takes 48.
      const bool wraps = l.text->horizontalOverflow() == engine::TextOverflow::Wrap;
      // A line may stand a little above its box; it must not spill out sideways.
      const bool fits = wraps ? need.y <= box.y + 4.f
                              : need.x <= box.x + 1.f && need.y <= std::max(box.y * 1.6f, 1.f);
      EXPECT_TRUE(fits) << "language " << lt << ", " << l.where << ": \"" << *caption << "\" needs "
                        << need.x << " x " << need.y << ", the box is " << box.x << " x " << box.y;
    }
  }
  for (auto* o : roots) world.DestroyImmediate(*o);
  // The captions are reached through static functions, so they are reset here and not left for
  // later tests.
  game::TextLuangerManager::Reset();
}

}  // namespace
