// A returning player on the main screen with one site built, so that income per minute is not
// zero, and a scriptable advertising service.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "screens/UIGM.h"
#include "screens/UISetting.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"

namespace Oxbeam::testing {

class RewardFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
    data_ = GameEntry::Data();
    data_->GetBuildingTData(BuildingTID::木材采集区)->SetCurrentLv(1);
    OpenPanel<UImain>(UILevel::Common);
    ASSERT_GT(data_->MinuteGains(), 0);
  }
  // Opens a pop-up as its opener does and lets its pop-in play.
  template <typename T>
  void Open() {
    ASSERT_NE(OpenPanel<T>(), nullptr);
    Run(0.5);
  }
  double Later(double seconds) { return Clock::AddSeconds(Platform::Now(), seconds); }
  // The developer's way in (the entry button ships off): the taps on the settings' music
  // control open the developer panel and switch its entry button on; the panel and the
  // settings are closed again.
  void UnlockDeveloperEntry() {
    ASSERT_TRUE(Click("UImain/Button_Setting"));
    Run(0.5);
    for (int i = 0; i <= UISetting::kDeveloperTaps; ++i)
      ASSERT_TRUE(Click("UISetting/Bg/Music/MusicIcon"));
    ASSERT_TRUE(UIGM::Instance && UIGM::Instance->IsGMPanelShown());
    ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/btnClose"));
    ASSERT_TRUE(Click("UISetting/Bg/btnClose"));
    Run(0.5);
  }
  // Three claimed tasks ask for an interstitial; true when one played.
  bool TaskTriggerPlays() {
    int before = ads_.interstitialsShown;
    data_->SetFinishTaskNum(3);
    GameEntry::Event()->Send(EventID::PlayCpAD, {std::string("任务数量条件")});
    return ads_.interstitialsShown > before;
  }
  // The float values of every RefreshTHalfTime sent from now on.
  std::vector<float>& WatchHalfTimeEvents() {
    GameEntry::Event()->Register(
        EventID::RefreshTHalfTime, this, [this](int, const EventParams& p) {
          halfTimeEvents_.push_back(p.empty() ? -1 : std::any_cast<float>(p[0]));
        });
    return halfTimeEvents_;
  }
  void TearDown() override {
    if (session_->Running()) GameEntry::Event()->UnRegister(EventID::RefreshTHalfTime, this);
    GameFixture::TearDown();
  }

  DataManager* data_ = nullptr;
  std::vector<float> halfTimeEvents_;
};

}  // namespace Oxbeam::testing
