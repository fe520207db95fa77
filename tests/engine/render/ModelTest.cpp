/*
 * Builds a small glTF model in memory, writes it as a binary file into a fresh folder, and checks
 * what the engine makes of it. SampleModel is the common source: the fixture writes it unchanged,
 * while the malformed-content test spoils a new copy for each case. ModelFixture provides the
 * folder and the RenderAssets that read it; InstanceFixture adds a World, so that JSON documents
 * can place the model as scene objects. The last test scans whole template and scene files
 * instead. Expected indices, positions and names in the tests come straight from SampleModel, so
 * the two must change together.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "../../support/ShippedAssets.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelCheck.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Appends raw bytes to buffer 0 as a new buffer view and accessor; returns the accessor.
template <typename T>
int AddAccessor(tinygltf::Model& m, const std::vector<T>& values, int type, int componentType,
                std::size_t count, bool normalized = false, int target = 34962) {
  // Buffer 0 must already exist. Each view starts on a 4-byte boundary, because glTF wants float
  // data aligned to its component size. Three 16-bit indices, for example, take 6 bytes, so a view
  // added after them would be preceded by 2 zero bytes that belong to no view.
  auto& data = m.buffers[0].data;
  while (data.size() % 4) data.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  // Read after the padding and before the insert, so it is the offset of the first new byte.
  view.byteOffset = data.size();
  // Counts single components, not elements: nine floats make 36 bytes, while the accessor's count
  // is 3.
  view.byteLength = values.size() * sizeof(T);
  view.target = target;
  const auto* p = reinterpret_cast<const unsigned char*>(values.data());
  data.insert(data.end(), p, p + view.byteLength);
  m.bufferViews.push_back(view);
  tinygltf::Accessor a;
  a.bufferView = static_cast<int>(m.bufferViews.size()) - 1;
  a.type = type;
  a.componentType = componentType;
  a.count = count;
  a.normalized = normalized;
  // glTF requires minimum and maximum on position accessors. Normals are float VEC3 as well and
  // get them too, which does no harm. The range is deliberately wide; the sample's coordinates are
  // only 0 or 1.
  if (type == TINYGLTF_TYPE_VEC3 && componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
    a.minValues = {-10, -10, -10};
    a.maxValues = {10, 10, 10};
  }
  m.accessors.push_back(a);
  return static_cast<int>(m.accessors.size()) - 1;
}

// A small car-like file: "Car" with "Body" (two primitives: a painted triangle with colours
// and UVs, a glowing one) and an empty "carHead"; "Wheel" a root of its own.
tinygltf::Model SampleModel() {
  tinygltf::Model m;
  m.asset.version = "2.0";
  // AddAccessor writes into buffer 0, so it has to exist before the first call.
  m.buffers.resize(1);
  // glTF axes: +X is the model's left. A triangle facing +Z (counter-clockwise seen from +Z).
  const std::vector<float> pos = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const std::vector<float> nrm = {0, 0, 1, 0, 0, 1, 0, 0, 1};
  const std::vector<float> uv = {0, 0, 1, 0, 0, 1};
  // Red, green and blue corners, all opaque. The accessor is marked normalized, so a byte of 255
  // reads as 1.0.
  const std::vector<std::uint8_t> col = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
  const std::vector<std::uint16_t> idx = {0, 1, 2};
  tinygltf::Primitive p0;
  // The order of these calls fixes the accessor numbers: positions 0, normals 1, UVs 2, colours 3,
  // indices 4. The malformed-content test reaches for 0 and 4 by number.
  p0.attributes["POSITION"] =
      AddAccessor(m, pos, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, 3);
  p0.attributes["NORMAL"] =
      AddAccessor(m, nrm, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, 3);
  p0.attributes["TEXCOORD_0"] =
      AddAccessor(m, uv, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT, 3);
  p0.attributes["COLOR_0"] =
      AddAccessor(m, col, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 3, true);
  // Index data carries a different buffer target from the default that the vertex attributes use.
  p0.indices = AddAccessor(m, idx, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 3,
                           false, 34963);
  p0.material = 0;
  p0.mode = TINYGLTF_MODE_TRIANGLES;
  // The copy shares the first primitive's position, UV and index accessors. Dropping the colours
  // and normals makes the loader fill both in: the first test expects white, and normals that
  // agree with the winding.
  tinygltf::Primitive p1 = p0;
  p1.attributes.erase("COLOR_0");
  p1.attributes.erase("NORMAL");
  p1.material = 1;
  tinygltf::Mesh mesh;
  mesh.name = "BodyMesh";
  mesh.primitives = {p0, p1};
  m.meshes.push_back(mesh);

  // A 2 by 2 image with four different pixels, so that a flipped or mirrored image would show in
  // the first pixel.
  tinygltf::Image img;
  img.width = 2;
  img.height = 2;
  img.component = 4;
  img.bits = 8;
  img.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  img.mimeType = "image/png";
  img.name = "paint";
  // Top row red, white; bottom row black, blue.
  img.image = {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 255};
  m.images.push_back(img);
  tinygltf::Texture tex;
  tex.source = 0;
  m.textures.push_back(tex);

  tinygltf::Material paint;
  paint.name = "Paint";
  paint.pbrMetallicRoughness.baseColorFactor = {0.5, 0.25, 1.0, 1.0};
  paint.pbrMetallicRoughness.baseColorTexture.index = 0;
  // Roughness is the opposite of the glossiness the engine's material holds: 0.2 here is expected
  // back as 0.8.
  paint.pbrMetallicRoughness.roughnessFactor = 0.2;
  paint.pbrMetallicRoughness.metallicFactor = 0.0;
  tinygltf::Material lamp;
  lamp.name = "Lamp";
  lamp.emissiveFactor = {1.0, 0.2, 0.1};
  m.materials = {paint, lamp};

  tinygltf::Node car, body, head, wheel;
  car.name = "Car";
  // Children are positions in m.nodes as filled below: 1 is Body, 2 is carHead. Reordering that
  // list changes the tree.
  car.children = {1, 2};
  body.name = "Body";
  body.mesh = 0;
  body.translation = {1, 2, 3};
  head.name = "carHead";
  head.translation = {0.5, 0.6, 2.1};
  wheel.name = "Wheel";
  // The same mesh as Body, so that the test can check that both nodes share one loaded mesh.
  wheel.mesh = 0;
  wheel.translation = {0.8, 0.3, 1.3};
  m.nodes = {car, body, head, wheel};
  tinygltf::Scene scene;
  // Car and Wheel are the roots. Body and carHead are reached only through Car.
  scene.nodes = {0, 3};
  m.scenes.push_back(scene);
  m.defaultScene = 0;
  return m;
}

// Gives each test a folder holding the shaders and models/Sample.glb, with a RenderAssets rooted
// there. GoogleTest makes a new fixture object per test, so no loaded model carries over from one
// test to the next.
struct ModelFixture : ::testing::Test {
  fs::path dir = ShippedAssets::FreshFolder("ns-model");
  std::unique_ptr<engine::RenderAssets> assets;

  void SetUp() override {
    ShippedAssets::Copy(dir, {"shaders"});
    fs::create_directories(dir / "models");
    tinygltf::TinyGLTF writer;
    auto model = SampleModel();
    // Images and buffers are embedded and the output is binary, so the model is one self-contained
    // file. A failed write ends SetUp before assets is created.
    ASSERT_TRUE(writer.WriteGltfSceneToFile(&model, (dir / "models/Sample.glb").string(), true,
                                            true, false, true));
    assets = std::make_unique<engine::RenderAssets>(dir.string());
  }
  void TearDown() override { fs::remove_all(dir); }
  // Writes the bytes unchanged under models/. The stream is a temporary, so the file is closed
  // when the statement ends and can be loaded straight away.
  void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / "models" / (name + ".glb"), std::ios::binary) << bytes;
  }
};

TEST_F(ModelFixture, ReadsTheNodeTreeMeshesAndMaterialsInTheGamesAxes) {
  std::string error;
  auto model = assets->LoadModel("Sample", &error);
  ASSERT_TRUE(model);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_FALSE(model->standIn());
  ASSERT_EQ(model->nodes().size(), 4u);
  ASSERT_EQ(model->roots().size(), 2u);
  // Find gives an index into nodes(). Those used as subscripts are checked for being non-negative
  // first, since the cast to size_t would turn a negative one into a huge index.
  const int car = model->Find("Car"), body = model->Find("Body"), head = model->Find("carHead");
  ASSERT_GE(body, 0);
  ASSERT_GE(head, 0);
  const auto& b = model->nodes()[static_cast<std::size_t>(body)];
  EXPECT_EQ(b.parent, car);
  EXPECT_EQ(b.position, glm::vec3(-1, 2, 3)) << "glTF's +X (the model's left) is the game's -X";
  EXPECT_EQ(model->nodes()[static_cast<std::size_t>(head)].mesh, nullptr) << "markers stay empty";

  // One mesh, two sub-meshes, shared by the nodes that use it.
  ASSERT_TRUE(b.mesh);
  // Compares pointers, not contents: two equal but separate meshes would fail.
  EXPECT_EQ(model->nodes()[static_cast<std::size_t>(model->Find("Wheel"))].mesh, b.mesh);
  const auto& d = b.mesh->data();
  // Each primitive becomes one sub-mesh, and the node's materials follow the same order.
  ASSERT_EQ(d.subMeshCount(), 2);
  ASSERT_EQ(b.materials.size(), 2u);
  // Vertex 1 is (1, 0, 0) in the file, so its x changes sign like the node positions.
  EXPECT_EQ(d.positions[1], glm::vec3(-1, 0, 0));
  // Front faces keep facing their normals after the mirror.
  for (int s = 0; s < 2; ++s) {
    // Mirroring one axis reverses the winding. With the file's order 0, 1, 2 the edges would be
    // (-1, 0, 0) and (0, 1, 0), whose cross product is (0, 0, -1), against the normal (0, 0, 1).
    // The loader has to reorder the indices as well as negate x.
    const auto range = d.subMesh(s);
    const auto& i = d.indices;
    const glm::vec3 f =
        glm::cross(d.positions[i[range.indexStart + 1]] - d.positions[i[range.indexStart]],
                   d.positions[i[range.indexStart + 2]] - d.positions[i[range.indexStart]]);
    // The second sub-mesh has no normals in the file, so this also checks the ones the loader
    // supplied.
    EXPECT_GT(glm::dot(f, d.normals[i[range.indexStart]]), 0.f) << "sub-mesh " << s;
  }
  EXPECT_EQ(d.normals[0], glm::vec3(0, 0, 1));
  EXPECT_EQ(d.uvs[1], glm::vec2(1, 0));
  EXPECT_EQ(d.colors[0], glm::vec4(1, 0, 0, 1));
  // Vertex 3 is the first one of the second primitive: vertices are appended per primitive, even
  // where two primitives share an accessor.
  EXPECT_EQ(d.colors[3], glm::vec4(1)) << "a primitive without colours is white";

  const auto& paint = *b.materials[0];
  EXPECT_EQ(paint.GetColor("_DiffuseColor"), glm::vec4(0.5f, 0.25f, 1.f, 1.f));
  EXPECT_NEAR(paint.GetFloat("_Glossiness"), 0.8f, 1e-6);
  auto tex = paint.GetTexture("_MainTexture");
  ASSERT_TRUE(tex);
  ASSERT_EQ(tex->width(), 2);
  // Four bytes a pixel, so px[0] and px[1] are the red and green of the first one. Were the rows
  // flipped, the black pixel would come first and px[0] would be 0.
  auto px = tex->pixels();
  EXPECT_EQ(px[0], 255);  // the image's top-left red pixel is at t = 0 (glTF v = 0)
  EXPECT_EQ(px[1], 0);
  const auto& lamp = *b.materials[1];
  // The file gives three emissive factors; the alpha of 1 is added on loading.
  EXPECT_EQ(lamp.GetColor("_EmissionColor"), glm::vec4(1.f, 0.2f, 0.1f, 1.f));
  EXPECT_GE(lamp.GetFloat("_Glow"), 1.f) << "emission reads as a light";

  EXPECT_EQ(assets->LoadModel("Sample"), model) << "loaded once";
}

// Whatever goes wrong, LoadModel must return a usable model with one visible node, and an error
// that contains the requested name, so callers need no null check for these cases.
TEST_F(ModelFixture, MissingOrBrokenFilesGiveAStandInAndNameTheFile) {
  std::string valid;
  {
    std::ifstream f(dir / "models/Sample.glb", std::ios::binary);
    valid.assign(std::istreambuf_iterator<char>(f), {});
  }
  WriteBytes("Garbage", "this is not a model");
  // The first half of a real file: its beginning is genuine, so looking at the opening bytes alone
  // would not reveal the damage.
  WriteBytes("Truncated", valid.substr(0, valid.size() / 2));
  WriteBytes("Empty", "");
  // The last case is a name that would climb out of the models folder; it is refused with its own
  // message and not reported as merely missing.
  struct Case {
    const char* name;
    const char* says;
  } cases[] = {{"Nowhere", "no such model file"},
               {"Garbage", ""},
               {"Truncated", ""},
               {"Empty", ""},
               {"../escape", "leave the folder"}};
  for (const auto& c : cases) {
    std::string error;
    auto model = assets->LoadModel(c.name, &error);
    ASSERT_TRUE(model) << c.name;
    EXPECT_TRUE(model->standIn()) << c.name;
    ASSERT_EQ(model->nodes().size(), 1u);
    EXPECT_TRUE(model->nodes()[0].mesh) << "the stand-in is visible";
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// These files are well-formed containers whose contents contradict themselves, so the faults must
// be found by checking counts and indices.
TEST_F(ModelFixture, MalformedContentsAreRefusedWithoutACrash) {
  // The function pointer works because no lambda captures anything. Overrun claims 1000 positions
  // in a view that holds 3, Cycle makes node 0 its own child, and NoMesh asks for mesh 7 where
  // only mesh 0 exists.
  struct Case {
    const char* name;
    void (*spoil)(tinygltf::Model&);
  } cases[] = {
      {"Overrun", [](tinygltf::Model& m) { m.accessors[0].count = 1000; }},
      {"Cycle", [](tinygltf::Model& m) { m.nodes[0].children.push_back(0); }},
      {"NoMesh", [](tinygltf::Model& m) { m.nodes[1].mesh = 7; }},
      {"BadIndex",
       [](tinygltf::Model& m) {
         // The index buffer names a vertex that does not exist.
         auto& view = m.bufferViews[static_cast<std::size_t>(m.accessors[4].bufferView)];
         // Accessor 4 is the index list. Only its first entry is overwritten, so 0, 1, 2 becomes
         // 999, 1, 2 for three vertices.
         std::uint16_t big = 999;
         std::memcpy(m.buffers[0].data.data() + view.byteOffset, &big, 2);
       }},
      {"NoPositions",
       [](tinygltf::Model& m) { m.meshes[0].primitives[0].attributes.erase("POSITION"); }},
  };
  for (const auto& c : cases) {
    // A new copy for each case, so one case's damage does not reach the next.
    auto m = SampleModel();
    c.spoil(m);
    tinygltf::TinyGLTF writer;
    ASSERT_TRUE(writer.WriteGltfSceneToFile(
        &m, (dir / "models" / (std::string(c.name) + ".glb")).string(), true, true, false, true));
    std::string error;
    auto model = assets->LoadModel(c.name, &error);
    ASSERT_TRUE(model) << c.name;
    EXPECT_TRUE(model->standIn()) << c.name;
    EXPECT_NE(error.find("models/" + std::string(c.name) + ".glb"), std::string::npos) << error;
  }
}

// Adds a World that can create the three component types these documents use or produce. The world
// gets a plain pointer while the fixture keeps ownership; base members are destroyed after derived
// ones, so assets outlives world.
struct InstanceFixture : ModelFixture {
  engine::World world;
  void SetUp() override {
    // Must come first: it creates assets, and the pointer handed to the world below would be null
    // without it.
    ModelFixture::SetUp();
    world.Provide<engine::RenderAssets>(assets.get());
    world.registry().Register<engine::MeshFilter>("MeshFilter");
    world.registry().Register<engine::MeshRenderer>("MeshRenderer");
    world.registry().Register<engine::ModelInstance>("ModelInstance");
  }
  // Builds the document as if it came from templates/Test.json; the tests look for that label in
  // the load errors.
  engine::SceneObject* Place(const json& doc) {
    return world.InstantiateDocument(doc, "templates/Test.json");
  }
};

TEST_F(InstanceFixture, PlacesNodesAsNamedObjectsWithMaterialOverrides) {
  // Two instances of one file: the outer one takes everything but Wheel and overrides one of
  // Body's two materials, the inner one takes only Wheel.
  const json doc = json::parse(R"({
    "name": "Racer",
    "components": [{"type": "ModelInstance", "model": "Sample", "skip": ["Wheel"],
                    "materials": {"Body": [{"shader": "Standard",
                                            "properties": {"_EmissionColor": [0, 0, 1, 1]}}]}}],
    "children": [{"name": "WheelFL", "children": [{"name": "Model", "components": [
        {"type": "ModelInstance", "model": "Sample", "node": "Wheel"}]}]}]
  })");
  engine::SceneObject* car = Place(doc);
  ASSERT_TRUE(car);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(world.loadErrors().empty()) << world.loadErrors().front();
  engine::SceneObject* body = car->FindPath("Car/Body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->transform().localPosition(), glm::vec3(-1, 2, 3));
  auto* renderer = body->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(renderer);
  ASSERT_EQ(renderer->materialCount(), 2);
  // The override list has one entry and so replaces only material 0.
  EXPECT_EQ(renderer->sharedMaterial(0)->GetColor("_EmissionColor"), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(renderer->sharedMaterial(1)->name(), "Sample.glb/Lamp") << "the rest keep the file's";
  EXPECT_TRUE(car->FindDescendant("carHead"));
  EXPECT_EQ(car->FindChild("Wheel"), nullptr) << "skipped";
  engine::SceneObject* wheel = car->FindPath("WheelFL/Model/Wheel");
  ASSERT_TRUE(wheel) << "a single node goes under the object that asks for it";
  // Wheel sits at (0.8, 0.3, 1.3) in the file. That offset is dropped when the node is asked for
  // by name, so the parent object decides where it goes.
  EXPECT_EQ(wheel->transform().localPosition(), glm::vec3(0.f)) << "at that object's origin";
  EXPECT_TRUE(wheel->GetComponent<engine::MeshFilter>()->sharedMesh());
}

TEST_F(InstanceFixture, MissingNodesAndFilesAreNamedAndShownAsStandIns) {
  // standIn is the name of the child expected in place of the model: the requested node, or the
  // model's name when no node was given. It is null for the material case, where the model itself
  // loads and only the override fails.
  struct Case {
    json component;
    const char* standIn;
    std::vector<const char*> says;
  } cases[] = {
      {{{"type", "ModelInstance"}, {"model", "Sample"}, {"node", "Spoiler"}},
       "Spoiler",
       {"models/Sample.glb", "Spoiler"}},
      {{{"type", "ModelInstance"}, {"model", "Gone"}, {"node", "WheelFL"}},
       "WheelFL",
       {"models/Gone.glb"}},
      {{{"type", "ModelInstance"}, {"model", "Gone"}}, "Gone", {"models/Gone.glb"}},
      {{{"type", "ModelInstance"}, {"model", "Sample"}, {"materials", {{"Roof", "Nope"}}}},
       nullptr,
       {"Roof", "Nope"}},
  };
  for (const auto& c : cases) {
    // The world is shared by all cases and keeps its errors, so an earlier case could otherwise
    // satisfy a later check.
    world.ClearLoadErrors();
    engine::SceneObject* o = Place({{"name", "Thing"}, {"components", {c.component}}});
    ASSERT_TRUE(o) << c.component.dump();
    ASSERT_FALSE(world.loadErrors().empty()) << c.component.dump();
    std::string all;
    for (const auto& e : world.loadErrors()) all += e + "\n";
    EXPECT_NE(all.find("templates/Test.json"), std::string::npos) << all;
    for (const char* s : c.says) EXPECT_NE(all.find(s), std::string::npos) << all;
    if (c.standIn) {
      engine::SceneObject* stand = o->FindChild(c.standIn);
      ASSERT_TRUE(stand) << all;
      auto* r = stand->GetComponent<engine::MeshRenderer>();
      ASSERT_TRUE(r);
      EXPECT_EQ(r->sharedMaterial(0)->GetColor("_DiffuseColor"), glm::vec4(1, 0, 1, 1));
    }
  }
}

}  // namespace

namespace {

// Reports are expected to give the file, the path of the object, the component and the setting, so
// that a fault can be found without running the game.
TEST_F(ModelFixture, TheDataCheckLoadsEveryModelATemplateNames) {
  fs::create_directories(dir / "templates");
  // The node exists, but a plain string as override is looked up as a material, and none is called
  // Standard. The shader of that name is reached only through an object with a shader entry, as in
  // the earlier test.
  std::ofstream(dir / "templates/Good.json") << R"({"name": "Good", "children": [{"name": "W",
      "components": [{"type": "ModelInstance", "model": "Sample", "node": "Wheel",
                      "materials": {"Wheel": "Standard"}}]}]})";
  // Two faults in one object: the check must go on after the first.
  std::ofstream(dir / "templates/Bad.json") << R"({"name": "Bad", "children": [{"name": "W",
      "components": [{"type": "ModelInstance", "model": "Sample", "node": "Spoiler"},
                     {"type": "ModelInstance", "model": "Lost"}]}]})";
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes/Room.json") << R"({"objects": [{"name": "Stand",
      "components": [{"type": "ModelInstance", "model": "Sample", "node": "Turntable"}]}]})";
  auto errors = engine::ModelCheck::Templates(*assets);
  std::string all;
  for (const auto& e : errors) all += e + "\n";
  // The exact count also shows that correct references, such as the Wheel node in Good, add no
  // report.
  ASSERT_EQ(errors.size(), 4u) << all;  // Good's missing material, Bad's two faults, Room's
  EXPECT_NE(all.find("scenes/Room.json: Stand: ModelInstance: node: models/Sample.glb has no node "
                     "'Turntable'"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("templates/Good.json: Good/W: ModelInstance: materials.Wheel: no material"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("templates/Bad.json: Bad/W: ModelInstance: node: models/Sample.glb has no "
                     "node 'Spoiler'"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("models/Lost.glb: no such model file"), std::string::npos) << all;
}

}  // namespace
