/*
 * Shows one day of the month grid and reports clicks on it to DailyChallengeManager. The manager
 * owns the selection; a cell only compares it with its own place when SetData runs, so the cells
 * need SetData again after the selection moves.
 */
#include "progression/daily/CalendarItem.h"

#include "foundation/audio/SoundManager.h"

namespace solitaire {
namespace {

constexpr Color SELECTED_INK = Color::Rgb(0xFFFFFF);
constexpr Color INK = Color::Rgb(0x000000);

constexpr double REVEAL_SCALE = 2;
constexpr double REVEAL_SECONDS = 0.5;
constexpr double HIGHLIGHT_SECONDS = 1.5;

}  // namespace

CalendarItem::CalendarItem(const Node& node, int id, Node highlight)
    : Component(node), id_(id), ObjHighLight(std::move(highlight)) {
  Button(node).OnClick(*this, [this] { OnClick(); });
}

void CalendarItem::SetData(CalendarItemData data) {
  data_ = std::move(data);
  const bool is_selected = DailyChallengeManager::Instance().curSelectBigCalendarIndex() == id_;
  node().SetAlpha(data_.IsVisable ? 1 : 0);  // a blank cell keeps its place in the grid
  ImageRed.SetActive(is_selected);
  TextDay.SetText(data_.DayIndex);
  TextDay.SetColor(is_selected ? SELECTED_INK : INK);
  ImageCrown.SetActive(data_.IsComplete);
  ImageCrown.SetSprite(data_.SpriteCrown);
  // Brings back a crown that HideCrownImage made transparent.
  ImageCrown.SetAlpha(1);
}

// The crown grows from nothing to double size, is lit for 1.5 seconds and shrinks to its normal
// size, 2.5 seconds in all. The highlight is switched off before the end because other cells use
// the same node.
void CalendarItem::PlayAni(Action onComplete) const {
  ImageCrown.SetAlpha(0);
  ImageCrown.SetScale(0);
  Sequence(*this)
      .Then(ImageCrown.FadeTo(1, REVEAL_SECONDS))
      .With(ImageCrown.ScaleTo(REVEAL_SCALE, REVEAL_SECONDS))
      .Call([this] { Highlight(); })
      .Wait(HIGHLIGHT_SECONDS)
      .Call([this] { ObjHighLight.SetActive(false); })
      .Then(ImageCrown.ScaleTo(1, REVEAL_SECONDS))
      .OnComplete(std::move(onComplete));
}

void CalendarItem::Highlight() const {
  SoundManager::PlaySound(GSoundKey::GetCrown);
  ObjHighLight.SetPosition(GetCrownImgPos());
  ObjHighLight.SetActive(true);
}

void CalendarItem::OnClick() const {
  // A blank cell is merely transparent, so its clicks must be dropped here.
  if (!data_.IsClick) return;
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  // Passes the place in the grid, not the day; the manager converts it.
  DailyChallengeManager::Instance().SetCurSelectDayOfMonth(id_);
}

}  // namespace solitaire
