// Sets the cloud's progress beside this device's, and lets the player choose which replaces the other.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "services/cloudsave/MigrateItem.h"

namespace solitaire {

// The opener supplies the cloud's numbers; left out, all four show as 0.
struct PanelPopDataMigrationData {
  MigrateItemData _remoteMigrateData;
};

// OnInit ties the buttons and events once, and OnOpen fills the two summaries from the current
// data.
class PanelPopDataMigration final : public Panel<PanelPopDataMigrationData> {
 public:
  static constexpr std::string_view NAME = "PanelPopDataMigration";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  // True asks to replace the cloud's save, false to replace this device's.
  void ShowUploadDown(bool isUpload) const;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  Text TextCloudTitle = Find<Text>("TextCloudTitle");
  Text TextLocalTitle = Find<Text>("TextLocalTitle");
  // Two items of one class, told apart only by the name of the node each is attached to.
  MigrateItem& MigrateItemCloud = Attach<MigrateItem>("MigrateItemCloud");
  MigrateItem& MigrateItemLocal = Attach<MigrateItem>("MigrateItemLocal");
  BtnBase& BtnBaseUpload = Attach<BtnBase>("BtnBaseUpload");
  BtnBase& BtnBaseDownload = Attach<BtnBase>("BtnBaseDownload");
  Button BtnLogOut = Find<Button>("BtnLogOut");
  // Set by the event Data_Mitration_Success and cleared in OnOpen; while it is true,
  // ShowUploadDown does nothing.
  bool _isDataMigrationSuccess = false;
};

}  // namespace solitaire
