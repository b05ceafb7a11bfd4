// An animator state's look on widgets: key frames interpolate, later keys hold what they leave
// out, looping states wrap at their clip length and the others hold their end.
#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/PoseTracks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace keel {
namespace {

class PoseTracksTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root_ = GetScene().Instantiate(Json::parse(R"({"name": "Chest", "components": [
      {"type": "Animator", "states": {"idle": 1.0, "open": 0.5}, "default": "idle"},
      {"type": "PoseTracks", "states": {
        "idle": {"loop": true, "tracks": {
          "Glow": [{"t": 0, "alpha": 0}, {"t": 0.5, "alpha": 1}, {"t": 1, "alpha": 0}]}},
        "open": {"tracks": {
          "Lid": [{"t": 0, "pos": [0, 10], "scale": [1, 1]}, {"t": 0.25, "pos": [0, 30]},
                  {"t": 0.5, "pos": [0, 50], "scale": [1, 0.5]}],
          "Glow": [{"t": 0, "alpha": 1}]}}}}],
      "children": [
        {"name": "Lid", "position": [5, 10, 2], "components": [{"type": "Image"}]},
        {"name": "Glow", "components": [{"type": "Image"}, {"type": "CanvasGroup"}]}]})"),
                                   nullptr, false);
    animator_ = root_->GetComponent<Animator>();
    lid_ = root_->Find("Lid");
    glow_ = root_->Find("Glow")->GetComponent<CanvasGroup>();
  }
  GameObject* root_ = nullptr;
  Animator* animator_ = nullptr;
  GameObject* lid_ = nullptr;
  CanvasGroup* glow_ = nullptr;
};

TEST_F(PoseTracksTest, KeysInterpolateAndHold) {
  animator_->Play("open");
  Frames(6, 0.025);  // 0.15 s: between the first two keys
  EXPECT_NEAR(lid_->GetTransform().LocalPosition().y, 22, 1e-3);
  EXPECT_EQ(lid_->GetTransform().LocalPosition().z, 2) << "depth is not a channel";
  EXPECT_NEAR(lid_->GetTransform().LocalScale().y, 1, 1e-6) << "the middle key held the scale";
  Frames(20, 0.025);  // past the end
  EXPECT_NEAR(lid_->GetTransform().LocalPosition().y, 50, 1e-4);
  EXPECT_NEAR(lid_->GetTransform().LocalScale().y, 0.5, 1e-6);
  EXPECT_EQ(glow_->alpha, 1) << "alpha goes to the group when there is one";
}

TEST_F(PoseTracksTest, LoopingStatesWrapAtTheirClip) {
  Frames(5, 0.05);  // 0.25 s of idle
  EXPECT_NEAR(glow_->alpha, 0.5, 1e-4);
  Frames(20, 0.05);  // 1.25 s: the second loop
  EXPECT_NEAR(glow_->alpha, 0.5, 1e-4);
  PoseTracks* poses = root_->GetComponent<PoseTracks>();
  EXPECT_TRUE(poses->HasPose("open"));
  EXPECT_FALSE(poses->HasPose("close"));
}

}  // namespace
}  // namespace keel
