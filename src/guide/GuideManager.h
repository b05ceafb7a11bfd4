// Runs the tutorial guide script.
#pragma once

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"

namespace Oxbeam {

// Created at start-up in its place in the service order; its features come with the work that
// builds them.
class GuideManager : public MonoSingleton<GuideManager, ComponentEx> {};

}  // namespace Oxbeam
