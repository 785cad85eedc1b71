/*
 * Emits, moves and deletes Picture children. Completion and changes of visibility go through
 * FollowVisibility, which clears the old particles and may call restart; that spawns the first
 * ones and has Step run every frame. Show works out a particle's place from its age alone, not
 * from its last position, so one can be spawned at any age.
 */
#include "engine/qt/Particles.h"

#include <QtMath>

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/qt/Picture.h"
#include "engine/time/Clock.h"

namespace solitaire {
namespace {

// Shares of a particle's life.
constexpr double FADE_IN = 0.08;
constexpr double FADE_OUT = 0.35;
constexpr double SWAY_RADIANS_PER_SECOND = 1.6;

// A generator apart from the game's: how much sparkles must not change which deal comes next.
struct Sparkle final : Singleton<Sparkle> {
  RandomSource chance{1};
};

double Around(double centre, double reach) {
  return Sparkle::Instance().chance.Between(centre - reach, centre + reach);
}

}  // namespace

// Particles still in flight stay, and are stepped along with the new ones.
void Particles::restart() {
  running_.EndAll();
  if (!isVisible()) return;
  is_emitting_ = rate_ > 0;
  for (int i = 0; i < burst_; ++i) Spawn(0);
  // At a rate of 10 and a life of 2, this spawns twenty particles aged 0, 0.1 and so on to 1.9. A
  // rate of 0 never enters the loop, so nothing is divided by it.
  for (int i = 0; prewarm_ && i < rate_ * life_; ++i) Spawn(i / rate_);
  running_.EveryFrame([this] { Step(Clock().DeltaTime()); });
}

void Particles::componentComplete() {
  QQuickItem::componentComplete();
  FollowVisibility();
}

void Particles::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged && isComponentComplete()) FollowVisibility();
}

// A frame later, since items must not be added or removed while a change of visibility runs through the tree.
void Particles::FollowVisibility() {
  // Drops a restart that is still pending as well, so several changes within a frame lead to one.
  running_.EndAll();
  running_.After(0, [this] {
    for (const Particle& particle : std::exchange(particles_, {})) delete particle.picture;
    if (auto_play_) restart();
  });
}

void Particles::Spawn(double age) {
  auto* picture = new Picture(this);
  picture->setSprite(sprite_);
  picture->setSize({size_, size_});
  if (!colors_.empty())
    picture->setProperty("tint", colors_[Sparkle::Instance().chance.Range(0, static_cast<int>(colors_.size()))]);

  // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees. The sine is
  // negated below because y grows downwards in Qt.
  const double heading = qDegreesToRadians(Around(direction_, spread_ / 2));
  const double speed = speed_ * Around(1, variation_);
  Show(particles_.emplace_back(
      Particle{.picture = picture,
               .origin = {Around(width() / 2, width() / 2) - size_ / 2, Around(height() / 2, height() / 2) - size_ / 2},
               .velocity = {speed * std::cos(heading), -speed * std::sin(heading)},
               .scale = Around(1, variation_),
               .life = life_ * Around(1, variation_),
               .phase = Around(0, 180),
               .spin = Around(0, spin_),
               .age = age}));
}

void Particles::Step(double seconds) {
  // The fraction of a particle left over is carried to the next frame: a rate of 30 at 60 frames a
  // second adds 0.5 each time, so every second frame spawns one.
  for (owed_ += is_emitting_ ? rate_ * seconds : 0; owed_ >= 1; --owed_) Spawn(0);
  std::erase_if(particles_, [&](Particle& particle) {
    particle.age += seconds;
    Show(particle);
    if (particle.age < particle.life) return false;
    delete particle.picture;
    return true;
  });
  // With nothing in flight and nothing to come, the frame callback ends until the next restart.
  if (particles_.empty() && !is_emitting_) running_.EndAll();
}

void Particles::Show(const Particle& particle) const {
  const double age = particle.age;
  const double lived = std::min(1.0, age / particle.life);
  const QPointF drift(sway_ * std::sin(particle.phase + age * SWAY_RADIANS_PER_SECOND), gravity_ * age * age / 2);
  particle.picture->setPosition(particle.origin + particle.velocity * age + drift);
  particle.picture->setRotation(spin_ == 0 ? 0 : particle.phase + particle.spin * age);
  particle.picture->setScale(particle.scale * std::lerp(1.0, end_scale_, lived));
  // Opacity is 0 at birth and at death: 0.04 of the life gives 0.5 on the way in, 0.825 gives 0.5
  // on the way out.
  particle.picture->setOpacity(std::min({1.0, lived / FADE_IN, (1 - lived) / FADE_OUT}));
}

}  // namespace solitaire
