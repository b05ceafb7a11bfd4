// A development aid on the scene object "测试船只零件": at start it puts every ship type's model
// there once and logs each part row whose object the model lacks.
#pragma once

#include "core/ComponentEx.h"

namespace Oxbeam {

class ShipPartsCheck : public ComponentEx {
 public:
  void Start() override;
  // The ship types checked and the part names that were missing, for scripts.
  void Facts(keel::Json& out) const override;

 private:
  int checked_ = 0;
  int missing_ = 0;
};

}  // namespace Oxbeam
