// Files of the game's folders downloaded by the browser (through the page's
// window.oxbeam.download).
#pragma once

#include "platform/FileOffer.h"

namespace Oxbeam::web {

class WebFileOffer : public FileOffer {
 public:
  bool Offer(const std::filesystem::path& file, const std::string& name) override;
};

}  // namespace Oxbeam::web
