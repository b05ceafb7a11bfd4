// Where the desktop's `screenshot FILE.png` may write: inside one folder (the save folder's
// "screenshots", or the one named on the command line), as a .png, never over the game's own files
// and never out of the folder by "..".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Oxbeam {

class ScreenshotFolder {
 public:
  explicit ScreenshotFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The file a name stands for (a relative name is taken inside the folder, which is made if
  // need be), or nothing with the reason.
  std::optional<std::filesystem::path> Resolve(const std::string& name, std::string* why) const;
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace Oxbeam
