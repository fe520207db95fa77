#pragma once

#include <functional>
#include <string>

#include "game/data/LanguageType.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// Handlers bound to buttons by PanelBase::RegisterBtn, with the values fixed at registration.
using RegisterNull = std::function<void()>;
using RegisterNum = std::function<void(int num)>;
using RegisterBool = std::function<void(bool b)>;
using RegisterTwoBool = std::function<void(bool b, bool b2)>;
using RegisterName = std::function<void(const std::string& btnName)>;
using RegisterButton = std::function<void(engine::Button& btn)>;
using RegisterButtonInt = std::function<void(engine::Button& btn, int i)>;
using RegisterButtonLanguage = std::function<void(LanguageType lt)>;
// The object given at registration; null once it has been destroyed.
using RegisterGameObj = std::function<void(engine::SceneObject* go)>;
// The pointer-event listener's callback: the object pressed, released, entered or left.
using VoidDelegate = std::function<void(engine::SceneObject& go)>;

}  // namespace game
