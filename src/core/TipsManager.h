// The short floating message shown to the player.
#pragma once

#include "core/MonoSingleton.h"

namespace Oxbeam {

// Created at start-up in its place in the service order; its features come with the work that
// builds them.
class TipsManager : public MonoSingleton<TipsManager> {};

}  // namespace Oxbeam
