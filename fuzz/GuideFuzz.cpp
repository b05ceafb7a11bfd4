// Guide scripts: the input is loaded as a behaviour tree with every guide step; a tree that loads
// runs for a few frames on the running game, then is dropped with the panels it opened. A
// hostile script must be refused with its problems, or run, without a crash.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeLoader.h"
#include "guide/UIDialog.h"
#include "guide/UIFinger.h"
#include "guide/UIGuideMask.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  Oxbeam::fuzz::Quiet();
  Oxbeam::fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  keel::bt::TreeLoadResult loaded = keel::bt::LoadTree(std::string(Oxbeam::fuzz::Text(data, size)),
                                                       keel::bt::TaskRegistry::Default());
  if (!loaded.Loaded()) return 0;
  Oxbeam::fuzz::RunningGame& game = Oxbeam::fuzz::Game();
  keel::Engine& engine = game.Engine();
  keel::GameObject* holder = engine.GetScene().CreateObject("FuzzGuide");
  holder->AddComponent<keel::bt::BehaviorTreeRunner>()->SetTree(std::move(loaded.tree));
  game.Frames(6);
  if (game.Session().Running()) {
    keel::Engine& now = game.Engine();
    if (!holder->IsDestroyed()) now.GetScene().Destroy(holder);
    Oxbeam::UIManager* ui = Oxbeam::GameEntry::UI();
    ui->CloseUI<Oxbeam::UIFinger>();
    ui->CloseUI<Oxbeam::UIDialog>();
    ui->CloseUI<Oxbeam::UIGuideMask>();
    ui->CloseAllPopUI();
    now.SetTimeScale(1);
  }
  game.Frames(1);
  return 0;
}
