/*
 * Fills a pager with either animated lessons or festival pictures, as IsFestival decides. SetPanel
 * builds the pages anew at each opening and must run before a lesson is played. _nowIndex is the
 * current page for arrows, swipes and text alike: TurnPage moves it for the arrows, and OnDragView
 * takes the page that the pager reports and brings the display into line.
 */
#include "table/screens/PanelPopHowToPlay.h"

#include <array>

#include "engine/scene/ResourceKit.h"
#include "table/screens/CommonComController.h"
#include "table/screens/LessonPlayer.h"

namespace solitaire {
namespace {

constexpr std::array<std::string_view, LESSON_COUNT> RULE_KEYS = {
    GLanguageKey::HOW_TO_PLAY_DES_ONE, GLanguageKey::HOW_TO_PLAY_DES_TWO, GLanguageKey::HOW_TO_PLAY_DES_THREE,
    GLanguageKey::HOW_TO_PLAY_DES_FOUR, GLanguageKey::HOW_TO_PLAY_DES_FIVE};
constexpr std::array<std::string_view, 3> FESTIVAL_KEYS = {GLanguageKey::HOW_TO_PLAY_CHALLENGE_DES_ONE,
                                                           GLanguageKey::HOW_TO_PLAY_CHALLENGE_DES_TWO,
                                                           GLanguageKey::HOW_TO_PLAY_CHALLENGE_DES_THREE};

constexpr double HideAniTime = 0.4;
constexpr double HIDE_FADE_SECONDS = 0.2;
// Shorter than the flight of 0.4 seconds, so the icon reacts 0.1 seconds before the sheet arrives.
constexpr double ICON_REACTS_AFTER = 0.3;

void ShowArrow(const Button& arrow, std::string_view side, bool is_pressable) {
  // The name is built from state and side: a left arrow that can't be pressed uses
  // btn_next_page_gray_left.
  arrow.Set("sprite", Resources().LoadSprite(Format("btn_next_page_{0}{1}", is_pressable ? "" : "gray_", side)));
  arrow.SetInteractable(is_pressable);
}

}  // namespace

void PanelPopHowToPlay::OnInit() {
  OnButton(BtnClose.btn, [this] { CloseSelf(); });
  OnButton(BtnLeft, [this] { TurnPage(-1); });
  OnButton(BtnRight, [this] { TurnPage(1); });
  pager_.OnPageChange = Guard([this](int page) { OnDragView(page); });
  // Only the first lesson is set out at the opening, which keeps that quick. A swipe sets out the ones beside it.
  Button(pager_.node()).OnPointer(*this, PointerPhase::BeginDrag, [this](const PointerEvent&) {
    // At the first page this asks for page -1, which PlayLesson ignores, as it does a page past
    // the last.
    PlayLesson(pager_.CurIndex - 1);
    PlayLesson(pager_.CurIndex + 1);
  });
}

void PanelPopHowToPlay::OnOpen() {
  SetPanel();
  OnDragView(0);
  PlayLesson(0);
}

void PanelPopHowToPlay::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::HOW_TO_PLAY_DES_TITLE);
  UIExtension::LocalizationText(TextDes, PageKeys()[_nowIndex]);
  BtnClose.LocalizationText(GLanguageKey::COMMOM_CLOSE);
}

std::span<const std::string_view> PanelPopHowToPlay::PageKeys() const {
  if (IsFestival()) return FESTIVAL_KEYS;
  return RULE_KEYS;
}

void PanelPopHowToPlay::SetPanel() {
  // The list is emptied before the pages are destroyed, so it never holds a page that is gone.
  for (const Node& page : std::exchange(_itemList, {})) page.Destroy();
  const Node holder = Find("HowToPlayItemHolder");
  for (int index = 0; index < PageCount(); ++index) {
    const Node& page = _itemList.emplace_back(Resources().Instantiate("howtoplayitem", holder));
    if (IsFestival()) {
      // Pictures count from 1, pages from 0: page 0 shows img_match_01.
      page.Set("sprite", Resources().LoadSprite(Format("img_match_0{0}", index + 1)));
    } else {
      page.Add<LessonPlayer>(LessonOfPage(index));
    }
  }
  node().Set("pageCount", PageCount());
  pager_.SetMaxIndex(PageCount());
  pager_.ResetPosition();
}

void PanelPopHowToPlay::PlayLesson(int page) const {
  // Festival pages carry no LessonPlayer, so that test has to come before Get.
  if (!IsFestival() && page >= 0 && page < PageCount()) _itemList.at(page).Get<LessonPlayer>()->Restart();
}

void PanelPopHowToPlay::TurnPage(int step) {
  const int page = _nowIndex + step;
  if (page < 0 || page >= PageCount()) return;
  // Set at once and not left to the pager, so each press counts from the last target: two quick
  // presses at page 1 lead to page 3, if there is one. The arrows and the text are left to
  // OnDragView.
  _nowIndex = page;
  pager_.SetCurIndex(page);
  PlayLesson(page);
}

void PanelPopHowToPlay::OnDragView(int page) {
  _nowIndex = page;
  node().Set("pageIndex", page);
  ShowArrow(BtnLeft, "left", page > 0);
  ShowArrow(BtnRight, "right", page < PageCount() - 1);
  UIExtension::LocalizationText(TextDes, PageKeys()[page]);
}

// The callback is passed on either way, to the plain closing or to the end of the flight.
void PanelPopHowToPlay::HideAnimation(Action callback) {
  if (!mUIData.useCustomAni) return Panel::HideAnimation(std::move(callback));
  // Only the sheet flies; the backdrop fades where it is.
  const Node sheet = Find("PanelBase");
  Sequence(*this)
      .Then(sheet.MoveTo(CommonComController::Instance().GetHowToPlayIconPos(), HideAniTime))
      .With(sheet.ScaleTo(0, HideAniTime))
      .With(node().FadeTo(0, HIDE_FADE_SECONDS).SetEase(Ease::InQuad))
      .Call(std::move(callback));
  // Timed from the start of the closing, beside the sequence and not as a step of it.
  After(ICON_REACTS_AFTER, [] { Events().Send(GEvent::HOW_TO_PLAY_DIALOG_CLOSE); });
}

}  // namespace solitaire
