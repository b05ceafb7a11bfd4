// Exported saves: the input is an export file, or (packed into an export with a right header
// and checksum, so the fuzzer reaches past them) the database inside one. The running game
// inspects both as the import panel does: a damaged, cut, foreign or hostile file must be
// refused with its reason, never crash, never change the save.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/SaveArchive.h"
#include "engine/Engine.h"
#include "screens/SaveTransfer.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  Oxbeam::fuzz::Quiet();
  Oxbeam::fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Oxbeam::fuzz::RunningGame& game = Oxbeam::fuzz::Game();
  if (!game.Session().Running()) game.Frames(1);
  std::string_view input = Oxbeam::fuzz::Text(data, size);
  std::uint64_t before = game.Engine().GetStore().Digest();
  Oxbeam::SaveArchiveHeader header;
  header.contentRevision = 1;
  header.exported = "2026-01-05 09:00:00";
  header.exportedDate = 46027.375;
  for (const std::string& file : {std::string(input), Oxbeam::SaveArchive::Pack(header, input)}) {
    Oxbeam::SavePreview preview;
    std::string why;
    (void)Oxbeam::SaveTransfer::Inspect(file, &preview, &why);
  }
  // Looking changes nothing.
  if (game.Engine().GetStore().Digest() != before) __builtin_trap();
  return 0;
}
