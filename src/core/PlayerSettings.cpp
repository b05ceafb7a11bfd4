// Each setting is read from the save at every access; Apply copies the two the interface draws
// with into it, since the renderer does not read the save.
#include "core/PlayerSettings.h"

#include <algorithm>
#include <string>

#include "core/GameDataManager.h"
#include "core/UserData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam {
namespace {
GameDataManager& Save() {
  return *GameDataManager::Instance();
}

bool IsChoice(int percent) {
  return std::find(PlayerSettings::kTextSizes.begin(), PlayerSettings::kTextSizes.end(), percent) !=
         PlayerSettings::kTextSizes.end();
}
}  // namespace

int PlayerSettings::TextSize() {
  int percent = Save().GetInt(UserData::TextSize, kTextSizes.front());
  if (IsChoice(percent)) return percent;
  keel::Log::Warning("文字大小存档无效:" + std::to_string(percent) + ",按100%显示");
  return kTextSizes.front();
}

void PlayerSettings::SetTextSize(int percent) {
  if (!IsChoice(percent)) {
    keel::Log::Warning("没有这个文字大小:" + std::to_string(percent));
    return;
  }
  Save().SetInt(UserData::TextSize, percent);
  Apply();
}

bool PlayerSettings::ColorSafe() {
  return Save().GetBool(UserData::ColorSafe, false);
}

void PlayerSettings::SetColorSafe(bool on) {
  Save().SetBool(UserData::ColorSafe, on);
  Apply();
}

bool PlayerSettings::ReducedMotion() {
  return Save().GetBool(UserData::ReducedMotion, false);
}

void PlayerSettings::SetReducedMotion(bool on) {
  Save().SetBool(UserData::ReducedMotion, on);
}

void PlayerSettings::Apply() {
  keel::UISystem& ui = keel::Engine::Current().GetUI();
  ui.SetTextScale(static_cast<float>(TextSize()) / 100.0f);
  ui.SetSpriteTheme(ColorSafe() ? kColorSafeTheme : "");
}

}  // namespace Oxbeam
