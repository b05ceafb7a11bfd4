// Named pools of reusable scene objects.
#pragma once

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"

namespace Oxbeam {

// Created at start-up in its place in the service order; its features come with the work that
// builds them.
class PoolManager : public MonoSingleton<PoolManager, ComponentEx> {};

}  // namespace Oxbeam
