// Component life cycle: order of the hooks, activation, destruction inside a pass.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ComponentRegistry.h"

namespace keel {
namespace {

// Records the life cycle hooks as "tag.Hook" strings in one shared list, which the tests compare
// with the exact order expected. Recorder writes the entries, and Destroyer removes another object
// in the middle of an update pass. Because the list is global, the fixture empties it before each
// test, and some tests empty it again to leave out the setup's own calls. The later tests check
// the tree itself: object counts, building from JSON, reparenting and lookups by name.
std::vector<std::string> gCalls;

class Recorder : public Component {
 public:
  std::string tag = "r";
  // Objects built from JSON can name their recorder; without a "tag" field the present value
  // stays.
  void Load(const Json& fields) override { tag = JsonString(fields, "tag", tag); }
  void Awake() override { gCalls.push_back(tag + ".Awake"); }
  void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
  void Start() override { gCalls.push_back(tag + ".Start"); }
  void Update() override { gCalls.push_back(tag + ".Update"); }
  void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};
// Registration lets JSON create this component by its type name, which the asset tree test needs.
KEEL_REGISTER_COMPONENT(Recorder);

// Destroys another object from its Update, while the pass is running.
class Destroyer : public Component {
 public:
  // Cleared after use, so the destroyer strikes once and does not keep a pointer to an object that
  // is gone.
  GameObject* victim = nullptr;
  void Update() override {
    if (victim) GetScene().Destroy(victim);
    victim = nullptr;
  }
};

// Switches other objects (or its own) off and on from its Update, while the pass is running.
class Toggler : public Component {
 public:
  std::vector<std::pair<GameObject*, bool>> moves;
  void Update() override {
    for (auto [object, active] : moves) object->SetActive(active);
    moves.clear();
  }
};

class SceneLifecycle : public testing::EngineFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since it makes the engine that the tests use.
    EngineFixture::SetUp();
    gCalls.clear();
  }
};

TEST_F(SceneLifecycle, HooksRunInEngineOrder) {
  GameObject* go = GetScene().CreateObject("a");
  go->AddComponent<Recorder>();
  Frames(1);
  go->SetActive(false);
  go->SetActive(true);
  GetScene().Destroy(go);
  Frames(1);
  // Switching off and on repeats OnDisable and OnEnable but not Awake or Start. Destroying an
  // active object disables it before OnDestroy.
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable",
                                      "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneLifecycle, InactiveObjectWakesOnFirstActivation) {
  GameObject* parent = GetScene().CreateObject("p");
  // The child itself is never switched off; an inactive parent is enough to hold back its Awake.
  parent->SetActive(false);
  GameObject* child = GetScene().CreateObject("c", parent);
  child->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(gCalls.empty());
  parent->SetActive(true);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(SceneLifecycle, ObjectDestroyedEarlierInThePassIsNotUpdated) {
  // The killer is made before the victim so that its Update comes first in the pass.
  GameObject* killer = GetScene().CreateObject("killer");
  auto* destroyer = killer->AddComponent<Destroyer>();
  GameObject* victim = GetScene().CreateObject("victim");
  victim->AddComponent<Recorder>();
  // The victim gets through its Awake, Start and first Update here, so that only the destruction
  // is left to record.
  Frames(1);
  gCalls.clear();
  destroyer->victim = victim;
  Frames(2);
  // No "r.Update" may appear: the victim's turn in the running pass is dropped along with it.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(GetScene().Find("victim"), nullptr);
}

TEST_F(SceneLifecycle, ObjectCountTakesInactiveChildrenAndDropsDestroyedTrees) {
  GameObject* parent = GetScene().CreateObject("p");
  GameObject* child = GetScene().CreateObject("c", parent);
  GetScene().CreateObject("g", child)->SetActive(false);
  GetScene().CreateObject("other");
  // p, c, the inactive g, and other make 4. Destroying c takes g with it and leaves 2.
  EXPECT_EQ(GetScene().ObjectCount(), 4u);
  GetScene().Destroy(child);
  Frames(1);
  EXPECT_EQ(GetScene().ObjectCount(), 2u);
}

// Frames with nothing to start skip the start walk, and components without a step of their own
// leave that step's list: neither may cost a late-enabled component its start or change the
// order in which the others run.
TEST_F(SceneLifecycle, ALateEnableStillStartsAndStepsKeepTheirOrder) {
  auto add = [&](const std::string& tag) {
    auto* r = GetScene().CreateObject(tag)->AddComponent<Recorder>();
    r->tag = tag;
    return r;
  };
  add("a");
  GetScene().CreateObject("plain")->AddComponent<Component>();
  Recorder* late = add("late");
  // Switched off before the first frame, so its Start is still owed when it is enabled later.
  late->SetEnabled(false);
  add("c");
  Frames(3);
  gCalls.clear();
  late->SetEnabled(true);
  Frames(2);
  // Start comes before any Update of that frame, and the late component keeps its place between a
  // and c instead of going to the end.
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"late.OnEnable", "late.Start", "a.Update", "late.Update",
                                      "c.Update", "a.Update", "late.Update", "c.Update"}));
}

