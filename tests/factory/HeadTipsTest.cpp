// The pop-up every payment of the running factory goes through, and the point registry.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/HeadTips.h"
#include "factory/PointManager.h"
#include "factory/PointNode.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Each test starts a fresh game and borrows the pop-up component of one sorting site; the scene
// owns it, so the pointer is good only while that game runs.
class PopUps : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    tips = Engine()
               .GetScene()
               .FindIncludingInactive("木材分拣")
               ->Find("Tip/HeadTips")
               ->GetComponent<HeadTips>();
    // A fatal failure in SetUp keeps the test body from running, and the bodies use tips
    // unchecked.
    ASSERT_NE(tips, nullptr);
  }
  HeadTips* tips = nullptr;
};

TEST_F(PopUps, PaysTheWholePartPlusOneAndRisesAndFadesInRealTime) {
  DataManager& data = *GameEntry::Data();
  struct Case {
    double value;
    double paid;
  };
  // The fraction is dropped before one is added: 37.8 gives 37 + 1 = 38, and 0 still pays 1.
  for (Case c : {Case{0.2, 1}, Case{1.0, 2}, Case{37.8, 38}, Case{0, 1}}) {
    double before = data.Money();
    tips->ShowPay(c.value);
    // No frame runs in between, so the money must be booked inside ShowPay itself, not when the
    // animation ends.
    EXPECT_EQ(data.Money(), before + c.paid) << c.value;
  }
  keel::GameObject* pop = tips->_txtMsg->GetGameObject()->Parent();
  EXPECT_TRUE(pop->ActiveSelf());
  // All four calls write to the same label, so it shows the last case, value 0.
  EXPECT_EQ(tips->_txtMsg->PlainText(), "+1");
  Engine().SetTimeScale(0);  // real time: the pop-up ends while the game stands still
  Run(0.5);
  float y = tips->_txtMsg->GetTransform().LocalPosition().y;
  EXPECT_GT(y, HeadTips::kPayFrom);
  EXPECT_LT(y, HeadTips::kPayTo);
  EXPECT_LT(pop->GetComponent<keel::CanvasGroup>()->alpha, 0.75f);
  // Brings the total to 1.1 s, past the end of the pop-up.
  Run(0.6);
  EXPECT_FALSE(pop->ActiveSelf());
  // Back at the start height, ready for the next payment.
  EXPECT_FLOAT_EQ(tips->_txtMsg->GetTransform().LocalPosition().y, HeadTips::kPayFrom);
}

TEST_F(PopUps, StoppedProgressBarHidesAndNeverCallsBack) {
  keel::GameObject* bar = tips->_imgProgress->GetGameObject()->Parent();
  int calls = 0;
  tips->ShowProgress(1, [&] { ++calls; });
  Run(0.5);
  EXPECT_TRUE(bar->ActiveSelf());
  EXPECT_NEAR(tips->_imgProgress->FillAmount(), 0.5f, 0.05f);
  tips->StopAnim();
  // Runs to 1.5 s, beyond the bar's original 1 s end, so a callback left pending would be counted.
  Run(1);
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_EQ(calls, 0);
  // Stopping must not disable the bar: a new run completes and calls back once.
  tips->ShowProgress(1, [&] { ++calls; });
  Run(1.1);
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_EQ(calls, 1);
}

TEST_F(PopUps, PointLookupsShareOneEntryAndReportAMissingPointOnce) {
  PointManager& points = *GameEntry::Point();
  PointNode* a = points.FindNode("木材采集点");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(points.FindNode("木材采集点"), a);
  // A second object of the same name, made later, is never chosen.
  keel::GameObject* twin =
      Engine().GetScene().CreateObject("木材采集点", a->GetGameObject()->Parent());
  // Without this component the twin would not be a rival candidate and the next check would prove
  // nothing.
  twin->AddComponent<PointNode>();
  EXPECT_EQ(points.FindNode("木材采集点"), a);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(points.FindNode("没有这个点"), nullptr);
  EXPECT_EQ(
      keel::Log::Count(keel::LogLevel::Error, "找不到名为:<color=red>没有这个点</color>的路径节点"),
      1u);
  EXPECT_EQ(points.CountIndexed("树"), 12);
}

}  // namespace
}  // namespace Oxbeam
