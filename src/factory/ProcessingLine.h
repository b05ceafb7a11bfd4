// What the wood and the steel lines share: an input store the sorting site fills, a product
// store the forklifts empty, the count of pieces between the start of their work and their
// lifting, the two markers that pay half the line's income each, and the line's cycle time.
#pragma once

#include <string>

#include "factory/BuildingBase.h"

namespace Oxbeam {

class HeadTips;

class ProcessingLine : public BuildingBase {
 public:
  void Load(const keel::Json& fields) override;
  void Awake() override;
  void Facts(keel::Json& out) const override;

  // The line's cycle time now: its Time times the halving factor.
  float T() const;
  // Pieces in the input store plus those the sorting site sent and still under way.
  int LoadForSorting() const { return inputNum + ToPlaceNum; }

  // A piece into the input store (its slot shows); one out (its slot hides).
  void AddInput();
  void TakeInput();
  // A finished piece into the product store; a forklift lifts one out (false: none there).
  void AddProduct();
  bool TakeProduct();
  int Products() const { return productNum; }
  // The marker's bar, then its payment effect and half the line's income, through its pop-up.
  void PayAfter(HeadTips* marker, keel::Effect* cash, float seconds);

  int CapacityUpNum = 0;
  int inputCapacity = 0;    // WoodUpNum / IronUpNum
  int productCapacity = 0;  // PlankUpNum / PlateUpNum
  int CapacityNum = 0;      // lowered by forklifts, used for nothing else
  int inputNum = 0;         // WoodNum / IronNum
  int productNum = 0;       // PlankNum / PlateNum
  // Pieces from the start of their work until a forklift lifts them; the line takes work only
  // while it is below the product capacity.
  int PressNum = 0;
  float pointX = 0;
  bool isCarry = false;  // a forklift is on its way or loading
  bool isPress = false;
  int ToPlaceNum = 0;  // pieces the sorting site sent and still under way
  keel::GameObject* inputPlace = nullptr;
  keel::GameObject* productPlace = nullptr;
  keel::GameObject* Tip = nullptr;
  HeadTips* tip = nullptr;
  keel::GameObject* Tip2 = nullptr;
  HeadTips* tip2 = nullptr;
  keel::Effect* GetCash = nullptr;
  keel::Effect* GetCash2 = nullptr;

 protected:
  keel::GameObject* Path(const std::string& path) const;
  template <typename T>
  T* Part(const std::string& path) const {
    keel::GameObject* o = Path(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The sign and the tap area of a second line while its chain's collection area is built.
  void OfferConstructionWhile(const char* areaID);

 private:
  void SetSlot(keel::GameObject* place, int index, bool shown);
  std::string inputPath_, productPath_, tipPath_ = "Tip", tip2Path_ = "Tip2", cashPath_ = "GetCash",
                                        cash2Path_ = "GetCash2";
};

}  // namespace Oxbeam
