// window.json beside the save: {"x", "y", "width", "height", "fullscreen"}.
#include "WindowPlacement.h"

#include <fstream>
#include <sstream>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PrivateFiles.h"

namespace Oxbeam::desktop {
namespace {
// Keeps the window's position, size and full-screen flag in a small JSON file between runs.
// Loading gives either a complete, range-checked placement or nothing: a missing file is silent, a
// bad one logs a warning. Saving writes a temporary file and renames it over the old one, so a
// failed write leaves the earlier placement intact.
constexpr const char* kFile = "window.json";
constexpr int kMinSide = 64, kMaxSide = 8192;
}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& dir) {
  std::ifstream in(dir / kFile);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, malformed text yields a discarded value, which is not an object, so every
  // field lookup below fails and the warning is logged.
  keel::Json j = keel::Json::parse(text.str(), nullptr, false);
  auto whole = [&j](const char* field, int low, int high) -> std::optional<int> {
    if (!j.is_object() || !j.contains(field) || !j[field].is_number_integer()) return std::nullopt;
    // Read wide and checked before narrowing, so 5000000000 is refused and does not wrap into a
    // plausible int.
    long long v = j[field].get<long long>();
    if (v < low || v > high) return std::nullopt;
    return static_cast<int>(v);
  };
  // Negative positions are valid: a monitor left of or above the main one has them.
  auto x = whole("x", -100000, 100000), y = whole("y", -100000, 100000);
  auto w = whole("width", kMinSide, kMaxSide), h = whole("height", kMinSide, kMaxSide);
  if (!x || !y || !w || !h) {
    keel::Log::Warning("window placement in " + (dir / kFile).string() +
                       " cannot be read; the window opens at its default place");
    return std::nullopt;
  }
  WindowPlacement p{*x, *y, *w, *h, false};
  // Optional, unlike the four numbers: if it is missing or not a boolean, the window opens
  // windowed.
  if (j.contains("fullscreen") && j["fullscreen"].is_boolean()) p.fullscreen = j["fullscreen"];
  return p;
}

bool SaveWindowPlacement(const std::filesystem::path& dir, const WindowPlacement& p,
                         std::string* error) {
  keel::Json j = {{"x", p.x},
                  {"y", p.y},
                  {"width", p.width},
                  {"height", p.height},
                  {"fullscreen", p.fullscreen}};
  std::filesystem::path file = dir / kFile, temp = dir / "window.json.tmp";
  {
    std::string why;
    std::FILE* out = keel::OpenPrivateFile(temp, "w", &why);
    std::string text = j.dump() + "\n";
    bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Buffered text may reach the disk only at fclose, so a full disk can show up here even after
    // fwrite reported success.
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
      if (error) *error = out ? "cannot write " + temp.string() : why;
      return false;
    }
  }
  std::error_code ec;
  // Both names lie in the same folder, so the rename stays on one file system and replaces the old
  // file in one step.
  std::filesystem::rename(temp, file, ec);
  if (ec && error) *error = "cannot replace " + file.string() + ": " + ec.message();
  return !ec;
}

}  // namespace Oxbeam::desktop
