// A real game on the real assets, with a fake wall clock, a test device and a temporary save.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GameSession.h"
#include "ScriptEngine.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "platform/FakeClock.h"
#include "platform/Platform.h"
#include "platform/TestAdService.h"
#include "platform/TestDeviceInfo.h"
#include "support/TempDir.h"

namespace Oxbeam::testing {

class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    keel::Log::SetEcho(false);
    keel::Log::Clear();
    Platform::SetAdService(&ads_);
    session_ = std::make_unique<GameSession>(SessionOptions{OXBEAM_DEFAULT_ASSETS, temp_.Path(), 7},
                                             clock_, device_);
  }
  void TearDown() override {
    session_.reset();
    Platform::SetAdService(nullptr);
    Platform::SetReachabilityOverride(std::nullopt);
    keel::Log::SetEcho(true);
  }

  // Starts the game (or a new instance on the same save) and runs its first frame. A new save
  // is a player's who has finished the tutorial unless the test plays it (newPlayer_).
  void Launch(bool firstFrame = true) {
    ASSERT_TRUE(session_->Launch());
    if (!newPlayer_) PastTutorial();
    if (firstFrame) Frames(1);
  }
  // The tutorial's completion and its end flag, as its last steps leave them (once per save).
  void PastTutorial() {
    GameDataManager* save = GameEntry::GameData();
    if (save->HasKey("GuideID新手引导")) return;
    save->SetInt("GuideID新手引导", 1);
    save->SetBool("解锁所有建筑的点击区域", true);
  }
  void Quit() { session_->Quit(); }
  // Advances game and wall time together, frame by frame.
  void Frames(int count) {
    for (int i = 0; i < count && session_->Running(); ++i) {
      session_->GetEngine()->Tick(kFrame);
      clock_.Advance(kFrame);
    }
  }
  void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  keel::Engine& Engine() { return *session_->GetEngine(); }

  // The interface, as a player sees it: panels by name, widgets by path "PANEL/child/widget",
  // clicks through the real pointer routing (a press frame and a release frame).
  keel::UISystem& UI() { return Engine().GetUI(); }
  keel::UIPanel* Panel(const std::string& name) { return UI().Panels().FindByName(name); }
  // Opens a panel through the game's panel manager, as its openers do.
  template <typename T>
  T* OpenPanel(UILevel level = UILevel::PopUI, std::shared_ptr<UIPanelData> data = nullptr) {
    return GameEntry::UI()->OpenUI<T>(level, std::move(data));
  }
  keel::GameObject* Widget(const std::string& path) {
    return ScriptEngine::FindWidget(Engine(), path);
  }
  // True when the click reached the widget (not hidden, covered or disabled).
  bool Click(const std::string& path) {
    keel::Json answer = ScriptEngine::ClickWidget(Engine(), path, [this] { Frames(1); });
    return answer.value("ok", false);
  }
  std::string TextOf(const std::string& path) {
    keel::GameObject* w = Widget(path);
    auto* t = w ? w->GetComponent<keel::Text>() : nullptr;
    return t ? t->PlainText() : "<no text " + path + ">";
  }
  float FillOf(const std::string& path) {
    keel::GameObject* w = Widget(path);
    auto* i = w ? w->GetComponent<keel::Image>() : nullptr;
    return i ? i->FillAmount() : -1;
  }
  // Runs frames until the loading panel has closed itself.
  void PassLoading() { Run(3.2); }

  // The test plays a new game from its start, tutorial included.
  bool newPlayer_ = false;
  TempDir temp_;
  FakeClock clock_;
  TestDeviceInfo device_;
  // Every advertisement is watched to the end at once unless a test says otherwise.
  TestAdService ads_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace Oxbeam::testing
