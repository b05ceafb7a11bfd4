// The state the renderer reads: meshes from scene fields, animator states, effect bursts and
// billboards facing the camera.
#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/Billboard.h"
#include "engine/Camera.h"
#include "engine/Effect.h"
#include "engine/Mesh.h"

namespace keel {
namespace {

// Builds single objects, from inline scene JSON through Build or directly in the scene, and reads
// back the component state that drawing depends on. Mesh fields are checked straight after the
// build. Animator, effect and billboard tests first step the engine with Frames, whose default
// step is 0.02 s, so 50 frames make one second. Expected times follow from that step, the engine's
// time scale and the component's own speed.
class EngineVisualsTest : public testing::EngineFixture {
 protected:
  GameObject* Build(const char* json) {
    return GetScene().Instantiate(Json::parse(json), nullptr, false);
  }
};

TEST_F(EngineVisualsTest, MeshFieldsComeFromTheAsset) {
  struct Case {
    const char* shape;
    MeshShape expected;
    bool warns;
  } cases[] = {{"box", MeshShape::Box, false},
               {"cylinder", MeshShape::Cylinder, false},
               {"cone", MeshShape::Cone, false},
               {"sphere", MeshShape::Sphere, false},
               {"pyramid", MeshShape::Box, true}};
  for (const Case& c : cases) {
    // An earlier shape's warning would otherwise still be in the log and be counted against this
    // one.
    Log::Clear();
    // Size, colour and offset are the same for each shape, so the unknown "pyramid" must still
    // load them and lose nothing but its shape.
    std::string json = std::string(R"({"name":"M","components":[{"type":"Mesh","shape":")") +
                       c.shape + R"(","size":[2,3,4],"color":"#FF8000","offset":[0,1.5,0]}]})";
    Mesh* mesh = Build(json.c_str())->GetComponent<Mesh>();
    ASSERT_NE(mesh, nullptr) << c.shape;
    EXPECT_EQ(mesh->shape, c.expected) << c.shape;
    EXPECT_EQ(mesh->size, (Vec3{2, 3, 4}));
    EXPECT_EQ(mesh->offset, (Vec3{0, 1.5f, 0}));
    // The green byte is 0x80 = 128, which loads as 128 / 255, about 0.502.
    EXPECT_NEAR(mesh->color.g, 128 / 255.0f, 1e-4);
    EXPECT_EQ(
        Log::Contains(LogLevel::Warning, "Mesh on M: unknown shape \"pyramid\", drawn as a box"),
        c.warns)
        << c.shape;
  }
}

TEST_F(EngineVisualsTest, AnimatorPlaysStatesInScaledTime) {
  GameObject* go = Build(
      R"({"name":"Saw","components":[{"type":"Animator","states":{"Cut":1.466,"Back":0.5},"default":"Back"}]})");
  auto* anim = go->GetComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->CurrentState(), "Back");
  EXPECT_FLOAT_EQ(anim->ClipLength("Cut"), 1.466f);
  // An unknown state has length 0 rather than an error value, so callers must not divide by it
  // unchecked.
  EXPECT_EQ(anim->ClipLength("Missing"), 0);
  Frames(10);  // 0.2 s
  EXPECT_NEAR(anim->StateTime(), 0.2, 1e-6);
  ASSERT_TRUE(anim->Play("Cut"));
  EXPECT_EQ(anim->StateTime(), 0);
  engine_->SetTimeScale(2);
  anim->speed = 0.5f;
  // 50 frames x 0.02 s x time scale 2 x speed 0.5 = 1.0 s of state time, counted from the Play
  // above.
  Frames(50);  // 1 s of real time, 2 s scaled, played at half speed
  EXPECT_NEAR(anim->StateTime(), 1.0, 1e-6);
  EXPECT_NEAR(anim->NormalizedTime(), 1.0 / 1.466, 1e-5);
  // A refused request leaves the running state alone: "Cut" stays current and keeps its time of
  // 1.0.
  EXPECT_FALSE(anim->Play("Swing"));
  EXPECT_FALSE(anim->PlayOrContinue("Swing"));
  EXPECT_EQ(anim->CurrentState(), "Cut");
  EXPECT_EQ(Log::Count(LogLevel::Error, "Animator on Saw: no state \"Swing\""), 1u)
      << "a state machine asking every frame reports the missing state once";
  // Asking for the state that plays lets it carry on; Play starts it again.
  ASSERT_TRUE(anim->PlayOrContinue("Cut"));
  EXPECT_NEAR(anim->StateTime(), 1.0, 1e-6);
  ASSERT_TRUE(anim->Play("Cut"));
  EXPECT_EQ(anim->StateTime(), 0);
}

TEST_F(EngineVisualsTest, EffectBurstEndsAndHidingStopsIt) {
  GameObject* go = Build(R"({"name":"Fx","components":[{"type":"Effect","color":"#FFF176"}]})");
  auto* fx = go->GetComponent<Effect>();
  ASSERT_NE(fx, nullptr);
  EXPECT_FALSE(fx->IsPlaying());
  fx->Play();
  Frames(25);  // 0.5 s of a 1 s burst
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_NEAR(fx->PlayTime(), 0.5, 1e-6);
  // 55 frames in all are 1.1 s, just past the end of the burst.
  Frames(30);
  EXPECT_FALSE(fx->IsPlaying());
  fx->Play();
  // Loop is set after Play and still takes effect; 100 frames are 2 s, twice the burst's length.
  fx->loop = true;
  Frames(100);
  EXPECT_TRUE(fx->IsPlaying());
  // Hiding the object stops the effect at once, with no frame in between.
  go->SetActive(false);
  EXPECT_FALSE(fx->IsPlaying());
  // Two calls of Play were made; the rounds of the loop add nothing to the count.
  EXPECT_EQ(fx->Plays(), 2);
}

TEST_F(EngineVisualsTest, BillboardUnderATurnedParentFacesTheCamera) {
  GameObject* camObj = GetScene().CreateObject("Main Camera");
  camObj->GetTransform().SetLocalEulerAngles({60, 0, 0});
  camObj->AddComponent<Camera>()->isMain = true;
  GameObject* parent = GetScene().CreateObject("Site");
  // With the parent turned about two axes, copying the camera's rotation into the marker's local
  // rotation would face the wrong way.
  parent->GetTransform().SetLocalEulerAngles({-90, 30, 0});
  GameObject* marker = GetScene().CreateObject("uping", parent);
  marker->AddComponent<Billboard>();
  Frames(1);
  Vec3 f = marker->GetTransform().Forward(), cf = camObj->GetTransform().Forward();
  Vec3 u = marker->GetTransform().Up(), cu = camObj->GetTransform().Up();
  // Both directions have length 1, so a dot product of 1 means they coincide. Up is compared too
  // because a matching forward still leaves the marker free to roll.
  EXPECT_NEAR(Vec3::Dot(f, cf), 1, 1e-4);
  EXPECT_NEAR(Vec3::Dot(u, cu), 1, 1e-4);
}

}  // namespace
}  // namespace keel
