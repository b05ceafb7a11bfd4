// One language of the settings panel's choice: the language's own name, marked when chosen.
#pragma once

#include <functional>

#include "core/LocalizationManager.h"
#include "core/PoolObj.h"

namespace Oxbeam {

class LanguageItem : public PoolObj {
 public:
  static constexpr const char* PoolName = "LanguageItem";

  void Awake() override;
  void OnRecycle() override;
  void Init(const LocalizationManager::Choice& choice, std::function<void(LanguageCode)> onPick);
  void SetChosen(bool chosen);

  LanguageCode Code() const { return code_; }

 private:
  LanguageCode code_ = LanguageCode::English;
  std::function<void(LanguageCode)> onPick_;
};

}  // namespace Oxbeam
