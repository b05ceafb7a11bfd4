// The content-revision check and the measure of a save, shared by the launch and an import.
#include "data/SaveRules.h"

#include "core/UserData.h"
#include "data/DataManager.h"

namespace Oxbeam {

// Gives the store a rule set whose accept hook is the same revision check that Inspect runs on a
// file, so both judge a save alike.
keel::Store::Rules SaveRules::Rules() {
  keel::Store::Rules rules;
  rules.progressKey = UserData::TaskStage;
  rules.accept = &SaveRules::CanPlay;
  return rules;
}

keel::SaveMeasure SaveRules::Measure(const keel::Store& save) {
  keel::SaveMeasure measure;
  measure.keys = save.Size();
  measure.progress = save.GetInt(UserData::TaskStage, 0);
  return measure;
}

bool SaveRules::CanPlay(const keel::Store& save, std::string* why) {
  // A save without the key counts as revision 0 and passes; why is written only on refusal and
  // must then not be null.
  int revision = save.GetInt(kContentRevisionKey, 0);
  if (revision <= kContentRevision) return true;
  *why = "it was played with newer content (revision " + std::to_string(revision) +
         ", this game has " + std::to_string(kContentRevision) + ")";
  return false;
}

bool SaveRules::Inspect(const std::filesystem::path& file, keel::Store* save, std::string* why) {
  return save->LoadForReading(file, why) && CanPlay(*save, why);
}

}  // namespace Oxbeam
