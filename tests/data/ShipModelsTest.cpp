// The ship models as the engine loads them: every ship type's template is one object tree the
// prefab loader accepts, and its child 0 holds each part row's object (hidden, in row order)
// and the two effects with their effect on child 0.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "engine/Assets.h"
#include "engine/Effect.h"
#include "engine/Mesh.h"
#include "engine/Prefab.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class ShipModels : public testing::GameFixture {};

bool Draws(const keel::GameObject* object) {
  if (object->GetComponent<keel::Mesh>()) return true;
  for (std::size_t i = 0; i < object->ChildCount(); ++i)
    if (Draws(object->GetChild(i))) return true;
  return false;
}

TEST_F(ShipModels, EveryShipTypeLoadsWithItsPartsAndEffects) {
  Launch();
  DataManager* data = GameEntry::Data();
  ASSERT_EQ(data->GetAllShipInfoData().size(), 17u);
  for (const ShipInfoData& ship : data->GetAllShipInfoData()) {
    SCOPED_TRACE(ship.ID);
    const keel::Json* tree = keel::Prefab::Load(Engine().GetAssets(), ship.ID);
    ASSERT_NE(tree, nullptr);
    keel::GameObject* model = keel::Prefab::Instantiate(Engine().GetScene(), *tree);
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->ChildCount(), 0u);
    keel::GameObject* parts = model->GetChild(0);
    std::vector<ShipBuildData*> rows = data->GetShipBuildDataListT(ship.ID);
    ASSERT_FALSE(rows.empty());
    ASSERT_GE(parts->ChildCount(), rows.size() + 2);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      keel::GameObject* part = parts->GetChild(k);
      EXPECT_EQ(part->Name(), rows[k]->Name) << "part " << k;
      EXPECT_FALSE(part->ActiveSelf()) << rows[k]->Name << " starts hidden";
      EXPECT_TRUE(Draws(part)) << rows[k]->Name << " has nothing to draw";
    }
    for (const char* fx : {"TX_Pr_Building", "TX_Pr_Smoke1"}) {
      keel::GameObject* holder = parts->Find(fx);
      ASSERT_NE(holder, nullptr) << fx;
      ASSERT_GT(holder->ChildCount(), 0u) << fx;
      EXPECT_NE(holder->GetChild(0)->GetComponent<keel::Effect>(), nullptr) << fx;
    }
  }
  EXPECT_FALSE(keel::Log::Contains(keel::LogLevel::Error, "prefab"));
}

}  // namespace
}  // namespace Oxbeam
