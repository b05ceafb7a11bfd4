// What the game asks of a save before it plays it, in one place for the launch and an import.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Store.h"

namespace Oxbeam {

class SaveRules {
 public:
  // The revision of the game's content. Raise it with any change of the tables that an older
  // game would misread in a save (more levels, items or stages than it knows): a save records
  // the revision it was played with, and a game refuses a save from a revision above its own
  // rather than clamp it down to what it knows.
  static constexpr int kContentRevision = 1;
  static constexpr const char* kContentRevisionKey = "ContentRevision";

  // The rules the store opens the save with.
  static keel::Store::Rules Rules();
  // How much game a save holds: its number of keys and its task stage.
  static keel::SaveMeasure Measure(const keel::Store& save);
  // Whether this game plays the save; why not when it does not.
  static bool CanPlay(const keel::Store& save, std::string* why);
  // A save file as it stands, changing nothing: its values loaded into *save, then checked.
  // False with the reason when it is no sound save or this game does not play it.
  static bool Inspect(const std::filesystem::path& file, keel::Store* save, std::string* why);
};

}  // namespace Oxbeam
