// `disk room`: the save's file system runs out of room at the given number of bytes.
#include "DiskCommand.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "ScriptEngine.h"
#include "engine/SaveDisk.h"

namespace Oxbeam {

// Registers `disk`, which sets how many bytes the save may still add and answers with the room now
// in force.
void AddDiskCommand(ScriptEngine& engine) {
  engine.AddCommand("disk", [](const ScriptEngine::Args& args) -> keel::Json {
    if (args.size() != 3 || args[1] != "room")
      return ScriptEngine::Fail("usage: disk room BYTES|unlimited");
    // -1 stands for no limit. A typed negative number is refused below, so only the word unlimited
    // leaves it in place.
    std::int64_t bytes = -1;
    if (args[2] != "unlimited") {
      const std::string& text = args[2];
      auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), bytes);
      if (problem != std::errc() || end != text.data() + text.size() || bytes < 0)
        return ScriptEngine::Fail("disk room takes a number of bytes (0 or more) or unlimited");
    }
    keel::SaveDisk::SetRoom(bytes);
    // Read back from SaveDisk instead of echoing the argument; a negative room is shown as null.
    std::int64_t room = keel::SaveDisk::Room();
    return {{"ok", true}, {"room", room < 0 ? keel::Json(nullptr) : keel::Json(room)}};
  });
}

}  // namespace Oxbeam
