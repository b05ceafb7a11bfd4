// Registers the engine's own component types by name (called once by the engine).
#pragma once

namespace keel {

void RegisterEngineComponents();

}  // namespace keel
