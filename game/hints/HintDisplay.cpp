// The game controller's hints: showing what the search found, and telling whether any move is left.
#include "engine/panels/PanelKit.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/ui/ToastSystem.h"
#include "game/flow/CardTable.h"
#include "game/flow/GameManager.h"
#include "game/flow/IQManager.h"

namespace solitaire {
namespace {

constexpr float DURATION_PREVIEW = 1.0f;  // seconds that each hint shows

}  // namespace

bool GameManager::IsCanotMove() const { return !game_data_ || game_data_->IsStuck(CardsPerDraw()); }

bool GameManager::ShowHint() {
  if (hint_display_.IsActive() || !game_data_) return true;
  std::vector<HintPath> paths = game_data_->GetHintPaths(/*isFromHasK=*/false);
  if (paths.empty()) return false;
  IQManager::Instance().ChangeScore(AddScoreType::UseHint);
  hint_display_ = current_deal_.StartRoutine(ShowHints(std::move(paths)));
  return true;
}

Routine GameManager::ShowHints(std::vector<HintPath> hintPaths) {
  for (int number = 0; const HintPath& path : hintPaths) {
    ToastSystem::Instance().ShowToastHint(Format("{0} <color=#1AE7FF>{1}</color>  / {2}",
                                                 Localize(GLanguageKey::HINT_TOAST_MOVE), ++number, hintPaths.size()));
    if (path.StockAction == HintStockAction::None) {
      TheTable().ShowHint(path);
    } else {
      TheTable().BlinkStock(true);
    }
    // A pop-up ends the show: it would play on behind it, unseen, and keep the table drawing.
    const double until = Clock().Time() + DURATION_PREVIEW;
    QWaitUntil shown([until] { return IsDue(until, TimeBase::Scaled) || Panels().IsPopOpen(); });
    co_await shown;
    if (Panels().IsPopOpen()) {
      ToastSystem::Instance().HideHintToast();
      TheTable().BlinkStock(false);
      break;
    }
  }
  TheTable().EndHint();
}

void GameManager::DisableHintGame() {
  hint_display_.Cancel();
  CardTable& table = TheTable();
  if (!table.Exists()) return;
  table.BlinkStock(false);
  table.EndHint();
}

}  // namespace solitaire
