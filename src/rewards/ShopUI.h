// The shop: the main screen's figures in its header, the ways to more money and diamonds by
// advertisement, and three money packs sold for diamonds, each worth minutes of current income.
#pragma once

#include <iterator>
#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class Image;
class ScrollRect;
struct Sprite;
class Text;
}  // namespace keel

namespace Oxbeam {

class ShopUI : public UIBase {
 public:
  static constexpr const char* Name = "ShopUI";

  struct Pack {
    const char* card;    // the pack's place in the list
    const char* button;  // the buy button's widget
    const char* amount;  // the amount text's widget
    double price;        // diamonds
    int minutes;         // of MinuteGains
  };
  static constexpr Pack kPacks[] = {{"Pack1", "BuyBtn_30M", "Cash05h", 50, 5},
                                    {"Pack2", "BuyBtn_120M", "Cash2h", 100, 10},
                                    {"Pack3", "BuyBtn_420M", "Cash7h", 300, 30}};

  // The main screen's shop button: scrolled to the top.
  static void OpenAtTop();

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void ClearUIComponents() override;

  // Header figures as the main screen shows them.
  void RefreshData();
  // Buys pack index 0, 1 or 2; without the diamonds, the tip and the diamond offer.
  void Buy(int pack);

 private:
  std::shared_ptr<ShopUIData> data_;
  keel::Text* Num_money = nullptr;
  keel::Image* Progress_money = nullptr;
  keel::Text* Text_Diamond = nullptr;
  keel::Text* Text_earn = nullptr;
  keel::Text* Text_build = nullptr;
  keel::Text* Text_study = nullptr;
  keel::ScrollRect* ItemList = nullptr;
  // Each pack's buy button, grey while the diamonds cannot pay it, and its own picture.
  keel::Image* packButtons_[std::size(kPacks)] = {};
  const keel::Sprite* packLooks_[std::size(kPacks)] = {};
};

}  // namespace Oxbeam
