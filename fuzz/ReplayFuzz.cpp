// Recordings: the input is a replay file. The reader must refuse a damaged, cut or hostile one
// with its reason; one it takes is played (a few dozen frames of the real game on a scratch
// copy of its save) and must neither crash nor run away.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ReplayPlayer.h"

namespace {
std::filesystem::path gFolder;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  Oxbeam::fuzz::Quiet();
  gFolder = Oxbeam::fuzz::Scratch("replay");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Oxbeam::ReplayReader reader;
  reader.IgnoreChecksums();
  std::string error;
  if (!reader.Parse(std::string(Oxbeam::fuzz::Text(data, size)), &error)) return 0;
  std::error_code ec;
  std::filesystem::remove_all(gFolder / "play", ec);
  Oxbeam::ReplayPlayer player(std::move(reader), OXBEAM_DEFAULT_ASSETS, gFolder / "play");
  if (!player.Start(&error)) return 0;
  player.PlayTo(40);
  (void)player.Verdict();
  return 0;
}
