// Thin helpers over the formats, localization, atlases and tweens.
#include "core/UtilExtension.h"

#include "core/AtlasManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"

namespace Oxbeam {

// The three conversions share Num2String's double parameter, so 1150 reads "1.15K" whichever type
// it came in as.
std::string UtilExtension::double2String(double value) {
  return Util::Num2String(value);
}
std::string UtilExtension::float2String(float value) {
  return Util::Num2String(value);
}
std::string UtilExtension::int2String(int value) {
  return Util::Num2String(value);
}

std::string UtilExtension::AsLocalization(const std::string& key) {
  return Localized(key);
}

// Without a localization manager the result is key itself, not a copy, so a reference kept past
// the statement must not come from a temporary key. AsLocalization copies the text and has no such
// limit.
const std::string& UtilExtension::Localized(const std::string& key) {
  LocalizationManager* loc = GameEntry::Localization();
  return loc ? loc->Lookup(key) : key;
}

std::string UtilExtension::AsLocalization(const std::string& key, const std::string& value) {
  return Replaced(AsLocalization(key), value);
}

std::string UtilExtension::Replaced(std::string text, const std::string& value) {
  for (std::size_t at = text.find("**"); at != std::string::npos; at = text.find("**", at)) {
    text.replace(at, 2, value);
    // The search resumes behind the inserted text. A value that itself contains "**" is therefore
    // not replaced again, which would never end.
    at += value.size();
  }
  return text;
}

void UtilExtension::SetIcon(keel::Image* image, const std::string& iconName) {
  if (!image) return;
  AtlasManager* atlas = GameEntry::Atlas();
  image->SetSprite(atlas ? atlas->LoadSprite(AtlasType::IconAtlas, iconName) : nullptr);
}

void UtilExtension::SetUsable(keel::Image* image, const keel::Sprite* own, bool usable) {
  if (!image) return;
  AtlasManager* atlas = GameEntry::Atlas();
  const keel::Sprite* grey =
      atlas ? atlas->LoadSprite(AtlasType::UIAtlas, kUnusableSprite) : nullptr;
  // With no atlas or no grey sprite the button keeps own, so it never goes blank for want of the
  // grey picture.
  image->SetSprite(usable || !grey ? own : grey);
}

keel::TweenPtr UtilExtension::Delay2Do(keel::GameObject* owner, float delay,
                                       std::function<void()> callback) {
  keel::TweenPtr timer = keel::DoDelay(delay, std::move(callback));
  // Without an owner the timer is tied to no object, so the callback must not rely on one still
  // existing.
  if (owner) timer->SetOwner(owner);
  return timer;
}

}  // namespace Oxbeam
