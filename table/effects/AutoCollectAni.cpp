/*
 * Plays the win celebration as one timed sequence for each card plus a last one that cleans up.
 * PlayAni builds the figure, and Journey takes a card from its foundation to its slot, through the
 * ride and back. Meanwhile the cards are children of the slots, so they must be home before
 * CompleteAni destroys the figure. KillAni completes the sequences in their stored order, which
 * keeps the clean-up last.
 */
#include "table/effects/AutoCollectAni.h"

#include "foundation/audio/SoundManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/effects/LinePathPrefab.h"
#include "table/piles/ResultCardsController.h"

namespace solitaire {
namespace {

constexpr int DECK = GConstDefine::MAX_CARDS_NUM;
constexpr int FOUNDATIONS = GConstDefine::MAX_FOUND_NUM;
constexpr double DEPARTURE_GAP_SECONDS = 0.1;
constexpr double GLIDE_SECONDS = 0.3;
constexpr double LOOP_SECONDS = 6.3;
constexpr double HOLD_SECONDS = 1;
constexpr double RETURN_SECONDS = 1;
constexpr double REST_SECONDS = 0.1;

// The four Kings first, the four Aces last.
std::vector<Node> CardsFromTheTop() {
  std::vector<Node> cards;
  // With 52 cards on 4 foundations, the place runs from 12, the King, down to 0, the Ace.
  for (int place = DECK / FOUNDATIONS - 1; place >= 0; --place) {
    for (int foundation = 0; foundation < FOUNDATIONS; ++foundation) {
      CardBehaviour* card = ResultCardsController::Instance().GetAllCardsInHolder(foundation).at(place);
      cards.push_back(card->node());
    }
  }
  return cards;
}

Tween Settle(const Node& card, double seconds) {
  return Sequence(card.Life())
      .Then(card.LocalMoveTo({}, seconds))
      .With(card.RotateTo(0, seconds))
      .With(card.ScaleTo(1, seconds));
}

double RideSeconds(const LinePathPrefab& figure) {
  return figure.GetLineType() == LineType::Loop ? LOOP_SECONDS : HOLD_SECONDS;
}

}  // namespace

void AutoCollectAni::PlayAni(GEnum::AutoCollectAniType type) {
  KillAni();
  aniState = type;
  figure_ = Node::Create(node(), "Figure");
  const auto& figure = figure_.Add<LinePathPrefab>(AutoCollectScriptable::FigureOf(type));
  for (int index = 0; const Node& card : CardsFromTheTop()) LstSequences.push_back(Journey(card, index++, figure));

  // The figure is formed after 52 * 0.1 + 0.3 = 5.5 seconds. A Loop figure then ends at 12.9
  // seconds, the others at 7.6.
  const double until_formed = DECK * DEPARTURE_GAP_SECONDS + GLIDE_SECONDS;
  LstSequences.push_back(
      Sequence(*this).Wait(until_formed + RideSeconds(figure) + RETURN_SECONDS + REST_SECONDS).Call([this] {
        CompleteAni();
      }));
  Confetti.SetActive(true);
  music_ = SoundManager::PlaySound(GSoundKey::AutoCompleteFlash, true);
}

Tween AutoCollectAni::Journey(const Node& card, int index, const LinePathPrefab& figure) {
  const Node& slot = figure.Slot(index);
  // Read now, while the card still hangs on its foundation; during the journey its parent is the
  // slot.
  const Node foundation = card.Parent();
  const Sequence journey(*this);
  // The two waits make all cards start the ride together: index 10 waits 1.0, glides 0.3 and waits
  // 4.2, again 5.5 seconds.
  journey.Wait(DEPARTURE_GAP_SECONDS * index)
      .Call([card, slot] { card.SetParent(slot); })
      .Then(Settle(card, GLIDE_SECONDS))
      .Wait(DEPARTURE_GAP_SECONDS * (DECK - index));
  if (figure.GetLineType() == LineType::Loop) {
    journey.Then(slot.FollowPath(figure.PathArray(index), LOOP_SECONDS).SetEase(Ease::Linear));
  } else {
    journey.Wait(HOLD_SECONDS);
  }
  // They come home in the order in which they left, which puts the Aces on top.
  return journey.Call([card, foundation] { card.SetParent(foundation); }).Then(Settle(card, RETURN_SECONDS));
}

void AutoCollectAni::KillAni() {
  // The list is emptied before the loop, because the last sequence calls CompleteAni, which clears
  // the member and would break an iteration over it.
  for (const Tween& sequence : std::exchange(LstSequences, {})) sequence.Complete();
}

void AutoCollectAni::CompleteAni() {
  LstSequences.clear();
  figure_.Destroy();
  Confetti.SetActive(false);
  std::exchange(music_, {}).Stop();
  aniState = GEnum::AutoCollectAniType::None;
}

}  // namespace solitaire
