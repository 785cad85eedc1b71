/*
 * Runs as one chain of routines: the cards go out one at a time, the offers follow in turn, and at
 * the end the game state is set to Playing. An offer opens its pop-up if its conditions hold and
 * then waits for it to close, so the next offer is judged only after that. The festival comes last
 * and is not waited for. Stored flags keep the rating and notification requests from returning,
 * and a field of the panel does the same for the update check during a run.
 */
#include "foundation/config/GConstDefine.h"
#include "foundation/native/PlatformUtil.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "progression/festival/PanelPopFestivalChallenge.h"
#include "progression/levels/LevelUpManager.h"
#include "progression/rewards/PanelPopRewardCenter.h"
#include "progression/rewards/RewardCenterManager.h"
#include "services/feedback/PanelPopFeedback.h"
#include "services/feedback/PanelPopRate.h"
#include "services/remoteconfig/FirebaseManager.h"
#include "table/effects/HintCardsController.h"
#include "table/piles/HidenCardsController.h"
#include "table/piles/PlayingCardsController.h"
#include "table/screens/PanelGame.h"
#include "table/screens/PanelPopNotification.h"
#include "table/screens/PanelPopUpdate.h"

namespace solitaire {
namespace {

constexpr double SECONDS_BEFORE_DEAL = 1;
constexpr double SECONDS_BETWEEN_CARDS = 0.02;

// The least number of completed levels for each offer: with 4 there is no request for a rating,
// with 5 there can be.
constexpr int WINS_BEFORE_UPDATE = 1;
constexpr int WINS_BEFORE_RATING = 5;
constexpr int WINS_BEFORE_NOTIFICATIONS = 6;

Routine OfferDailyGift() {
  if (RewardCenterManager::Instance().AutoPopCondition()) Panels().Open<PanelPopRewardCenter>();
  // Outside the if, so a reward center that was opened elsewhere holds up the chain as well.
  co_await Panels().UntilClosed<PanelPopRewardCenter>();
}

Routine AskForRating() {
  if (Contains::GetToalCompleteLevelCount() >= WINS_BEFORE_RATING && !Contains::IsShowRate.Get()) {
    Panels().Open<PanelPopRate>();
    // Stored at the showing, not at the answer, so a player who just closes the pop-up is not
    // asked again.
    Contains::IsShowRate.Set(true);
  }
  co_await Panels().UntilClosed<PanelPopRate>();
  // A modest rating leads on to the feedback form, which nothing of the chain should cover.
  co_await Panels().UntilClosed<PanelPopFeedback>();
}

Routine AskForNotifications() {
  if (Contains::GetToalCompleteLevelCount() >= WINS_BEFORE_NOTIFICATIONS && !PlatformUtil::HaveNotificatoinLimits() &&
      Contains::ShowedNotificationDialogFirst.Get() == 0) {
    Panels().Open<PanelPopNotification>();
    Contains::ShowedNotificationDialogFirst.Set(1);
  }
  co_await Panels().UntilClosed<PanelPopNotification>();
}

void ShowFestival() {
  auto& festival = FestivalChallengeManager::Instance();
  // Reads and clears the flag in one step, so a completed challenge is shown once. When it was
  // set, the other branch is not tried at this deal.
  if (std::exchange(festival.IsCompletedFastivalChallenge, false)) {
    Panels().Open<PanelPopFestivalChallenge>({.IsCompletedLevel = true});
  } else if (!Contains::IsShowedDialogFastivalChallengeByDay.Get() &&
             LevelUpManager::Instance().GetCurLevelId() >= GConstDefine::FestivalChallengeUnlockLevel &&
             festival.FestivalChallengeType() == FestivalChallengeManager::Type::Start &&
             !Panels().IsOpen<PanelPopFestivalChallenge>()) {
    Panels().Open<PanelPopFestivalChallenge>();
  }
}

}  // namespace

// The stock is stacked so that dealing from its top puts each card where the board record has it.
Routine PanelGame::DistributeTheCards() {
  co_await Seconds(SECONDS_BEFORE_DEAL);
  auto& tableau = PlayingCardsController::Instance();
  auto& stock = HidenCardsController::Instance();
  const int columns = static_cast<int>(tableau.Columns().size());
  for (int pass = 0; pass < columns; ++pass) {
    SoundManager::PlaySound(GSoundKey::DistributeCard);
    // Each pass starts one column further right. With 7 columns the passes deal 7, 6 and so on
    // down to 1, 28 cards in all; the last argument is true only for the final card of a column.
    for (int column = pass; column < columns; ++column) {
      CardBehaviour* card = stock.GetLastCardHolderInLock();
      // Without a card the column is passed over, and no pause is spent on it.
      if (!card) continue;
      tableau.DealCard(*card, column, column == pass);
      co_await Seconds(SECONDS_BETWEEN_CARDS);
    }
  }
  co_await NextFrame();
  stock.RefreshCards();
  GameManager::Instance().StatisticsStartLevelCount();
  co_await CheckPanelPop();
}

Routine PanelGame::CheckPanelPop() {
  co_await OfferUpdate();
  co_await OfferDailyGift();
  co_await AskForRating();
  co_await AskForNotifications();
  ShowFestival();
  co_await NextFrame();
  // Comes a frame after ShowFestival, even if its pop-up is still open. The automatic hint is
  // added only once the state is Playing.
  GameManager::Instance().SetGameState(GEnum::GameState::Playing);
  HintCardsController::Instance().AddAutoHint();
}

// Checked once a run, after the first deal at which the remote configuration is there.
Routine PanelGame::OfferUpdate() {
  if (_wasCheckedNeedUpdateApp || Contains::GetToalCompleteLevelCount() < WINS_BEFORE_UPDATE) co_return;
  const FirebaseManager& remote = FirebaseManager::Instance();
  if (!remote.IsRemoteConfigFetchSuccess()) co_return;
  if (const std::optional<UpdateInfo> update = remote.UpdateCheck()) {
    Panels().Open<PanelPopUpdate>(
        {.ToVersionCode = update->upgdate_to_version, .Forced_updating = update->forced_updating});
  }
  co_await Panels().UntilClosed<PanelPopUpdate>();
  // Also set when there was no update to offer. The early returns leave it false, so a later deal
  // tries again.
  _wasCheckedNeedUpdateApp = true;
}

}  // namespace solitaire
