// The shipyard scene against the numbers the code works with: the cranes' trolley and hook
// places, the machines' clip lengths the lines time their work by, the camera's pan bounds and the
// vault's camera point. The scene is read as it is shipped, before any component moves a thing.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/CameraManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "factory/BuildingManage.h"
#include "factory/IronLine.h"
#include "factory/IronTransport.h"
#include "factory/SiteNames.h"
#include "factory/WoodLine.h"
#include "factory/WoodTransport.h"

namespace Oxbeam {
namespace {

// Checks constants in the game code against the shipped scene file, so that an edit to either side
// that breaks their agreement fails here. The file is parsed once for the suite and read in two
// ways: component fields come straight from the JSON, while positions come from an object tree
// that each test loads into its own engine with the components removed. The tests look up an
// object or component by name, assert that it was found, then compare its values with the code's
// constants.
constexpr float kTolerance = 1e-3f;

// The scene's object tree without its components, built in a bare engine: its transforms give
// world places, while the components' fields are read from the file itself.
class ShippedScene : public ::testing::Test {
 protected:
  // Runs once before the first test. The parsed scene is shared by the whole suite, so tests must
  // only read it; pointers returned by the component lookups point into it and stay valid until
  // the suite is torn down.
  static void SetUpTestSuite() {
    std::ifstream in(std::string(OXBEAM_DEFAULT_ASSETS) + "/Scenes/Main.json");
    ASSERT_TRUE(in) << "no scene file";
    scene_ = new keel::Json(keel::Json::parse(in));
  }
  static void TearDownTestSuite() {
    delete scene_;
    scene_ = nullptr;
  }
  void SetUp() override {
    engine_ = std::make_unique<keel::Engine>(keel::EngineOptions{OXBEAM_DEFAULT_ASSETS, {}, 1});
    // Strip a copy: the component lookups still need the components in the shared scene.
    keel::Json bare = *scene_;
    for (keel::Json& root : bare["roots"]) StripComponents(root);
    ASSERT_TRUE(engine_->GetScene().Load(bare, "Main.json"));
  }

  // Recurses through the children, so no object at any depth keeps a component that could run and
  // move something.
  static void StripComponents(keel::Json& object) {
    object.erase("components");
    if (object.contains("children"))
      for (keel::Json& child : object["children"]) StripComponents(child);
  }
  // The first component of that type on a root object, as the file gives it.
  static const keel::Json* Component(const std::string& root, const std::string& type) {
    for (const keel::Json& r : (*scene_)["roots"])
      if (r.value("name", "") == root && r.contains("components"))
        for (const keel::Json& c : r["components"])
          if (c.value("type", "") == type) return &c;
    return nullptr;
  }
  // The fields of a component anywhere under a root object, found by the object's path.
  static const keel::Json* ComponentAt(const std::string& root, const std::string& path,
                                       const std::string& type) {
    // With repeated names the last match wins, here for roots and below for children, as neither
    // loop stops at a match.
    const keel::Json* at = nullptr;
    for (const keel::Json& r : (*scene_)["roots"])
      if (r.value("name", "") == root) at = &r;
    std::size_t from = 0;
    // Goes down one level per path segment. For "A/B" the first pass takes "A" and sets from to 2,
    // the second finds no slash, takes "B" and stops. A missing child makes at null, which ends
    // the walk. An empty path does not mean the root: it looks for a child without a name.
    while (at && from <= path.size()) {
      std::size_t slash = path.find('/', from);
      std::string name = path.substr(from, slash == std::string::npos ? slash : slash - from);
      const keel::Json* next = nullptr;
      if (at->contains("children"))
        for (const keel::Json& child : (*at)["children"])
          if (child.value("name", "") == name) next = &child;
      at = next;
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
    if (!at || !at->contains("components")) return nullptr;
    for (const keel::Json& c : (*at)["components"])
      if (c.value("type", "") == type) return &c;
    return nullptr;
  }
  // An empty path gives the root object itself, unlike in ComponentAt. A missing root gives null,
  // so callers assert before use.
  keel::GameObject* Object(const std::string& root, const std::string& path = "") {
    keel::GameObject* r = engine_->GetScene().Find(root);
    return r && !path.empty() ? r->Find(path) : r;
  }

  static void ExpectNear(keel::Vec3 got, keel::Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, kTolerance) << what;
    EXPECT_NEAR(got.y, want.y, kTolerance) << what;
    EXPECT_NEAR(got.z, want.z, kTolerance) << what;
  }

