/*
 * Shows the festival's puzzles as pages of pieces and celebrates the piece just won. The pages are
 * built once; each load then gives the sections of the reply to pages of their size and waits for
 * all their pictures. ActivityPages stays empty until the last one has come, which marks the panel
 * as not yet loaded. Then a page is chosen and, after a win, its piece is turned, progress is
 * stored, and a badge flies to the statistics button if a section was completed.
 */
#include "progression/festival/PanelPopFestivalChallenge.h"

#include <algorithm>

#include "engine/scene/ResourceKit.h"
#include "foundation/prefs/Contains.h"
#include "foundation/util/Util.h"
#include "game/stats/PanelPopStatistics.h"

namespace solitaire {
namespace {

constexpr double TURN_DELAY = 0.8;
constexpr Vec2 AchieveTarPos = {0, 0};
constexpr double FLIGHT_SECONDS = 0.7;
// Shared evenly by the two spans of the curve, so it must be even: 20 gives 10 points each.
constexpr int FLIGHT_STEPS = 20;

FestivalChallengeManager& Festival() { return FestivalChallengeManager::Instance(); }

// Changes only the look: a gray arrow still takes clicks, and ShowPage turns down the index that
// they lead to.
void ShowArrow(const Button& arrow, std::string_view side, bool leads_somewhere) {
  const std::string look = Format("btn_next_page_{0}{1}", leads_somewhere ? "" : "gray_", side);
  arrow.Set("sprite", Resources().LoadSprite(look));
}

// A Catmull-Rom spline through the three points, without its start.
std::vector<Vec2> CurveThrough(Vec2 from, Vec2 by, Vec2 to) {
  // Each outer control mirrors the middle point about an end, so the curve sets out from `from`
  // towards `by` and reaches `to` coming from `by`. With 0 and 3 on one axis, the first control is
  // -3.
  const Vec2 controls[] = {from * 2 - by, from, by, to, to * 2 - by};
  constexpr int STEPS_PER_SPAN = FLIGHT_STEPS / 2;
  std::vector<Vec2> curve;
  for (int span = 0; span < 2; ++span) {
    const Vec2 a = controls[span], b = controls[span + 1], c = controls[span + 2], d = controls[span + 3];
    // At t = 1 the formula gives exactly c. Counting from 1 thus leaves out the start and lists
    // the middle point once, as the last of the first span.
    for (int step = 1; step <= STEPS_PER_SPAN; ++step) {
      const double t = static_cast<double>(step) / STEPS_PER_SPAN;
      curve.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
    }
  }
  return curve;
}

}  // namespace

void PanelPopFestivalChallenge::OnInit() {
  // The sizes must agree with PAGE_SIZES in the network tool. All pages are added before the first
  // load, because ActivityPages keeps pointers into pages_.
  AddPage("PageOne", FestivalChallengeManager::SmallSectionCardCnt);
  AddPage("PageTwo", FestivalChallengeManager::BigSectionCardCnt);
  AddPage("PageThree", FestivalChallengeManager::BigSectionCardCnt);

  BindCloseButton();
  OnButton(BtnStatistics, [] { Panels().Open<PanelPopStatistics>(); });
  BtnLeft.OnClick(*this, [this] { TurnPage(-1); });
  BtnRight.OnClick(*this, [this] { TurnPage(1); });

  Notices().On<FlipCardItemStateEventArgv>(*this, [this](const auto& state) { IsFlippingCard = state.isFlipingCard; });
  Events().On(*this, GEvent::FESTIVAL_COUNT_DOWN, &PanelPopFestivalChallenge::RefreshCountdown);
  // On a slow connection the daily reminder comes before the sections do.
  Events().On(*this, GEvent::FESTIVAL_INFO_REQUEST_SUCCESS, [this] {
    // Pages already shown are left alone, so a repeated notice does not disturb a turning piece.
    // While pictures are still awaited the list is empty too, and the load starts afresh.
    if (ActivityPages.empty()) LoadPages();
  });
}

void PanelPopFestivalChallenge::OnOpen() {
  ImgAchieve.SetActive(false);
  LoadPages();
  Contains::IsShowedDialogFastivalChallengeByDay.Set(true);
}

void PanelPopFestivalChallenge::OnClose() {
  if (mUIData.IsCompletedLevel) Festival().KeepUnshownWin();  // its page may never have got its picture
}

void PanelPopFestivalChallenge::AddPage(std::string_view name, int piece_count) {
  Page& page = pages_.emplace_back(Page{.node = Find(name)});
  for (int index = 0; index < piece_count; ++index) {
    page.pieces.push_back(&page.node.Find(Format("PuzzleItem{0}", index)).Add<PuzzleItem>());
  }
}

void PanelPopFestivalChallenge::RefreshCountdown() {
  if (Festival().CountdownStr().empty()) return;
  UIExtension::LocalizationText(TextTimeCount, GLanguageKey::ACHIEVE_EVENT_END, Festival().CountdownStr());
}

void PanelPopFestivalChallenge::LoadPages() {
  // Callbacks of an earlier load must end first, or they would count down the pictures of this
  // one.
  loading_.EndAll();
  ActivityPages.clear();
  for (const Page& page : pages_) page.node.SetActive(false);
  node().Set("pageCount", 0);

  if (const auto* info = Festival().GetInfoResponseData()) Find<Text>("TextTitle").SetText(info->title);
  const auto* reply = Festival().GetLevelResponseData();
  if (!reply) return;
  Festival().GetTopImage(loading_.Guard([this](const Sprite& picture) { ImgTopBg.SetSprite(picture); }));

  const std::vector<Page*> pages = AssignPages(*reply);
  const int challengeId = Festival().CurChallengeId();
  // Set before the first request, since a cached picture runs its callback at once, inside the
  // loop. Counting up in the loop would reach zero after the first cached picture and show the
  // panel too early.
  pictures_awaited_ = pages.size();
  for (const Page* page : pages) {
    const int sectionId = page->section.sectionId;
    const auto fill = [this, pages, page, challengeId, sectionId](const Sprite& picture) {
      for (int index = 0; index < std::ssize(page->pieces); ++index) {
        page->pieces[index]->SetData({challengeId, sectionId, index}, picture, page->section.levelList[index],
                                     Festival().IsCompleteLevel(sectionId, index));
      }
      // A picture that cannot be had never calls back, so the count stays above zero and no page
      // is shown.
      if (--pictures_awaited_ > 0) return;
      ActivityPages = pages;
      ChoosePage();
    };
    Festival().GetSectionImage(sectionId, loading_.Guard(fill));
  }
}

auto PanelPopFestivalChallenge::AssignPages(const FestivalChallengeManager::LevelResponseData& reply)
    -> std::vector<Page*> {
  // Kept in the order of the sections, not of pages_: sizes 15, 6, 15 give PageTwo, PageOne,
  // PageThree. Each section takes the first free page with as many pieces as it has levels, which
  // is what lets the fill index levelList by piece.
  std::vector<Page*> assigned;
  for (const auto& section : reply.sectionList) {
    const auto page = std::ranges::find_if(pages_, [&](const Page& candidate) {
      return candidate.pieces.size() == section.levelList.size() && !Util::Has(assigned, &candidate);
    });
    if (page == pages_.end()) return {};
    page->section = section;
    assigned.push_back(&*page);
  }
  return assigned;
}

void PanelPopFestivalChallenge::ChoosePage() {
  const auto is_unfinished = [](const Page* page) { return !Festival().IsCompleteSection(page->section.sectionId); };
  // The search stops before the last page, so its result can be dereferenced even when every
  // section is complete; the last page is then chosen. The list must not be empty, and it is not,
  // as only a page's own picture leads here.
  const auto chosen = std::find_if(ActivityPages.begin(), ActivityPages.end() - 1, is_unfinished);
  PuzzleItem* won = WonPiece(**chosen);
  // Must be set before ShowPage, which would otherwise point at a next piece while the won one is
  // still to be turned.
  IsCompletedFlipCardAni = won == nullptr;
  node().Set("pageCount", static_cast<int>(ActivityPages.size()));
  ShowPage(static_cast<int>(chosen - ActivityPages.begin()));
  if (won) TurnWonPiece(*won);
}

void PanelPopFestivalChallenge::ShowPage(int index) {
  Log::Warning("set page");
  // The cast comes before the subtraction, so an empty list gives -1 and every index is refused.
  const int last = static_cast<int>(ActivityPages.size()) - 1;
  if (index < 0 || index > last) return;

  CurPageIndex = index;
  node().Set("page", index);
  for (const Page* page : ActivityPages) page->node.SetActive(page == ActivityPages[index]);
  TextNewble.SetText(ActivityPages[index]->section.title);
  ShowArrow(BtnLeft, "left", index > 0);
  ShowArrow(BtnRight, "right", index < last);

  const bool is_locked = index > 0 && !Festival().IsCompleteSection(ActivityPages[index - 1]->section.sectionId);
  ImgLockBg.SetActive(is_locked);
  PointAtNextPiece(!is_locked && IsCompletedFlipCardAni);
}

void PanelPopFestivalChallenge::TurnPage(int step) {
  if (!IsFlippingCard) ShowPage(CurPageIndex + step);
}

void PanelPopFestivalChallenge::PointAtNextPiece(bool may_show) const {
  const auto& pieces = ActivityPages[CurPageIndex]->pieces;
  const auto next = std::ranges::find_if_not(pieces, &PuzzleItem::GetShowState);
  ObjTutorial.SetActive(may_show && next != pieces.end());
  if (next != pieces.end()) ObjTutorial.SetPosition((*next)->node().Position());
}

PuzzleItem* PanelPopFestivalChallenge::WonPiece(const Page& page) const {
  if (!mUIData.IsCompletedLevel) return nullptr;
  const auto won = std::ranges::find(page.pieces, Festival().LastWonPiece(), &PuzzleItem::Piece);
  // The match covers challenge, section and index, so a win from another festival turns nothing
  // here. A piece already showing is not turned again.
  return won == page.pieces.end() || (*won)->GetShowState() ? nullptr : *won;
}

void PanelPopFestivalChallenge::TurnWonPiece(PuzzleItem& piece) {
  const auto save = [this] { IsCompletdSection = Festival().CompleteFinishedSections(); };
  const auto finish = [this] {
    // The exchange clears the flag, so one completed section flies one badge. The page is then
    // shown again because the stored win may have changed which piece is next.
    if (std::exchange(IsCompletdSection, false)) FlyBadge();
    IsCompletedFlipCardAni = true;
    ShowPage(CurPageIndex);
  };
  piece.FlipCardAni(save, loading_.Guard(finish), TURN_DELAY);
}

void PanelPopFestivalChallenge::FlyBadge() {
  const int sectionId = ActivityPages[CurPageIndex]->section.sectionId;
  ImgAchieve.SetSprite(FestivalChallengeManager::GetSectionAchieve(Festival().CurChallengeId(), sectionId));
  ImgAchieve.SetLocalPosition(AchieveTarPos);
  ImgAchieve.SetScale(0);
  ImgAchieve.SetActive(true);

  // Read only after the badge has been placed, as the flight starts from there.
  const Vec2 from = ImgAchieve.Position();
  const Vec2 to = BtnStatistics.Position();
  // The path bends through half of this point, towards the origin: from (100, 300) to (500, 100)
  // the midpoint is (300, 200) and the bend (150, 100).
  const Vec2 midpoint = (from + to) / 2;
  // Runs beside the flight of 0.7 seconds, so the button starts to swell 0.1 seconds before the
  // badge arrives.
  const Sequence welcome =
      Sequence(*this).Wait(0.6).Then(BtnStatistics.ScaleTo(1.2, 0.15)).Then(BtnStatistics.ScaleTo(1, 0.15));
  const Sequence flight =
      Sequence(*this)
          .Then(ImgAchieve.ScaleTo(0.2, FLIGHT_SECONDS))
          .With(ImgAchieve.FollowPath(CurveThrough(from, midpoint / 2, to), FLIGHT_SECONDS).SetEase(Ease::Linear))
          .Call([this] { ImgAchieve.SetActive(false); });
  Sequence(*this)
      .Then(ImgAchieve.ScaleTo(1.8, 0.35))
      .Then(ImgAchieve.ScaleTo(1.5, 0.3))
      .Then(ImgAchieve.ScaleTo(1.6, 0.2))
      .Wait(0.4)
      .Then(flight)
      .With(welcome);
}

}  // namespace solitaire
