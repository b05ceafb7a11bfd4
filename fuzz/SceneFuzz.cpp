// The scene asset at start-up: the input is "Scenes/Main.json" of an asset folder that is the
// shipped one otherwise; the game starts on it and plays a few frames. A scene that cannot be
// read must stop the launch with its error, never crash.
#include <cstdint>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/Engine.h"

namespace {
std::filesystem::path gAssets, gSave;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  Oxbeam::fuzz::Quiet();
  gAssets = Oxbeam::fuzz::Scratch("scene-assets");
  gSave = Oxbeam::fuzz::Scratch("scene-save");
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(OXBEAM_DEFAULT_ASSETS))
    if (entry.path().filename() != "Scenes")
      std::filesystem::create_directory_symlink(entry.path(), gAssets / entry.path().filename(),
                                                ec);
  std::filesystem::create_directories(gAssets / "Scenes", ec);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream scene(gAssets / "Scenes" / "Main.json", std::ios::binary | std::ios::trunc);
    scene.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(gSave, ec))
    std::filesystem::remove_all(entry.path(), ec);
  Oxbeam::FakeClock clock;
  Oxbeam::TestDeviceInfo device;
  Oxbeam::GameSession session({gAssets, gSave, 1}, clock, device);
  if (!session.Launch()) return 0;  // refused, with its error: what a broken scene must do
  for (int i = 0; i < 3 && session.Running(); ++i) {
    session.GetEngine()->Tick(1.0 / 60);
    clock.Advance(1.0 / 60);
  }
  session.Quit();
  return 0;
}
