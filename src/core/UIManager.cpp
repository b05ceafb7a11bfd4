// Pop-up bookkeeping: a panel leaves the list before the framework closes it, so its own close
// step already sees the count without it.
#include "core/UIManager.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

// Keeps the list of open pop-ups in step with the panel framework. OpenUI records a pop-up through
// TrackPopUI, and the closing methods remove entries before calling the framework. Liveness tokens
// keep panels destroyed elsewhere from being counted or matched.
void UIManager::TrackPopUI(UIBase* ui) {
  for (const PopUI& p : AllPopUI)
    if (p.ui == ui && *p.alive) {
      keel::Log::Error("重复打开了UI:" + ui->PanelName());
      return;
    }
  AllPopUI.push_back({ui, ui->AliveToken()});
}

void UIManager::CloseUI(UIBase* ui) {
  if (!ui) return;
  auto it = std::find_if(AllPopUI.begin(), AllPopUI.end(),
                         [ui](const PopUI& p) { return p.ui == ui && *p.alive; });
  if (it != AllPopUI.end()) AllPopUI.erase(it);
  // Panels of other levels are not in the list but are still closed here.
  Framework().Close(ui);
}

int UIManager::GetAllPopUICount() const {
  return static_cast<int>(
      std::count_if(AllPopUI.begin(), AllPopUI.end(), [](const PopUI& p) { return *p.alive; }));
}

void UIManager::CloseAllPopUI() {
  std::size_t count = AllPopUI.size();
  // The starting count caps the rounds, so pop-ups opened by a closing panel cannot keep the loop
  // going.
  for (std::size_t i = 0; i < count && !AllPopUI.empty(); ++i) {
    // Copied because CloseUI erases the entry.
    PopUI first = AllPopUI.front();
    if (!*first.alive) {
      AllPopUI.erase(AllPopUI.begin());
      continue;
    }
    CloseUI(first.ui);
  }
}

void UIManager::CloseAllUI() {
  // Emptied first, so each panel's close step sees no pop-ups.
  AllPopUI.clear();
  Framework().CloseAll();
}

keel::GameObject* UIManager::GetUIRoot() const {
  return keel::Engine::Current().GetUI().Root();
}

keel::Camera* UIManager::GetUICamera() const {
  return keel::Engine::Current().GetUI().GetUICamera();
}

KEEL_REGISTER_COMPONENT(UIManager);

}  // namespace Oxbeam
