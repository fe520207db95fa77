#pragma once

#include <memory>
#include <string>

namespace engine {

class Model;
class RenderAssets;

// Reads a glTF 2.0 binary (.glb) into a Model, in the game's left-handed axes (glTF's X is
// mirrored, winding turned to match). Each glTF mesh becomes one Mesh with a sub-mesh per
// triangle primitive (positions, normals, first UV set, vertex colours); each glTF material a
// "Standard" material: base colour and its texture -> _DiffuseColor / _MainTexture,
// emission -> _EmissionColor with _Glow (so it reads as a light), roughness -> _Glossiness,
// metal -> _Reflectivity, blend mode -> transparent queue. Embedded images become textures.
// No GL: usable on a loading thread and in data checks.
class GltfLoader {
 public:
  // Null with `error` saying what is wrong (without the file name; the caller adds it).
  static std::shared_ptr<Model> LoadGlb(const std::string& path, RenderAssets& assets,
                                        std::string& error);
};

}  // namespace engine
