// Hands a file of the game's folders to the player: a browser downloads it; on a desktop the
// file already lies in the player's own folder, so nothing is handed over and the game says
// where it is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Oxbeam {

class FileOffer {
 public:
  virtual ~FileOffer() = default;
  // True when the file went to the player, saved under name.
  virtual bool Offer(const std::filesystem::path& file, const std::string& name) = 0;
};

// Records what the game offered and hands nothing over (desktop, headless runs, tests); a test
// may have it hand files over.
class RecordingFileOffer : public FileOffer {
 public:
  bool Offer(const std::filesystem::path& file, const std::string& name) override {
    offered.push_back({file, name});
    return handsOver;
  }
  struct Offered {
    std::filesystem::path file;
    std::string name;
  };
  std::vector<Offered> offered;
  bool handsOver = false;
};

}  // namespace Oxbeam
