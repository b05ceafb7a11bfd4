// Every event of the game's bus, with its fixed integer value.
#pragma once

#include <array>
#include <string_view>

namespace Oxbeam {

// Holds the single list of events from which the enum, the array of all ids and the name lookup
// are generated. Each use passes its own macro as X, so a new event needs just one entry here and
// the three stay in step. The numbers matter outside the enum as well, since EventManager also
// accepts an event as the text of its number.
#define OXBEAM_EVENT_IDS(X)                                                                        \
  X(None, 0)                                                                                       \
  X(EnableTestMode, 1) X(LanguageChanged, 2) X(RefreshDataUI, 3) X(RefreshBuildingUI, 4)           \
      X(RefreshBuildingItemUI, 5) X(RefreshStudyBuildItemUI, 6) X(RefreshStaffUI, 7) X(            \
          RefreshTaskUI, 8) X(RefreshStudyBtnProgress, 9) X(UnlockNewEquipment, 10) X(DoStudy, 11) \
          X(RefreshStudyUI, 12) X(AddReward, 14) X(CompleteAllTask, 15) X(RefreshDailyItem, 16)    \
              X(RefreshOnlineItem, 17) X(RefreshMoney, 20) X(RefreshstudyItemName, 21)             \
                  X(RefreshBuildingProgress, 22) X(ChoseStudyItem, 23) X(RefreshStudyItemUI, 24)   \
                      X(RefreshBUildingInfo, 25) X(RefreshStudyItemNum, 26) X(BeginWood, 27)       \
                          X(BeginIron, 28) X(AddCar, 29) X(AddStaff, 30) X(RefreshTime, 31) X(     \
                              RefreshOrderData, 32) X(TaskRequirement, 33) X(RefreshStudyItem, 34) \
                              X(WoodChoseLine, 35) X(IronChoseLine, 36) X(RefreshTask, 37)         \
                                  X(CloseTAskUI, 38) X(TaskGo, 39) X(BuildFinish, 40)              \
                                      X(StudyFinish, 41) X(BuildingUpFinish, 42) X(                \
                                          RefreshDoubleRewardTime, 43) X(RefreshGetMTime, 44)      \
                                          X(RefreshGetDTime, 45) X(PlayUpTx, 46) X(openHalfUI, 47) \
                                              X(CloseHalfUI, 48) X(RefreshOrderUI, 50)             \
                                                  X(GetExp, 51) X(RefreshTHalfTime, 52)            \
                                                      X(RefreshShipInfo, 53) X(lvup, 54)           \
                                                          X(PlayCpAD, 55) X(finishOrderTask, 56)   \
                                                              X(BeginMakePart, 57)                 \
                                                                  X(FinishMakePart, 58)            \
                                                                      X(ShowMaterialNum, 59)

// The fixed int base makes a cast from any int well defined, even for a number without a member,
// such as one parsed from text. The values have gaps at 13, 18, 19 and 49, so a value is no index
// into kAllEventIDs: AddReward is 14 but stands at index 13.
enum class EventID : int {
#define OXBEAM_EVENT_ENUM(name, value) name = value,
  OXBEAM_EVENT_IDS(OXBEAM_EVENT_ENUM)
#undef OXBEAM_EVENT_ENUM
};

// Every member in declaration order.
inline constexpr auto kAllEventIDs = std::to_array<EventID>({
#define OXBEAM_EVENT_ITEM(name, value) EventID::name,
    OXBEAM_EVENT_IDS(OXBEAM_EVENT_ITEM)
#undef OXBEAM_EVENT_ITEM
});

// The preprocessor turns each member into its own spelling, so ChoseStudyItem gives
// "ChoseStudyItem". The views point at string literals and stay valid for the whole run. Two
// events with the same number would give duplicate case labels and fail to compile.
inline constexpr std::string_view EventName(EventID id) {
  switch (id) {
#define OXBEAM_EVENT_NAME(name, value) \
  case EventID::name:                  \
    return #name;
    OXBEAM_EVENT_IDS(OXBEAM_EVENT_NAME)
#undef OXBEAM_EVENT_NAME
  }
  // Numbers without a member, such as 13, end here with an empty name.
  return "";
}

}  // namespace Oxbeam
