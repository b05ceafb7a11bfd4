// A development aid, in no scene of the game: an agent that takes itself for a member of the
// pool "fammon", walks to the wood area's second drop point and swings its axe there.
#pragma once

#include <string>

#include "factory/AIComponent.h"

namespace Oxbeam {

class AITest : public AIComponent {
 public:
  void Load(const keel::Json& fields) override;
  void Start() override;

 private:
  std::string axePath_;
};

}  // namespace Oxbeam
