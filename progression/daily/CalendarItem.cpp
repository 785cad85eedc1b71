#include "progression/daily/CalendarItem.h"

#include "foundation/audio/SoundManager.h"

namespace solitaire {
namespace {

constexpr Color SELECTED_INK = Color::Rgb(0xFFFFFF);
constexpr Color INK = Color::Rgb(0x000000);

}  // namespace

CalendarItem::CalendarItem(const Node& node, int id) : Component(node), id_(id) {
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
  ImageCrown.SetAlpha(1);
}

void CalendarItem::OnClick() const {
  if (!data_.IsClick) return;
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  DailyChallengeManager::Instance().SetCurSelectDayOfMonth(id_);
}

}  // namespace solitaire
