// The script command that plays a disk filling up under the save, for the reliability checks.
#pragma once

namespace Oxbeam {

class ScriptEngine;

//   disk room BYTES | disk room unlimited    {"room": BYTES or null}
// The room is what the save's writes may still add to the disk; the next launch sees it too.
void AddDiskCommand(ScriptEngine& engine);

}  // namespace Oxbeam
