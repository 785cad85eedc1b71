// The settings: switches, each a preference, and rows that lead to other screens.
#pragma once

#include <functional>
#include <vector>

#include "foundation/prefs/Contains.h"
#include "foundation/ui/UIPanel.h"
#include "table/screens/SettingItem.h"

namespace solitaire {

struct PanelPopSettingData {};

class PanelPopSetting final : public Panel<PanelPopSettingData> {
 public:
  static constexpr std::string_view NAME = "PanelPopSetting";
  using Panel::Panel;

 private:
  struct Row {
    const SettingItem* item;
    std::string_view title_key;
  };

  void OnInit() override;
  void OnLanguageChange() override;

  void BindSwitches();
  void BindLinks();
  // These take the key of the row's title and answer the row.
  SettingItem& AddRow(std::string_view name, std::string_view title_key);
  SettingItem& AddLink(std::string_view name, std::string_view title_key, Action action);
  SettingItem& AddSwitch(std::string_view name, std::string_view title_key, bool is_on,
                         std::function<void(bool)> on_change);
  // A switch that stores a preference, and then tells whoever must know.
  SettingItem& AddSwitch(std::string_view name, std::string_view title_key, Contains::BoolProperty preference,
                         Action after = {});
  // Shows "new" on a row until its feature has been on or its switch has been touched.
  void MarkAsNew(SettingItem& item, Contains::BoolProperty was_touched);

  void OnToggleThreeModeClick();
  void SetScoreModeDesText();
  void OnThirdPartLoginStateChanged();

  Text TextTitle = Find<Text>("TextTitle");
  std::vector<Row> rows_;
  SettingItem* SettingItemThreeCards = nullptr;
  SettingItem* SettingItemEureka = nullptr;
  SettingItem* SettingItemScoringStandard = nullptr;
  SettingItem* SettingItemLanguage = nullptr;
  SettingItem* SettingItemFacebookLogIn = nullptr;
};

}  // namespace solitaire
