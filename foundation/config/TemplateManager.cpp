#include "foundation/config/TemplateManager.h"

#include "engine/scene/ResourceKit.h"

namespace solitaire {

void TemplateManager::Init() {
  const auto load = [](auto& table, std::string_view name) {
    const std::string asset = Format("Template/{0}.txt", name);
    table.Parse(Resources().PathOf(asset).string(), Resources().LoadText(asset));
  };
  load(lstAdanalyticTemplate, "AdanalyticTemplate");
  load(lstAnalyticTemplate, "AnalyticTemplate");
  load(lstBeatplayerTemplate, "BeatplayerTemplate");
  load(lstBoardskinTemplate, "BoardskinTemplate");
  load(lstBonusitemTemplate, "BonusitemTemplate");
  load(lstCardbackskinTemplate, "CardbackskinTemplate");
  load(lstCardfrontskinTemplate, "CardfrontskinTemplate");
  load(lstDailychallengeTemplate, "DailychallengeTemplate");
  load(lstDialTemplate, "DialTemplate");
  load(lstLevelupTemplate, "LevelupTemplate");
  load(lstLanguageTemplate, "LanguageTemplate");
}

}  // namespace solitaire
