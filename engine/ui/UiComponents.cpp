/*
 * Ties each UI component class to the name that templates use for it, so a changed string here no
 * longer matches existing templates.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& reg) {
  // Registered as a transform because a RectTransform stands in the object's transform slot, where
  // RectTransform::Of looks for it.
  reg.RegisterTransform<RectTransform>("RectTransform");
  reg.Register<Canvas>("Canvas");
  reg.Register<CanvasScaler>("CanvasScaler");
  reg.Register<Image>("Image");
  reg.Register<Text>("Text");
  reg.Register<Button>("Button");
  reg.Register<Slider>("Slider");
  reg.Register<PointerListener>("PointerListener");
}

}  // namespace engine
