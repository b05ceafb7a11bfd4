// Halved times show as doubled income, as on the main screen.
#include "research/WalletHeader.h"

#include "construction/PanelWidgets.h"
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "rewards/GetDiamondUI.h"
#include "rewards/GetMoneyUI.h"

namespace Oxbeam {

// Wires and fills the wallet header that StudyUI and StudyItemUI each keep under "Bg/Wallet". The
// panels call Bind in OnInit, and RefreshData at opening and on RefreshMoney. No state is kept
// here, as the figures are read from DataManager on each refresh.
void WalletHeader::Bind(PanelWidgets& widgets, const std::string& path) {
  widgets.OnClick(path + "/Money/Add", [] {
    GameEntry::Audio()->PlaySound("TX_Sn_button");
    GameEntry::Audio()->PlaySound("TX_Sn_showPop");
    GameEntry::UI()->OpenUI<GetMoneyUI>(UILevel::PopUI);
  });
  widgets.OnClick(path + "/Diamond/Add", [] {
    GameEntry::Audio()->PlaySound("TX_Sn_button");
    GameEntry::Audio()->PlaySound("TX_Sn_showPop");
    GameEntry::UI()->OpenUI<GetDiamondUI>(UILevel::PopUI);
  });
}

void WalletHeader::RefreshData(PanelWidgets& widgets, const std::string& path) {
  DataManager* data = GameEntry::Data();
  widgets.SetText(path + "/Money/Num", UtilExtension::double2String(data->Money()));
  widgets.SetFill(path + "/Money/Bar/Fill", PanelWidgets::Part(data->Money(), data->MoneyLimit()));
  widgets.SetText(path + "/Diamond/Num", UtilExtension::double2String(data->Diamond()));
  // Both counts are free slots, not jobs under way: "1 / 1" means idle and "0 / 1" means busy.
  widgets.SetText(path + "/Build/Num", std::to_string(data->buildingNum()) + " / 1");
  widgets.SetText(path + "/Study/Num", std::to_string(data->StudyingNum()) + " / 1");
  float half = data->TimeHalfNum();
  // Dividing by the time factor turns shorter times into higher income: 100 per minute with a
  // factor of 0.5 shows 200. A factor of 0 or less is left out, which avoids dividing by zero.
  double income = half > 0 ? data->MinuteGains() / half : data->MinuteGains();
  widgets.SetText(path + "/Earn/Num",
                  UtilExtension::double2String(income) + UtilExtension::AsLocalization("/min"));
}

}  // namespace Oxbeam
