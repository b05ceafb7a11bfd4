// The local ad service's advertisement screen: a panel above every other level that covers the
// game, counts down, and offers skip (rewarded, during the countdown) and close.
#pragma once

#include <string>

#include "engine/ui/UIPanel.h"
#include "platform/LocalAdService.h"

namespace keel {
class GameObject;
class Text;
}  // namespace keel

namespace Oxbeam {

class AdScreen : public keel::UIPanel {
 public:
  static constexpr const char* Name = "AdScreen";

  // Called by the service right after the screen opened.
  void Play(LocalAdService* service, LocalAdService::Kind kind, const std::string& placement,
            LocalAdService::NextRewarded script);
  void Update() override;
  void OnClose() override;
  void OnDestroy() override;
  // The service is going away first.
  void Detach() { service_ = nullptr; }

  LocalAdService::Kind GetKind() const { return kind_; }
  const std::string& Placement() const { return placement_; }
  double SecondsLeft() const;
  bool Watched() const { return watched_; }

 private:
  keel::GameObject* Child(const char* path) const;
  void Show(const char* path, bool shown) const;
  void ShowCountdown();
  void Finish(bool completed);

  LocalAdService* service_ = nullptr;
  LocalAdService::Kind kind_ = LocalAdService::Kind::Rewarded;
  LocalAdService::NextRewarded script_ = LocalAdService::NextRewarded::Play;
  std::string placement_;
  double elapsed_ = 0;
  bool watched_ = false;  // the countdown ran out
  bool finished_ = false;
  bool completed_ = false;
  keel::Text* countdown_ = nullptr;
};

}  // namespace Oxbeam
