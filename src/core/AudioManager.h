// Background music and sound effects by name.
#pragma once

#include "core/MonoSingleton.h"

namespace Oxbeam {

// Created at start-up in its place in the service order; its features come with the work that
// builds them.
class AudioManager : public MonoSingleton<AudioManager> {};

}  // namespace Oxbeam
