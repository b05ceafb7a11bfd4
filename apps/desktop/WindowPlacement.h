// Where the window was and how big it was, kept in the user's data folder between runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Oxbeam::desktop {

struct WindowPlacement {
  int x = 0, y = 0;  // top-left corner in desktop coordinates
  int width = 540, height = 960;
  bool fullscreen = false;
  bool operator==(const WindowPlacement&) const = default;
};

// The placement saved in dir, or nothing when there is none or it cannot be used (a damaged
// file is reported and ignored).
std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& dir);
// False (with the reason) when the file cannot be written.
bool SaveWindowPlacement(const std::filesystem::path& dir, const WindowPlacement& placement,
                         std::string* error);

}  // namespace Oxbeam::desktop
