// Sprite atlases: the input as an atlas asset, every sprite it names looked up.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/ui/SpriteAtlas.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  Oxbeam::fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<keel::Json> json = keel::ParseJson(std::string(Oxbeam::fuzz::Text(data, size)));
  if (!json) return 0;
  std::unique_ptr<keel::SpriteAtlas> atlas;
  try {
    atlas = keel::SpriteAtlas::Parse(*json, "Fuzz");
  } catch (const keel::Json::exception&) {
    return 0;  // SpriteAtlas::Load logs this and gives no atlas
  }
  if (!atlas || !json->contains("sprites") || !(*json)["sprites"].is_object()) return 0;
  for (const auto& [name, recipe] : (*json)["sprites"].items())
    if (const keel::Sprite* sprite = atlas->GetSprite(name)) (void)sprite->Marks().size();
  return 0;
}
