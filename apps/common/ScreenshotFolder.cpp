// A screenshot's name checked against its folder, as the path lies on the disk (links followed).
#include "ScreenshotFolder.h"

#include <algorithm>
#include <cctype>

#include "engine/PrivateFiles.h"

namespace Oxbeam {
namespace {
// Turns a screenshot's name into a path inside one folder, or refuses it with a reason. Resolve
// tests the ending, takes a relative name from the folder, then holds the canonical parent against
// the canonical folder; the parent's missing folders are made only once it has passed.
bool EndsWithPng(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return end == ".png";
}

// Compares whole path parts, not characters: /a/shots2 is not within /a/shots, while /a/shots
// itself is.
bool Within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return o == outer.end();
}
}  // namespace

std::optional<std::filesystem::path> ScreenshotFolder::Resolve(const std::string& name,
                                                               std::string* why) const {
  if (!EndsWithPng(name)) {
    *why = "a screenshot is a .png file: " + name;
    return std::nullopt;
  }
  std::filesystem::path file = std::filesystem::path(name);
  if (file.is_relative()) file = folder_ / file;
  // Folds ".." away by text alone: shots/../x.png becomes x.png beside the folder, which Within
  // then refuses.
  file = file.lexically_normal();
  std::error_code ec;
  keel::MakePrivateFolders(folder_);
  std::filesystem::path folder = std::filesystem::weakly_canonical(folder_, ec);
  std::filesystem::path parent = std::filesystem::weakly_canonical(file.parent_path(), ec);
  if (ec || !Within(parent, folder)) {
    *why = "screenshots go into " + folder_.string() + " (or the folder --screenshot-dir names), " +
           "not to " + name;
    return std::nullopt;
  }
  keel::MakePrivateFolders(file.parent_path());
  return parent / file.filename();
}

}  // namespace Oxbeam
