#pragma once

namespace engine {

class EventSystem;
class Input;
class ScriptRunner;
class UiSystem;

// The UI and input commands of automation scripts. PATH is an object path as World::Find
// reads it ("Canvas/Panel/btnOk", "//btnOk", "MenuView//btnPlay"); positions are the
// element's screen rectangle, and pointers go through the event system as fingers would.
//   click PATH            press at the element's centre, release on the next frame; fails
//                         when the element is missing, inactive, or covered by another
//   press PATH            press and hold (a finger of its own per PATH)
//   release PATH          let go of a held PATH
//   drag PATH DX DY       press at the centre, move by DX, DY canvas units (y up) over ten
//                         frames, let go on the next
//   key down|up NAME      a key by name ("space", "left", "a")
//   tilt X                the tilt's sideways value (-1..1); "tilt off" gives it back
//   expect text PATH "T"  the label on PATH (or the first below it) reads exactly T
//   expect active PATH [false]        the object is (not) active in hierarchy
//   expect interactable PATH [false]  its button or slider does (not) take pointers
void AddUiCommands(ScriptRunner& runner, UiSystem& ui, EventSystem& events, Input& input);

}  // namespace engine
