// Object templates of the pools, on an asset folder that is the shipped one but for the fuzzed
// template, and a save where both collection areas work and a ship is being built at the dock.
// Templates the game makes as it starts (workers, vehicles, forklifts, ship models, which the
// dock builds and the start-up check walks, and list rows, whose panel is opened): the input is
// the template's file and a new game starts and plays on it. Conveyor pieces: the input is a new
// template that a running game's vehicle would put on the conveyor, and the piece rides. A
// template that cannot be read must be refused with its error and the game must play on.
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "ScriptEngine.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "factory/OreMove.h"
#include "factory/Woodmove.h"

namespace {

enum class Mode { AtStart, Piece };

struct Target {
  const char* prefab;
  Mode mode;
  const char* opens = nullptr;  // the widget whose panel lists the template's rows
};

// By the part of the program's name after "fuzz_prefab_".
const std::map<std::string, Target> kTargets = {
    {"worker", {"木材采集员工", Mode::AtStart}},
    {"miner", {"铁矿采集员工", Mode::AtStart}},
    {"truck", {"采集车", Mode::AtStart}},
    {"forklift", {"采集铲车", Mode::AtStart}},
    {"ship", {"木船", Mode::AtStart}},
    {"guideship", {"引导船", Mode::AtStart}},
    {"taskrow", {"TaskItemUI", Mode::AtStart, "UImain/Bottom/Button_Task"}},
    {"shiprow", {"ShipBg", Mode::AtStart, "UImain/Right/Button_tj"}},
    {"log", {"木材", Mode::Piece}},
    {"ore", {"碎矿", Mode::Piece}},
};

const Target* gTarget = nullptr;
std::filesystem::path gAssets, gSave, gTemplate;

void Play(Oxbeam::GameSession& session, Oxbeam::FakeClock& clock, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60) && session.Running(); ++i) {
    session.GetEngine()->Tick(1.0 / 60);
    clock.Advance(1.0 / 60);
  }
}

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The save: both collection areas, sorting, the cranes and the dock built, the cranes stocked,
// and an order of one ship of the target's type (wooden ships otherwise) being built.
void WriteTemplateSave() {
  Oxbeam::FakeClock clock;
  Oxbeam::TestDeviceInfo device;
  Oxbeam::GameSession session({OXBEAM_DEFAULT_ASSETS, gTemplate, 1}, clock, device);
  if (!session.Launch()) return;
  keel::Store& store = session.GetEngine()->GetStore();
  for (const char* site :
       {"木材采集区", "钢铁采集区", "木材分拣", "钢铁分拣", "木材龙门架", "钢材龙门架", "船坞"})
    store.SetInt(std::string(site) + "lv", 1);
  for (const char* crane : {"木材龙门架", "钢材龙门架"})
    store.SetInt(std::string(crane) + "材料成品数量", 500);
  store.SetInt("玩家是否接取订单", 1);
  store.SetInt("订单里玩家需要完成建造船的数量", 1);
  store.SetInt("玩家完成建造船的数量", 0);
  store.SetString("船坞船ID", gTarget->prefab == std::string("引导船") ? "引导船" : "木船");
  store.SetInt("船坞是否在造船期间", 1);
  store.SetInt("船坞船已打造的零件数量", 0);
  store.Flush();
  session.Quit();
}

void StartNewGame(const std::uint8_t* data, std::size_t size) {
  WriteFile(gAssets / "Prefabs" / (std::string(gTarget->prefab) + ".json"), data, size);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(gSave, ec))
    std::filesystem::remove_all(entry.path(), ec);
  std::filesystem::copy_file(gTemplate / "save.db", gSave / "save.db", ec);
  Oxbeam::FakeClock clock;
  Oxbeam::TestDeviceInfo device;
  Oxbeam::GameSession session({gAssets, gSave, 1}, clock, device);
  if (!session.Launch()) return;
  Play(session, clock, 3.2);  // past the loading panel
  if (gTarget->opens && session.Running())
    Oxbeam::ScriptEngine::ClickWidget(*session.GetEngine(), gTarget->opens,
                                      [&] { Play(session, clock, 1.0 / 60); });
  Play(session, clock, 2);
  session.Quit();
}

// The game that the pieces ride in, on the save and the asset folder above.
struct PieceGame {
  Oxbeam::FakeClock clock;
  Oxbeam::TestDeviceInfo device;
  std::unique_ptr<Oxbeam::GameSession> session;
  int next = 0;
};
PieceGame* gPieces = nullptr;  // kept to the end of the process, like the shared running game

void RidePiece(const std::uint8_t* data, std::size_t size) {
  PieceGame& game = *gPieces;
  if (!game.session->Running() && !game.session->Launch()) return;
  // A name of its own for each input, so that no pool or asset cache answers with an older one.
  std::string pool = "fuzz-" + std::to_string(game.next++);
  WriteFile(gAssets / "Prefabs" / (pool + ".json"), data, size);
  keel::GameObject* conveyor =
      game.session->GetEngine()->GetScene().FindIncludingInactive("传送带");
  Oxbeam::PoolManager* pools = Oxbeam::GameEntry::Pool();
  if (gTarget->prefab == std::string("木材")) {
    if (auto* piece = pools->CreateObj<Oxbeam::Woodmove>(pool, conveyor)) piece->BeginInit();
  } else if (auto* piece = pools->CreateObj<Oxbeam::OreMove>(pool, conveyor)) {
    piece->BeginInit();
  }
  Play(*game.session, game.clock, 4);
  std::error_code ec;
  std::filesystem::remove(gAssets / "Prefabs" / (pool + ".json"), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  Oxbeam::fuzz::Quiet();
  auto it = kTargets.find(Oxbeam::fuzz::ProgramName((*argv)[0], "fuzz_prefab_"));
  gTarget = it != kTargets.end() ? &it->second : &kTargets.at("worker");
  gAssets = Oxbeam::fuzz::Scratch("prefab-assets");
  gSave = Oxbeam::fuzz::Scratch("prefab-save");
  gTemplate = Oxbeam::fuzz::Scratch("prefab-template");
  std::error_code ec;
  const std::filesystem::path shipped = OXBEAM_DEFAULT_ASSETS;
  for (const auto& entry : std::filesystem::directory_iterator(shipped))
    if (entry.path().filename() != "Prefabs")
      std::filesystem::create_directory_symlink(entry.path(), gAssets / entry.path().filename(),
                                                ec);
  std::filesystem::create_directories(gAssets / "Prefabs", ec);
  std::string fuzzed = std::string(gTarget->prefab) + ".json";
  for (const auto& entry : std::filesystem::directory_iterator(shipped / "Prefabs"))
    if (gTarget->mode == Mode::Piece || entry.path().filename() != fuzzed)
      std::filesystem::create_symlink(entry.path(), gAssets / "Prefabs" / entry.path().filename(),
                                      ec);
  WriteTemplateSave();
  if (gTarget->mode == Mode::Piece) {
    gPieces = new PieceGame();
    std::filesystem::copy_file(gTemplate / "save.db", gSave / "save.db", ec);
    gPieces->session = std::make_unique<Oxbeam::GameSession>(
        Oxbeam::SessionOptions{gAssets, gSave, 1}, gPieces->clock, gPieces->device);
    if (gPieces->session->Launch()) Play(*gPieces->session, gPieces->clock, 3.2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (gTarget->mode == Mode::Piece)
    RidePiece(data, size);
  else
    StartNewGame(data, size);
  return 0;
}
