// Programmatic moves of the main camera and its touch control switch.
#pragma once

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"

namespace Oxbeam {

// Created at start-up in its place in the service order; its features come with the work that
// builds them.
class CameraManager : public MonoSingleton<CameraManager, ComponentEx> {};

}  // namespace Oxbeam
