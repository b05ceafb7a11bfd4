// Pools by name: made on first use, last returned first taken, "(Clone)" gone and scale reset
// on every take, and the error for a pool that was never made.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "core/PoolObj.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Takes icons from a named pool, returns them, and checks identity, parent, scale and the pool's
// counts. A pool works as a stack: returned objects wait inactive under its holder, and a take
// reuses the latest one before anything new is made. The game is launched in SetUp because the
// pool manager is one of its services.
class Pools : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
  }
  PoolManager& Pool() { return *GameEntry::Pool(); }
  static constexpr const char* kIcon = "TX_AddMoney";
};

TEST_F(Pools, LastReturnedIsFirstTakenAndEveryTakeLooksNew) {
  keel::GameObject* parent = Engine().GetScene().CreateObject("parent");
  PoolObj* a = Pool().CreateObj<PoolObj>(kIcon, parent);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Pool().MadeCount(kIcon), 1u);
  EXPECT_EQ(a->GetGameObject()->Name(), kIcon) << "the instance's (Clone) is taken off";
  EXPECT_EQ(a->GetGameObject()->Parent(), parent);
  EXPECT_EQ(a->PoolName, kIcon);
  PoolObj* b = Pool().CreateObj<PoolObj>(kIcon, parent);
  EXPECT_NE(a, b);
  // A zero scale stands for what an animation may leave behind; the next take must bring it back
  // to 1.
  a->GetGameObject()->GetTransform().SetLocalScale({0, 0, 0});
  a->RecycleSelf();
  // Returned after a, so b lies on top and is handed out first, then a.
  b->RecycleSelf();
  EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a->GetGameObject()->Parent(), Pool().Holder(kIcon)) << "idle under the holder";
  EXPECT_EQ(Pool().IdleCount(kIcon), 2u);
  EXPECT_EQ(Pool().CreateObj<PoolObj>(kIcon, parent), b);
  PoolObj* again = Pool().CreateObj<PoolObj>(kIcon, parent);
  EXPECT_EQ(again, a);
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a->GetGameObject()->GetTransform().LocalScale(), (keel::Vec3{1, 1, 1}));
  EXPECT_EQ(Pool().MadeCount(kIcon), 2u) << "nothing new was made";
}

TEST_F(Pools, ReturningToAPoolNeverMadeIsAnErrorAndLeavesTheObject) {
  PoolObj* a = Pool().CreateObj<PoolObj>(kIcon);
  ASSERT_NE(a, nullptr);
  // The object came from another pool; the name passed here decides, and the refused object stays
  // active and out of both.
  Pool().Recycle("没有这个池", a);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "不存在对象池:没有这个池"));
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Pool().IdleCount(kIcon), 0u);
}

TEST_F(Pools, AMissingTemplateIsReportedOnceAndHandsOutNothing) {
  // Three tries yield three nulls but a single log entry.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Pool().CreateObj<PoolObj>("没有模板"), nullptr);
  EXPECT_EQ(keel::Log::Count(keel::LogLevel::Error, "asset not found: Prefabs/没有模板.json"), 1u);
}

}  // namespace
}  // namespace Oxbeam
