/*
 * Binds a button to a rewarded video and keeps its look, clicks and breathing in step. The
 * ad-state listener and the click handler both hang on video_binding_, so ending that one owner
 * undoes the whole binding. Each change of ad state runs RewardedVideoReady, which decides through
 * Interactable whether the button is on.
 */
#include "foundation/ui/BtnBase.h"

#include "foundation/audio/SoundManager.h"
#include "foundation/events/GEvent.h"
#include "foundation/log/RuvoLog.h"

namespace solitaire {
namespace {

// None where no ads were started, as in a test of a single screen; then no video is ever loaded.
RewardedVideos* Videos() { return Instances().Find<RewardedVideos>(); }

}  // namespace

void BtnBase::Interactable(bool enable) {
  btn.SetInteractable(enable);
  SetBtnType(enable ? _tempType : BtnType::Disable);
  if (enable) {
    StartBreathAnimation();
  } else {
    StopBreathAnimation();
  }
}

void BtnBase::AddRewardedVideoListener(RewardedVideoType type, VideoReward reward, bool haveAdAnimal) {
  // Without this the earlier click handler would stay, and one click would ask for two videos.
  RemoveRewardedVideoListener();
  _haveAdAnimal = haveAdAnimal;
  Events().On(video_binding_, GEvent::Reward_Ads_Change_State, [this] { RewardedVideoReady(); });
  btn.OnClick(video_binding_, [this, type, reward = std::move(reward)] { ShowRewardedVideo(type, reward); });
  RewardedVideoReady();
}

void BtnBase::RemoveRewardedVideoListener() {
  video_binding_.EndAll();
  StopBreathAnimation();
}

void BtnBase::RewardedVideoReady() {
  RuvoLog::Log(*this, "", "接收到RewardedVideoReady 控件名:{0}", node().Name());
  // The order matters: ReadyCondidation is asked only once a video is loaded.
  Interactable(Videos() && Videos()->RewardedVideoLoaded() && ReadyCondidation());
}

void BtnBase::ShowRewardedVideo(RewardedVideoType type, const VideoReward& reward) {
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  StopBreathAnimation();
  if (!Videos()) return;
  const auto life = Life();
  // If the button is gone when the reward is due, Earn yields an empty RewardData.
  Videos()->ShowRewardVideo(
      type, {.Earn = [life, earn = reward.Earn] { return life.IsAlive() && earn ? earn() : RewardData{}; },
             .Show = Guard([this, show = reward.Show, binding = video_binding_.Life()](const OwedReward& owed) {
               if (show) show(owed);
               if (binding.IsAlive()) RewardedVideoReady();  // the callback may have ended the binding
             })});
}

void BtnBase::StartBreathAnimation() {
  if (_haveAdAnimal) _breathAni.PlayBreatheAni();
}

void BtnBase::StopBreathAnimation() {
  // Stopping also resets the scale to 1, so a button that is not breathing keeps its own.
  if (_breathAni.IsPlaying()) _breathAni.StopBreatheAni();
}

}  // namespace solitaire
