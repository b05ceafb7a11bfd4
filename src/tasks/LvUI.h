// The level panel: one player level's title, medal, stars and the ship type it brings, browsing
// through every level, and the celebration of a level-up (the previous level first, then the new
// one a second after the medal's animation started).
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"
#include "data/LvInfoData.h"
#include "engine/Tween.h"

namespace keel {
class Animator;
class Effect;
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

class LvUI : public UIBase {
 public:
  static constexpr const char* Name = "LvUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;

  // Fills the panel for the level lv.
  void Refresh();
  void Leftshow();
  void Rightshow();
  // To the task panel.
  void Up();
  void OnCloseClick();
  // Shows the level the player is at, or the one before it while a level-up is to be celebrated,
  // and starts the celebration once the panel has scaled in. Run on opening, and again when the
  // player levels up while the panel is open.
  void ShowOpening();

  int lv = 1;
  const LvInfoData* lvinfo = nullptr;

 private:
  void Celebrate();

  std::shared_ptr<LvUIData> data_;
  keel::GameObject* Bg = nullptr;
  keel::Image* Medal = nullptr;
  keel::Animator* MedalAnim = nullptr;
  keel::Effect* LevelUpTx = nullptr;
  keel::GameObject* Star[3] = {nullptr, nullptr, nullptr};
  keel::Text* Title = nullptr;
  keel::Text* LvText = nullptr;
  keel::GameObject* LeftBtn = nullptr;
  keel::GameObject* RightBtn = nullptr;
  keel::GameObject* ShipBox = nullptr;
  keel::Image* ShipIcon = nullptr;
  keel::Text* ShipText = nullptr;
  keel::GameObject* ProgressBox = nullptr;
  keel::Image* Progress = nullptr;
  keel::Text* ProgressText = nullptr;
  keel::TweenPtr pending_;
};

}  // namespace Oxbeam
