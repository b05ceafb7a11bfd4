// The two configuration objects as ConfigManager reads them ("fuzz_config_TestConfig").
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "FuzzSupport.h"
#include "core/GameConfig.h"
#include "core/TestConfig.h"

namespace {
// One program serves two configuration types: start-up picks the type from the program's own name
// and stores the choice in this flag, which each input then reads.
bool gTestConfig = true;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  Oxbeam::fuzz::Quiet();
  std::string name = Oxbeam::fuzz::ProgramName((*argv)[0], "fuzz_config_");
  // An unknown name stops the run, since it would otherwise be taken for GameConfig.
  if (name != "TestConfig" && name != "GameConfig") {
    std::cerr << "no configuration named " << name << "\n";
    std::exit(2);
  }
  gTestConfig = name == "TestConfig";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<keel::Json> json = keel::ParseJson(std::string(Oxbeam::fuzz::Text(data, size)));
  // Text that does not parse ends here, so only parsed JSON reaches the conversion.
  if (!json) return 0;
  try {
    if (gTestConfig)
      (void)json->get<Oxbeam::TestConfig>();
    else
      (void)json->get<Oxbeam::GameConfig>();
  } catch (const keel::Json::exception&) {
    // ConfigManager logs this and goes on without the object.
  }
  return 0;
}
