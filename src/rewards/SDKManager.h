// The advertising and analytics facade; only it talks to the outside service.
#pragma once

#include <functional>

#include "core/MonoSingleton.h"

namespace Oxbeam {

class SDKManager : public MonoSingleton<SDKManager> {
 public:
  // Prepares the outside service; the callback (if any) runs once it is ready.
  void Init(std::function<void()> callback);
  bool IsInitialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace Oxbeam
