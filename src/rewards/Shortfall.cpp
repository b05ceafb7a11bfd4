// Shortfall reactions shared by every panel that sells for money or diamonds.
#include "rewards/Shortfall.h"

#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/GameEntry.h"
#include "core/ScreenRequests.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "rewards/GetDiamondUI.h"
#include "rewards/GetMoneyUI.h"

namespace Oxbeam {

// Answers a purchase the player cannot pay for with a tip and a way to get more. Diamonds leads
// straight to the diamond offer, while Money chooses between the money offer and VaultTrip.
// VaultTrip clears the caller's panels away, blocks taps on the scene and then opens the vault,
// normally once the camera has arrived.
void Shortfall::Diamonds() {
  GameEntry::Tips()->ShowTips(UserData::NoDiamond);
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  GameEntry::UI()->OpenUI<GetDiamondUI>(UILevel::PopUI);
}

void Shortfall::Money(const std::function<void()>& closePanels) {
  GameEntry::Tips()->ShowTips(UserData::NoMoney);
  DataManager* data = GameEntry::Data();
  // Only a balance exactly at the limit leads to the vault; at 999 of 1000 the money offer opens.
  if (data->Money() == data->MoneyLimit()) {
    VaultTrip(closePanels);
    return;
  }
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  GameEntry::UI()->OpenUI<GetMoneyUI>(UILevel::PopUI);
}

void Shortfall::VaultTrip(const std::function<void()>& closePanels) {
  if (closePanels) closePanels();
  // The vault's panel is on its way: taps on the scene wait until it has closed again.
  BuildingManage* taps = BuildingManage::Instance();
  taps->hitname = Sites::Vault;
  taps->isopen = true;
  // Captures nothing, so the camera can call it after this function has returned; openVault is
  // looked up only then, and an empty one is skipped.
  auto open = [] {
    GameEntry::Audio()->PlaySound("TX_Sn_showPop");
    if (auto& openVault = ScreenRequests::Get().openVault) openVault();
  };
  keel::GameObject* vault = keel::Engine::Current().GetScene().FindIncludingInactive(Sites::Vault);
  keel::GameObject* point = vault ? vault->Find("CameraPos") : nullptr;
  // Reached both when the vault is not found and when it lacks the point; the panel still opens,
  // just without the flight.
  if (!point) {
    keel::Log::Error("金库 has no CameraPos; the vault panel opens where the camera is");
    open();
    return;
  }
  GameEntry::Camera()->Move2Pos(point->GetTransform().LocalPosition(),
                                BuildingManage::kSiteViewSize, open);
}

}  // namespace Oxbeam
