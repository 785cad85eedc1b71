// All design tables, read once at start-up before any manager is used.
#pragma once

#include <exception>
#include <future>

#include "engine/core/Singleton.h"
#include "foundation/config/DesignTable.h"
#include "foundation/config/Templates.h"

namespace solitaire {

class TemplateManager final : public Singleton<TemplateManager> {
 public:
  // Reads the tables on a thread of their own, beside the first frame; the first look at one waits for them. That
  // look throws on the first fault, naming its file and line, and so does every later one.
  void Init();

  const auto& GetAdanalyticTemplate() const { return Ready().lstAdanalyticTemplate; }
  const auto& GetAnalyticTemplate() const { return Ready().lstAnalyticTemplate; }
  const auto& GetBeatplayerTemplate() const { return Ready().lstBeatplayerTemplate; }
  const auto& GetBoardskinTemplate() const { return Ready().lstBoardskinTemplate; }
  const auto& GetBonusitemTemplate() const { return Ready().lstBonusitemTemplate; }
  const auto& GetCardbackskinTemplate() const { return Ready().lstCardbackskinTemplate; }
  const auto& GetCardfrontskinTemplate() const { return Ready().lstCardfrontskinTemplate; }
  const auto& GetDailychallengeTemplate() const { return Ready().lstDailychallengeTemplate; }
  const auto& GetDialTemplate() const { return Ready().lstDialTemplate; }
  const auto& GetLevelupTemplate() const { return Ready().lstLevelupTemplate; }
  const auto& GetLanguageTemplate() const { return Ready().lstLanguageTemplate; }

 private:
  void Read();
  const TemplateManager& Ready() const;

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
  mutable std::exception_ptr fault_;
  // Last, so that it waits for the thread before the tables go.
  mutable std::future<void> reading_;
};

}  // namespace solitaire
