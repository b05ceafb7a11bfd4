// Developer switches: the test button, real advertisements, the frame-rate display, the console.
#pragma once

#include "engine/Json.h"

namespace Oxbeam {

struct TestConfig {
  bool ShowTestButton = false;  // off for players: developers come in through the settings
  bool AdOpen = false;
  bool ShowFPS = false;
  bool ShowConsole = false;
};

KEEL_JSON_FIELDS(TestConfig, ShowTestButton, AdOpen, ShowFPS, ShowConsole)

}  // namespace Oxbeam
