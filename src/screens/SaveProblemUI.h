// What the player is told when the save cannot be written or played: at launch, instead of a
// game that would go unsaved (or run over the save), with quitting the only way on; in play, once
// when the trouble starts, with the choice to keep playing.
#pragma once

#include <memory>

#include "engine/Store.h"
#include "screens/ScreenPopup.h"

namespace Oxbeam {

class SaveProblemUIData : public UIPanelData {
 public:
  keel::SaveProblem problem = keel::SaveProblem::None;
  bool atLaunch = false;  // the game has not started and does not
};

class SaveProblemUI : public ScreenPopup {
 public:
  static constexpr const char* Name = "SaveProblemUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;

  // Whether a problem the store met while opening the save keeps the game from starting.
  static bool BlocksLaunch(keel::SaveProblem problem);
  // The text key of what the player is told.
  static const char* MessageKey(keel::SaveProblem problem, bool atLaunch);
  // Opens the panel for the problem (nothing for none).
  static void Show(keel::SaveProblem problem, bool atLaunch);

 private:
  void Quit();

  std::shared_ptr<SaveProblemUIData> data_;
  bool quitting_ = false;
};

}  // namespace Oxbeam
