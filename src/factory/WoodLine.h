// A wood line: the saw cuts a log, the press turns the cut log into a plank, the plank goes to
// the product store; one log at a time from saw to plank. Line 1 and line 2 share this; what
// differs between them is in WoodLineTraits.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "factory/ProcessingLine.h"
#include "platform/AudioOutput.h"

namespace keel {
class Animator;
}

namespace Oxbeam {

struct WoodLineTraits {
  int n;  // 1 or 2
  const char* siteID;
  float sawStopZ;           // where a log sent by the sorting site stops at the saw
  float halfStartZ;         // where the cut log starts towards the press
  bool keepsTime;           // the cycle time is kept from creation and RefreshTime
  bool tutorial;            // the first cut log, plank and stored plank carry tutorial marks
  const char* unbuiltArea;  // while unbuilt, the line offers its construction once this is built
};

class WoodLine : public ProcessingLine {
 public:
  static constexpr float kBeltY = 0.87f;
  static constexpr float kEntryZ = 8.8f;
  static constexpr float kStoreSawZ = 15.7f;  // logs from the input store stop here on both
  static constexpr float kPressZ = 23.59f;
  // The saw's "Cut" clip lasts this long at speed 1; it is played at twice the cycle's pace.
  static constexpr float kSawClip = 1.466f;

  void Load(const keel::Json& fields) override;
  void Awake() override;
  void Start() override;
  // The watcher, then a stored log to the saw when the line is free, then the cut sequence
  // once a log has reached the saw.
  void Update() override;
  void DoEvent(EventID eventID, const EventParams& param) override;

  // Wood line n (1 or 2) of the scene, or null.
  static WoodLine* Of(keel::Scene& scene, int n);
  const WoodLineTraits& Traits() const { return traits_; }
  // The cycle time the line works by: computed at each use, or the one kept.
  float LineT() const { return traits_.keepsTime ? time_ : T(); }
  // What the log and its pieces tell the line, in their order. A log reached the saw (one
  // from the entry starts counting there, a stored one counted when the line took it).
  void LogAtSaw(bool fromEntry);
  // The saw let go of the cut log: it rides to the press, which is taken from now on.
  void HalfLogMade() { isPress = true; }
  // The cut log has reached the press.
  void press();
  // The press let go of the cut log (plankMade: a plank follows it to the store).
  void HalfLogPressed(bool plankMade);

  int& WoodUpNum = inputCapacity;
  int& PlankUpNum = productCapacity;
  int& WoodNum = inputNum;
  int& PlankNum = productNum;
  bool isCuting = false;       // the saw is taken
  bool isCutingReach = false;  // a log is at the saw
  bool cuting = false;         // the cut sequence runs
  keel::Animator* cutwood = nullptr;
  keel::Effect* CutTX = nullptr;
  keel::Effect* PressTX = nullptr;
  keel::Effect* RedDeng = nullptr;
  keel::Effect* GreenDeng = nullptr;
  std::string sound;
  float time_ = 0;

 protected:
  explicit WoodLine(const WoodLineTraits& traits) : traits_(traits) {}

 protected:
  bool FirstMachineTaken() const override { return isCuting; }
  void TakeFirstMachine() override { isCuting = true; }
  const char* FirstMachineStage() const override { return "sawing"; }

 private:
  void TakeStoredLog();
  keel::Routine CutSequence();
  void Lamp(bool pressing);

  const WoodLineTraits& traits_;
  std::string sawPath_ = "Saw", cutFxPath_ = "CutTX", pressFxPath_ = "PressTX",
              redPath_ = "RedDeng", greenPath_ = "GreenDeng";
  AudioOutput::PlayerId sawSound_ = 0;
};

}  // namespace Oxbeam
