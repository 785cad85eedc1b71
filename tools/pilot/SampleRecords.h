// How the pilot opens a panel by name: with a default record, unless the panel is listed here with a better one.
#pragma once

#include "AllPanels.h"
#include "foundation/wallet/ItemTool.h"
#include "tools/pilot/Pilot.h"

namespace solitaire {

template <typename T>
void OpenSample() {
  Panels().Open<T>();
}

template <>
inline void OpenSample<PanelPopUpdate>() {
  Panels().Open<PanelPopUpdate>({.ToVersionCode = "2.0.0", .Forced_updating = 0});
}

template <>
inline void OpenSample<PanelPreload>() {
  // Opening it again would start the managers a second time.
  if (!Panels().IsOpen<PanelPreload>()) throw PilotError("PanelPreload opens only at launch; use restart");
}

template <>
inline void OpenSample<PanelPopFrontDetail>() {
  Panels().Open<PanelPopFrontDetail>({.FrontSkinId = 1});
}

template <>
inline void OpenSample<PanelPopReward>() {
  ItemTool::GetItem({{RewardItem::Counted(ItemType::Coin, 300), {ItemType::BG, "bg_06"}}});
}

template <>
inline void OpenSample<PanelPopAddExp>() {
  Panels().Open<PanelPopAddExp>({.AddExp = 400});
}

template <>
inline void OpenSample<PanelPopComboWin>() {
  Panels().Open<PanelPopComboWin>({._comboCount = 1});
}

template <>
inline void OpenSample<PanelPopFirstComplete>() {
  Panels().Open<PanelPopFirstComplete>({.coinGain = 52});
}

template <>
inline void OpenSample<PanelPopDataMigration>() {
  Panels().Open<PanelPopDataMigration>({{.CoinCnt = 128450, .MagicCnt = 14, .CurLevelUp = 37, .GotThemeCnt = 341}});
}

template <>
inline void OpenSample<PanelPopUploadDownload>() {
  Panels().Open<PanelPopUploadDownload>({true, {.CoinCnt = 480, .MagicCnt = 2, .CurLevelUp = 1, .GotThemeCnt = 164}});
}

}  // namespace solitaire
