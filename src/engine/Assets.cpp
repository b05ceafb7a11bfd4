// Asset reading with a cache of parsed named assets.
#include "engine/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace keel {

bool Assets::IsSafeRelative(const std::string& relative) {
  std::filesystem::path p(relative);
  if (relative.empty() || p.is_absolute()) return false;
  // The path is compared part by part, so "a/../b" is refused even though it stays below the root,
  // while a file called "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::string> Assets::ReadText(const std::string& relative) const {
  if (!IsSafeRelative(relative)) {
    Log::Error("asset path refused: " + relative);
    return std::nullopt;
  }
  // Binary mode keeps the bytes as they are, without newline translation.
  std::ifstream in(root_ / relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Assets::Exists(const std::string& relative) const {
  std::error_code ec;
  // The error_code overload reports a file system error as false instead of throwing.
  return IsSafeRelative(relative) && std::filesystem::is_regular_file(root_ / relative, ec);
}

std::string Assets::RelativePath(AssetKind kind, const std::string& name) {
  switch (kind) {
    case AssetKind::Scene:
      return "Scenes/" + name + ".json";
    case AssetKind::Prefab:
      return "Prefabs/" + name + ".json";
    case AssetKind::Panel:
      return "UI/" + name + ".json";
    case AssetKind::Atlas:
      return "Atlases/" + name + ".json";
    case AssetKind::Guide:
      return "Guides/" + name + ".json";
  }
  return name;
}

const Json* Assets::Load(AssetKind kind, const std::string& name) {
  // The kind is part of the key, so a scene and a panel sharing one name get separate entries.
  auto key = std::make_pair(kind, name);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
  std::string relative = RelativePath(kind, name);
  // Failures are not cached: a missing or broken asset is read and logged again at the next
  // request, and loads once the file is good.
  std::optional<std::string> text = ReadText(relative);
  if (!text) {
    Log::Error("asset not found: " + relative);
    return nullptr;
  }
  std::string error;
  std::optional<Json> json = ParseJson(*text, &error);
  if (!json) {
    Log::Error("asset " + relative + " is not valid JSON: " + error);
    return nullptr;
  }
  auto stored = std::make_unique<Json>(std::move(*json));
  // The pointer is taken before the move empties stored. The Json itself stays at its heap address
  // as the map grows, so callers may keep the pointer while this Assets lives.
  const Json* result = stored.get();
  cache_[key] = std::move(stored);
  return result;
}

const Json* ResLoader::LoadSync(AssetKind kind, const std::string& name) {
  const Json* asset = assets_->Load(kind, name);
  // Only successful loads are noted, and repeats are noted again. Recycle forgets these names but
  // leaves the assets in the shared cache.
  if (asset) loaded_.push_back(name);
  return asset;
}

}  // namespace keel
