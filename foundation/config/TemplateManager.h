// All design tables, read once at start-up before any manager is used.
#pragma once

#include "engine/core/Singleton.h"
#include "foundation/config/DesignTable.h"
#include "foundation/config/Templates.h"

namespace solitaire {

class TemplateManager final : public Singleton<TemplateManager> {
 public:
  // Throws on the first fault, naming its file and line.
  void Init();

  const auto& GetAdanalyticTemplate() const { return lstAdanalyticTemplate; }
  const auto& GetAnalyticTemplate() const { return lstAnalyticTemplate; }
  const auto& GetBeatplayerTemplate() const { return lstBeatplayerTemplate; }
  const auto& GetBoardskinTemplate() const { return lstBoardskinTemplate; }
  const auto& GetBonusitemTemplate() const { return lstBonusitemTemplate; }
  const auto& GetCardbackskinTemplate() const { return lstCardbackskinTemplate; }
  const auto& GetCardfrontskinTemplate() const { return lstCardfrontskinTemplate; }
  const auto& GetDailychallengeTemplate() const { return lstDailychallengeTemplate; }
  const auto& GetDialTemplate() const { return lstDialTemplate; }
  const auto& GetLevelupTemplate() const { return lstLevelupTemplate; }
  const auto& GetLanguageTemplate() const { return lstLanguageTemplate; }

 private:
  DesignTable<AdanalyticTemplate> lstAdanalyticTemplate;
  DesignTable<AnalyticTemplate> lstAnalyticTemplate;
  DesignTable<BeatplayerTemplate> lstBeatplayerTemplate;
  DesignTable<BoardskinTemplate> lstBoardskinTemplate;
  DesignTable<BonusitemTemplate> lstBonusitemTemplate;
  DesignTable<CardbackskinTemplate> lstCardbackskinTemplate;
  DesignTable<CardfrontskinTemplate> lstCardfrontskinTemplate;
  DesignTable<DailychallengeTemplate> lstDailychallengeTemplate;
  DesignTable<DialTemplate> lstDialTemplate;
  DesignTable<LevelupTemplate> lstLevelupTemplate;
  DesignTable<LanguageTemplate> lstLanguageTemplate;
};

}  // namespace solitaire
