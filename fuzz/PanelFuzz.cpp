// Panel assets: the input is built as a panel under the running game's pop-up layer, lives two
// frames and is destroyed. An unreadable panel must come back as nothing (its error logged).
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  Oxbeam::fuzz::Quiet();
  Oxbeam::fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<keel::Json> json = keel::ParseJson(std::string(Oxbeam::fuzz::Text(data, size)));
  if (!json) return 0;
  Oxbeam::fuzz::RunningGame& game = Oxbeam::fuzz::Game();
  keel::Engine& engine = game.Engine();
  keel::GameObject* layer = engine.GetUI().Panels().LayerObject(keel::UILevel::PopUI);
  keel::GameObject* panel = engine.GetScene().Instantiate(*json, layer, false, "UI/Fuzz.json");
  game.Frames(2);
  if (panel && !panel->IsDestroyed()) game.Engine().GetScene().Destroy(panel);
  game.Frames(1);
  return 0;
}
