// The game's facade over the panel framework: opens and closes panels by class and level.
#pragma once

#include "core/MonoSingleton.h"

namespace Oxbeam {

// Created at start-up in its place in the service order; its features come with the work that
// builds them.
class UIManager : public MonoSingleton<UIManager> {};

}  // namespace Oxbeam
