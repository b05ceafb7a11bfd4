// A text widget that shows the localized text of its key and follows language changes.
#pragma once

#include <string>

#include "core/LocalizationManager.h"
#include "engine/Component.h"

namespace Oxbeam {

class LocalizationText : public keel::Component {
 public:
  void Load(const keel::Json& fields) override { Key = keel::JsonString(fields, "Key", Key); }
  // The first time it is shown its text is there from that frame, not from its first step.
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void ChangeKey(const std::string& key);

  std::string Key;
  LanguageCode Language = LanguageCode::English;

 private:
  void ShowText();
  bool registered_ = false;
  bool started_ = false;
};

}  // namespace Oxbeam
