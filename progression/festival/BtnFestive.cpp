/*
 * Boils the player's level and the festival manager's data down to one state and shows the
 * matching background. The manager's notices, the node being shown and a retry all lead to
 * RefreshUI, which asks CurrentType and passes the answer to ChangeBtnType. Countdown ticks take a
 * shorter path and rewrite only the text. A tap acts on the state last shown, held in _btnType.
 */
#include "progression/festival/BtnFestive.h"

#include "foundation/config/GConstDefine.h"
#include "foundation/ui/ToastSystem.h"
#include "progression/festival/PanelPopFestivalChallenge.h"
#include "progression/levels/LevelUpManager.h"

namespace solitaire {
namespace {

using State = FestivalChallengeManager::Type;

FestivalChallengeManager& Festival() { return FestivalChallengeManager::Instance(); }

}  // namespace

// The success event may have been sent before this button existed, so the flag starts from the
// manager's own record; otherwise the entry could wait on Loading for an event already gone.
BtnFestive::BtnFestive(const Node& node, Action openGuide)
    : Component(node), IsFestivalInfoRequestSuccess(Festival().GetRequestLevelAssetState()) {
  Button(node).OnClick(*this, [this] { OnClick(); });
  Find<Button>("BtnFestiveGuide").OnClick(*this, [openGuide = std::move(openGuide)] {
    SoundManager::PlaySound(GSoundKey::ButtonClick);
    openGuide();
  });
  Events().On(*this, GEvent::FESTIVAL_INFO_REQUEST_SUCCESS, &BtnFestive::OnFestivalInfoRequestSuccess);
  Events().On(*this, GEvent::FESTIVAL_COUNT_DOWN, &BtnFestive::RefreshCountdown);
  Notices().On<FestivalRequestFailed>(*this, [this](const FestivalRequestFailed&) { RefreshUI(); });
  Notices().On<EventLanguageChange>(*this, [this](const EventLanguageChange&) { OnLanguageChange(); });
  node.OnShownChanged(*this, [this](bool is_shown) {
    if (is_shown) RefreshUI();
  });
  RefreshUI();
  OnLanguageChange();
}

void BtnFestive::RefreshUI() {
  ChangeBtnType(CurrentType());
  // The picture comes through a callback, so the phase is tested when that runs. An empty picture
  // leaves the present one in place.
  Festival().GetInfoImage(Guard([this](const Sprite& picture) {
    if (picture && Festival().FestivalChallengeType() != State::End) ImgFestive.SetSprite(picture);
  }));
}

// The first test that applies decides. The level lock comes first, so a locked player sees neither
// loading nor failure. A negative challengeId means that no festival is on; the manager then
// requests no levels, so testing for levels first would leave the entry on Loading.
BtnFestive::Type BtnFestive::CurrentType() const {
  if (LevelUpManager::Instance().GetCurLevelId() < GConstDefine::FestivalChallengeUnlockLevel) return Type::Lock;
  if (const auto* info = Festival().GetInfoResponseData(); info && info->challengeId < 0) return Type::End;
  // The level list arrives before its section pictures are cached, so the list alone is not
  // enough.
  if (!Festival().GetLevelResponseData() || !IsFestivalInfoRequestSuccess) {
    return Festival().IsRequestFailed() ? Type::Failed : Type::Loading;
  }
  // An announced festival that has not begun also gives End, whose texts say that it is coming
  // soon.
  return Festival().FestivalChallengeType() == State::Start ? Type::Start : Type::End;
}

void BtnFestive::ChangeBtnType(Type type) {
  _btnType = type;
  Find("ObjFestiveStartBg").SetActive(type == Type::Start);
  Find("ObjFestiveUnstartBg").SetActive(type != Type::Start);
  Find("ObjFestiveLockBg").SetActive(type == Type::Lock);
  Find("ObjFestiveEndBg").SetActive(type == Type::End);
  Find("ObjFestiveLoadingBg").SetActive(type == Type::Loading);
  Find("ObjFestiveFailedBg").SetActive(type == Type::Failed);
  // The manager reports Start only after storing the info, so the pointer is set here.
  if (type == Type::Start) Find<Text>("TxtFestiveTitle").SetText(Festival().GetInfoResponseData()->title);
  RefreshCountdown();
}

void BtnFestive::RefreshCountdown() {
  // The manager fills the string on its ticks, so it can still be empty just after the start.
  if (_btnType != Type::Start || Festival().CountdownStr().empty()) return;
  UIExtension::LocalizationText(TxtFestiveCountdown, GLanguageKey::ACHIEVE_EVENT_END, Festival().CountdownStr());
}

void BtnFestive::OnFestivalInfoRequestSuccess() {
  IsFestivalInfoRequestSuccess = true;
  RefreshUI();
}

void BtnFestive::OnLanguageChange() {
  UIExtension::LocalizationText(Find<Text>("TxtFestiveCorner"), GLanguageKey::ACHIEVE_CHALLENGE);
  UIExtension::LocalizationText(Find<Text>("TxtFestiveEnd"), GLanguageKey::ACHIEVE_COMMING_SOON);
  UIExtension::LocalizationText(Find<Text>("TxtFestiveFailed"), GLanguageKey::FESTIVAL_LOAD_FAILED);
  UIExtension::LocalizationText(Find<Text>("TxtFestiveLock"), GLanguageKey::ACHIEVE_UNLOCK,
                                GConstDefine::FestivalChallengeUnlockLevel);
  RefreshCountdown();
}

void BtnFestive::OnClick() {
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  if (_btnType == Type::Start) Panels().Open<PanelPopFestivalChallenge>();
  if (_btnType == Type::Lock) ToastSystem::Instance().ShowToast(Localize(GLanguageKey::TOAST_CHALLENGE_UNLOCK));
  if (_btnType == Type::End) ToastSystem::Instance().ShowToast(Localize(GLanguageKey::TOAST_CHALLENGE_COMING_SOON));
  if (_btnType == Type::Failed) {
    // This clears the failure at once, so the refresh below can show Loading while the request
    // runs.
    Festival().RetryRequest();
    RefreshUI();
  }
}

}  // namespace solitaire
