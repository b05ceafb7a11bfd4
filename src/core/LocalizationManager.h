// Turns text keys into the texts of the current language.
#pragma once

#include "core/MonoSingleton.h"

namespace Oxbeam {

// Created at start-up in its place in the service order; its features come with the work that
// builds them.
class LocalizationManager : public MonoSingleton<LocalizationManager> {};

}  // namespace Oxbeam
