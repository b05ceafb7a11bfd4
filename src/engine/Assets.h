// The read-only asset folder: text by relative path and named assets (scenes, prefabs, panels...).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace keel {

enum class AssetKind { Scene, Prefab, Panel, Atlas, Guide };

class Assets {
 public:
  explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  // The full path of a relative asset path (no check that it exists).
  std::filesystem::path PathOf(const std::string& relative) const { return root_ / relative; }
  // Reads a text file below the root; paths that leave the folder are refused.
  std::optional<std::string> ReadText(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

  // A named asset, parsed once and kept; nothing (with an error log) when missing or broken.
  const Json* Load(AssetKind kind, const std::string& name);
  static std::string RelativePath(AssetKind kind, const std::string& name);
  // The one check of every asset read: a relative path that never leaves the asset folder.
  static bool IsSafeRelative(const std::string& relative);

 private:
  std::filesystem::path root_;
  std::map<std::pair<AssetKind, std::string>, std::unique_ptr<Json>> cache_;
};

// A component's handle on the asset facility, taken at creation and handed back at destruction.
class ResLoader {
 public:
  explicit ResLoader(Assets& assets) : assets_(&assets) {}
  const Json* LoadSync(AssetKind kind, const std::string& name);
  const std::vector<std::string>& Loaded() const { return loaded_; }
  void Recycle() { loaded_.clear(); }

 private:
  Assets* assets_;
  std::vector<std::string> loaded_;
};

}  // namespace keel
