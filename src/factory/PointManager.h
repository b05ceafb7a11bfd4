// The registry of the scene's named path points.
#pragma once

#include "core/MonoSingleton.h"

namespace Oxbeam {

// Created at start-up in its place in the service order; its features come with the work that
// builds them.
class PointManager : public MonoSingleton<PointManager> {};

}  // namespace Oxbeam