// The pass walks only what is enabled, so what a component switches on or off during it moves
// the walk's place: one switched on further on is updated in this pass, one before it is not
// updated twice, one switched off is skipped, and one switching itself off skips no one.
TEST_F(SceneLifecycle, SwitchingOthersOnAndOffDuringThePassSkipsAndRepeatsNoOne) {
  auto add = [&](const std::string& tag) {
    GameObject* object = GetScene().CreateObject(tag);
    object->AddComponent<Recorder>()->tag = tag;
    return object;
  };
  GameObject* a = add("a");
  GameObject* toggling = GetScene().CreateObject("toggler");
  auto* toggler = toggling->AddComponent<Toggler>();
  GameObject* c = add("c");
  GameObject* d = add("d");
  Frames(1);
  gCalls.clear();
  toggler->moves = {{a, false}, {a, true}, {d, false}, {d, true}, {c, false}};
  Frames(1);
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnEnable", "d.OnDisable",
                                      "d.OnEnable", "c.OnDisable", "d.Update"}));
  gCalls.clear();
  toggler->moves = {{c, true}, {toggling, false}};
  Frames(2);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update", "c.OnEnable", "c.Update", "d.Update",
                                              "a.Update", "c.Update", "d.Update"}));
}

TEST_F(SceneLifecycle, AssetTreeIsBuiltBeforeAnyComponentWakes) {
  Json tree = Json::parse(R"({"name": "root", "components": [{"type": "Recorder", "tag": "root"}],
    "children": [{"name": "kid", "position": [1, 2, 3], "components": [{"type": "Recorder", "tag": "kid"}]},
                 {"name": "off", "active": false, "components": [{"type": "Recorder", "tag": "off"}]},
                 {"name": "odd", "components": [{"type": "NoSuchComponent"}]}]})");
  GameObject* root = GetScene().Instantiate(tree, nullptr, true);
  EXPECT_EQ(root->Name(), "root(Clone)");
  // Parents wake before children, each with Awake directly followed by OnEnable. "off" stays
  // silent because it is inactive, and no Start appears because no frame has run.
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"root.Awake", "root.OnEnable", "kid.Awake", "kid.OnEnable"}));
  EXPECT_EQ(root->Find("kid")->GetTransform().Position(), (Vec3{1, 2, 3}));
  // An unknown component type costs a warning but does not stop the rest of the tree from being
  // built.
  EXPECT_TRUE(Log::Contains(LogLevel::Warning,
                            "unknown component type 'NoSuchComponent' (first seen on odd)"));
}

TEST_F(SceneLifecycle, ReparentingKeepsWorldPlacement) {
  GameObject* a = GetScene().CreateObject("a");
  a->GetTransform().SetLocalPosition({10, 0, 0});
  a->GetTransform().SetLocalEulerAngles({0, 90, 0});
  a->GetTransform().SetLocalScale({2, 2, 2});
  GameObject* b = GetScene().CreateObject("b");
  b->GetTransform().SetLocalPosition({10, 0, 4});
  // Passing true keeps the world placement, so the local values must undo a's move, turn and
  // scale: a local scale of 1 / 2 = 0.5 gives world scale 1 again.
  b->SetParent(a, true);
  Vec3 world = b->GetTransform().Position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.z, 4, 1e-4);
  EXPECT_NEAR(b->GetTransform().LocalScale().x, 0.5f, 1e-6);
  EXPECT_EQ(GetScene().Find("a/b"), b);
}

// Lookups by name go through the scene's index and still answer as a walk of the tree would:
// the first in tree order, active ones only (unless asked), renames and destroys followed.
TEST_F(SceneLifecycle, FindByNameFollowsTreeOrderActivationRenamesAndDestroys) {
  Scene& scene = GetScene();
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b");
  GameObject* late = scene.CreateObject("CameraPos", b);
  GameObject* early = scene.CreateObject("CameraPos", a);
  EXPECT_EQ(scene.Find("CameraPos"), early) << "a comes before b, whatever was made first";
  // Hiding a also hides its child, so the plain lookup moves on to the one under b.
  a->SetActive(false);
  EXPECT_EQ(scene.Find("CameraPos"), late);
  EXPECT_EQ(scene.FindIncludingInactive("CameraPos"), early);
  // Renamed while inactive: the index has to follow even though the plain lookup cannot see the
  // object at this point.
  early->SetName("Elsewhere");
  a->SetActive(true);
  EXPECT_EQ(scene.Find("CameraPos"), late);
  EXPECT_EQ(scene.Find("Elsewhere"), early);
  // Late now sits under early, and so inside a, which decides what the two destroys below take
  // with them.
  late->SetParent(early);
  EXPECT_EQ(scene.Find("CameraPos"), late);
  scene.Destroy(b);
  EXPECT_EQ(scene.Find("b"), nullptr);
  EXPECT_EQ(scene.Find("CameraPos"), late) << "moved out of b before b went";
  // Takes early and late along, so neither name may be found afterwards, even among inactive
  // objects.
  scene.Destroy(a);
  Frames(1);
  EXPECT_EQ(scene.FindIncludingInactive("CameraPos"), nullptr);
  EXPECT_EQ(scene.FindIncludingInactive("Elsewhere"), nullptr);
  EXPECT_EQ(scene.Find("b/CameraPos"), nullptr);
}

}  // namespace
}  // namespace keel
