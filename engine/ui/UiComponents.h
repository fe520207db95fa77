#pragma once

namespace engine {

class ComponentRegistry;

// Registers the UI component types by their template names (RectTransform, Canvas,
// CanvasScaler, Image, Text, Button, Slider, PointerListener): the one list the program, the
// benchmarks and the tests use.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
