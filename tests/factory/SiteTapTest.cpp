// Taps on sites through the real pointer, camera ray and tap boxes: what counts as a tap for a
// mouse and for a finger, the tap-area flag, an open panel, the camera move and the panel.
#include <gtest/gtest.h>

#include "core/CameraManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class SiteTaps : public testing::GameFixture {
 protected:
  // The site panels register themselves; these tests watch the taps with openers of their own
  // and give the panels theirs back afterwards.
  static constexpr SitePanel kPanels[] = {SitePanel::Build, SitePanel::Upgrade, SitePanel::Vault};
  void SetUp() override {
    for (SitePanel p : kPanels) {
      saved_.push_back(BuildingManage::PanelOpener(p));
      BuildingManage::SetPanelOpener(p, nullptr);
    }
    GameFixture::SetUp();
    Launch();
    PassLoading();
    for (const char* id : Sites::WoodChain)
      GameEntry::Data()->GetBuildingTData(id)->SetCurrentLv(1);
    GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
    Frames(1);
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i)
      BuildingManage::SetPanelOpener(kPanels[i], saved_[i]);
    GameFixture::TearDown();
  }
  std::vector<std::function<void()>> saved_;
  BuildingManage& Taps() { return *BuildingManage::Instance(); }
  keel::Camera& Cam() { return *keel::Camera::Main(Engine().GetScene()); }
  // The middle of the site's first tap box on the ground, on the screen.
  keel::Vec2 ScreenOf(const std::string& site) {
    keel::GameObject* o = Engine().GetScene().FindIncludingInactive(site);
    auto* box = o->GetComponent<keel::BoxCollider>();
    keel::Vec3 p =
        o->GetTransform().TransformPoint(box->center - keel::Vec3{0, box->size.y / 2, 0});
    keel::Vec3 s = Cam().WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  void Tap(keel::Vec2 at, keel::Vec2 moveBy = {},
           keel::PointerKind kind = keel::PointerKind::Mouse) {
    Engine().GetInput().SetPointer(at, true, kind);
    Frames(1);
    Engine().GetInput().SetPointer(at + moveBy, false, kind);
    Frames(1);
  }
  // Lets a camera move end and makes the next tap possible again.
  void Settle() {
    Run(1.5);
    Taps().isopen = false;
  }
};

TEST_F(SiteTaps, MouseHoldsStillFingersMayMoveALittle) {
  struct Case {
    keel::PointerKind kind;
    keel::Vec2 move;
    bool opens;
  };
  const Case cases[] = {
      {keel::PointerKind::Mouse, {0, 0}, true},     {keel::PointerKind::Mouse, {0.3f, 0.3f}, true},
      {keel::PointerKind::Mouse, {0.6f, 0}, false}, {keel::PointerKind::Touch, {6, 5}, true},
      {keel::PointerKind::Touch, {20, 0}, false},
  };
  for (const Case& c : cases) {
    std::size_t serial = keel::Log::LastSerial();
    Tap(ScreenOf(Sites::WoodLine1), c.move, c.kind);
    bool opened = false;
    for (const keel::LogLine& line : keel::Log::Since(serial))
      if (line.text == std::string("打开了") + Sites::WoodLine1) opened = true;
    EXPECT_EQ(opened, c.opens) << "moved " << c.move.x << ", " << c.move.y;
    EXPECT_EQ(Taps().hitname, Sites::WoodLine1);
    Settle();
  }
}

TEST_F(SiteTaps, TheCameraGoesToTheSiteAndItsPanelOpensOnArrival) {
  int upgrades = 0, builds = 0;
  BuildingManage::SetPanelOpener(SitePanel::Upgrade, [&] { ++upgrades; });
  BuildingManage::SetPanelOpener(SitePanel::Build, [&] { ++builds; });
  Tap(ScreenOf(Sites::WoodSort));
  EXPECT_TRUE(Taps().isopen);
  EXPECT_EQ(upgrades, 0) << "the panel waits for the camera";
  Run(1.5);
  keel::Vec3 want = Engine()
                        .GetScene()
                        .FindIncludingInactive(Sites::WoodSort)
                        ->Find("CameraPos")
                        ->GetTransform()
                        .LocalPosition();
  EXPECT_NEAR(keel::Vec3::Distance(Cam().GetTransform().Position(), want), 0, 1e-3);
  EXPECT_FLOAT_EQ(Cam().orthographicSize, BuildingManage::kSiteViewSize);
  EXPECT_EQ(upgrades, 1);
  // While that panel is open, taps open nothing.
  Tap(ScreenOf(Sites::WoodSort));
  Run(1.5);
  EXPECT_EQ(upgrades, 1);
  // An unbuilt site (with its tap area on) opens the construction panel.
  Taps().isopen = false;
  GameEntry::Data()->GetBuildingTData(Sites::WoodLine2)->SetCurrentLv(0);
  Frames(1);
  Tap(ScreenOf(Sites::WoodLine2));
  Run(1.5);
  EXPECT_EQ(builds, 1);
}

TEST_F(SiteTaps, WithoutItsPanelATapMovesTheCameraAndLetsTheNextTapThrough) {
  Tap(ScreenOf(Sites::WoodCollect));
  Run(1.5);
  EXPECT_TRUE(
      keel::Log::Contains(keel::LogLevel::Info,
                          std::string("no BuildingUpgradeUI panel yet for ") + Sites::WoodCollect));
  EXPECT_FALSE(Taps().isopen);
}

TEST_F(SiteTaps, BeforeTheTutorialEndsOnlyTheVaultOpens) {
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, false);
  // The second steel line's tap area follows the first line's level without the flag.
  GameEntry::Data()->GetBuildingTData(Sites::IronLine1)->SetCurrentLv(1);
  Frames(1);
  Tap(ScreenOf(Sites::IronLine2));
  EXPECT_EQ(Taps().hitname, Sites::IronLine2);
  EXPECT_FALSE(Taps().isopen);
  int vaults = 0;
  BuildingManage::SetPanelOpener(SitePanel::Vault, [&] { ++vaults; });
  Engine()
      .GetScene()
      .FindIncludingInactive(Sites::Vault)
      ->GetComponent<keel::BoxCollider>()
      ->SetEnabled(true);
  GameEntry::Camera()->Move2Pos(BuildingManage::kVaultCamera, 30, nullptr);
  Run(2);
  Tap(ScreenOf(Sites::Vault));
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Info, "打开了金库"));
  Run(1);
  EXPECT_EQ(vaults, 1);
  EXPECT_NEAR(keel::Vec3::Distance(Cam().GetTransform().Position(), BuildingManage::kVaultCamera),
              0, 1e-3);
}

}  // namespace
}  // namespace Oxbeam