  static keel::Json* scene_;
  std::unique_ptr<keel::Engine> engine_;
};
keel::Json* ShippedScene::scene_ = nullptr;

TEST_F(ShippedScene, EachCraneStartsWhereItsTraitsPutTheTrolleyAndTheHook) {
  // The traits are held by pointer, so the loop reads the game's own tables, paired with the
  // component type that names the trolley and hook objects.
  for (const auto& [traits, type] :
       {std::pair{&kWoodCrane, "WoodTransport"}, std::pair{&kIronCrane, "IronTransport"}}) {
    SCOPED_TRACE(traits->siteID);
    const keel::Json* crane = Component(traits->siteID, type);
    ASSERT_NE(crane, nullptr);
    // The component's "obj" and "Crane" fields hold paths below the crane's root. A missing field
    // falls back to the root object, so it shows up as a wrong place, not as null.
    keel::GameObject* trolley = Object(traits->siteID, crane->value("obj", ""));
    keel::GameObject* hook = Object(traits->siteID, crane->value("Crane", ""));
    ASSERT_NE(trolley, nullptr);
    ASSERT_NE(hook, nullptr);
    keel::Transform& t = trolley->GetTransform();
    // The traits say which space the trolley's start is given in; the hook's rest is always
    // compared in local space.
    ExpectNear(traits->trolleyInWorld ? t.Position() : t.LocalPosition(), traits->trolleyStart,
               "trolley");
    // Compares two entries of the traits with each other, not with the scene.
    EXPECT_NEAR(traits->trolleyStart.x, traits->trolleyHomeX, kTolerance) << "trolley home";
    ExpectNear(hook->GetTransform().LocalPosition(), traits->hookRest, "hook at rest");
    EXPECT_LT(traits->hookDown, traits->hookUp) << "the hook goes down to the ship";
  }
}

TEST_F(ShippedScene, MachinesLastAsLongAsTheLinesTimeTheirWork) {
  struct Clip {
    const char* site;
    const char* machine;
    const char* state;
    float seconds;
  };
  // Both lines of a kind share one constant, so the clip has to match at each of the two sites.
  const Clip clips[] = {
      {Sites::WoodLine1, "Saw", "Cut", WoodLine::kSawClip},
      {Sites::WoodLine2, "Saw", "Cut", WoodLine::kSawClip},
      {Sites::IronLine1, "SmeltIron", "Smelt", IronLine::kClip},
      {Sites::IronLine2, "SmeltIron", "Smelt", IronLine::kClip},
      {Sites::IronLine1, "PressIron", "Press", static_cast<float>(IronLine::kPressClip)},
      {Sites::IronLine2, "PressIron", "Press", static_cast<float>(IronLine::kPressClip)},
  };
  for (const Clip& clip : clips) {
    SCOPED_TRACE(std::string(clip.site) + "/" + clip.machine + " " + clip.state);
    const keel::Json* animator = ComponentAt(clip.site, clip.machine, "Animator");
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->contains("states"));
    // The animator's states map a state's name to its length in seconds.
    const keel::Json& states = (*animator)["states"];
    ASSERT_TRUE(states.contains(clip.state));
    EXPECT_NEAR(states[clip.state].get<float>(), clip.seconds, kTolerance);
  }
}

TEST_F(ShippedScene, TheCameraPansWithinTheBoundsItIsResetTo) {
  // Only components on root objects are searched, not those on children.
  const keel::Json* touch = nullptr;
  for (const keel::Json& r : (*scene_)["roots"])
    if (r.contains("components"))
      for (const keel::Json& c : r["components"])
        if (c.value("type", "") == "TouchCamera") touch = &c;
  ASSERT_NE(touch, nullptr);
  ASSERT_TRUE(touch->contains("panMin") && touch->contains("panMax"));
  // Elements 0 and 1 of each array are x and y; no other element is compared.
  EXPECT_FLOAT_EQ((*touch)["panMin"][0].get<float>(), CameraManager::kPanMin.x);
  EXPECT_FLOAT_EQ((*touch)["panMin"][1].get<float>(), CameraManager::kPanMin.y);
  EXPECT_FLOAT_EQ((*touch)["panMax"][0].get<float>(), CameraManager::kPanMax.x);
  EXPECT_FLOAT_EQ((*touch)["panMax"][1].get<float>(), CameraManager::kPanMax.y);
}

TEST_F(ShippedScene, TheVaultsCameraPointIsWhereTheVaultTripTakesTheCamera) {
  keel::GameObject* point = Object(Sites::Vault, "CameraPos");
  ASSERT_NE(point, nullptr);
  // Camera points are kept as the child's local position, in world coordinates.
  ExpectNear(point->GetTransform().LocalPosition(), BuildingManage::kVaultCamera, "vault camera");
}

}  // namespace
}  // namespace Oxbeam
