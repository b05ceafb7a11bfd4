// A sorting site: it counts the pieces the conveyor brings and, one piece per cycle, sends one
// to the less loaded of its two lines (line 1 on a tie; line 1 alone while line 2 is unbuilt),
// paying its unit income for each piece sent. Wood and steel sorting share this; what differs
// is in SortTraits and in the piece each sends.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "factory/BuildingBase.h"

namespace Oxbeam {

class HeadTips;
class ProcessingLine;

struct SortTraits {
  const char* siteID;
  const char* line1ID;
  const char* line2ID;    // its level turns two-line sorting on
  EventID arrival;        // sent when a piece arrives; the count's text refreshes on it
  const char* countText;  // "Text_woodNum"
};

class SortingSite : public BuildingBase {
 public:
  void Load(const keel::Json& fields) override;
  void Awake() override;
  void Start() override;
  // The watcher, then a sorting cycle whenever pieces wait and none runs.
  void Update() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void Facts(keel::Json& out) const override;

  // The line the next piece goes to: 1, 2, or 0 for none (every line it may use is full).
  int Choose() const;

  int CapacityNum = 0;   // used for nothing else
  int waiting = 0;       // pieces at the site (WoodNum / IronNum)
  bool ischose = false;  // a cycle runs
  ProcessingLine* line1 = nullptr;
  ProcessingLine* line2 = nullptr;
  float time_ = 0;
  keel::GameObject* Tip = nullptr;
  HeadTips* tip = nullptr;
  keel::Effect* GetCash = nullptr;
  keel::Text* countText = nullptr;

 protected:
  explicit SortingSite(const SortTraits& traits) : traits_(traits) {}
  // Takes a piece from the pool and sends it towards line n; false when the pool gave none.
  virtual bool SendPiece(int n, bool lineTwoBuilt) = 0;

 private:
  keel::Routine chose();
  void Send(int n, bool lineTwoBuilt);
  void ShowCount();
  bool LineTwoBuilt() const;

  const SortTraits& traits_;
  BuildingTData* line2Record_ = nullptr;
  std::string tipPath_ = "Tip", cashPath_ = "GetCash", textPath_;
};

}  // namespace Oxbeam
