// Plays the panel button sound when the button on its object is clicked.
#pragma once

#include "engine/Component.h"

namespace Oxbeam {

class PlayButtonSound : public keel::Component {
 public:
  void Awake() override;
  void playOnclick();
};

}  // namespace Oxbeam
