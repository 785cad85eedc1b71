// Shows which save will replace which, and asks the player to confirm.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "services/cloudsave/MigrateItem.h"

namespace solitaire {

// Both fields come from PanelPopDataMigration, which passes on its own cloud numbers.
struct PanelPopUploadDownloadData {
  // True replaces the cloud's save with the device's; false, the default, does the reverse.
  bool _isUpload = false;
  MigrateItemData _remoteMigrateData;
};

// Serves both directions with one layout, so the picture, the texts and the confirm button must
// all follow the same flag.
class PanelPopUploadDownload final : public Panel<PanelPopUploadDownloadData> {
 public:
  static constexpr std::string_view NAME = "PanelPopUploadDownload";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  // Only the download has a method here, as the upload is SyncProcessManager's.
  void Download();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  Text TextCloudTitle = Find<Text>("TextCloudTitle");
  Text TextLocalTitle = Find<Text>("TextLocalTitle");
  // One of this pair is shown at a time, to match the direction.
  Node upload2Cloud = Find("upload2Cloud");
  Node download2Local = Find("download2Local");
  MigrateItem& MigrateItemCloud = Attach<MigrateItem>("MigrateItemCloud");
  MigrateItem& MigrateItemLocal = Attach<MigrateItem>("MigrateItemLocal");
  BtnBase& BtnBaseConfirm = Attach<BtnBase>("BtnBaseConfirm");
};

}  // namespace solitaire
