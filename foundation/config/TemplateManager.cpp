/*
 * Fills the design tables on a background thread and holds the getters back until it is done.
 * Until the future has been collected, the tables belong to that thread.
 */
#include "foundation/config/TemplateManager.h"

#include "engine/scene/ResourceKit.h"

namespace solitaire {

void TemplateManager::Init() {
  reading_ = std::async(std::launch::async, [this] { Read(); });
}

const TemplateManager& TemplateManager::Ready() const {
  if (reading_.valid()) {
    try {
      // Waits for the reader, and leaves the future invalid, so later calls skip this block.
      reading_.get();
    } catch (...) {
      // A future hands over its exception only once; the copy lets each later call throw it again.
      fault_ = std::current_exception();
    }
  }
  if (fault_) std::rethrow_exception(fault_);
  return *this;
}

void TemplateManager::Read() {
  const ResourceKit& resources = Resources();
  // Generic because each table has its own row type. The path goes to Parse only to name the file
  // in errors.
  const auto load = [&resources](auto& table, std::string_view name) {
    const std::string asset = Format("Template/{0}.txt", name);
    table.Parse(resources.PathOf(asset).string(), resources.LoadText(asset));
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
