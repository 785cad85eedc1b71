// A simple particle system made of plain pictures, which every renderer can draw.
//
// Particles start anywhere within the item. It starts by itself whenever it is shown, unless `autoPlay` is off, and
// costs nothing while it is hidden or spent.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <vector>

#include "engine/core/Owner.h"

namespace solitaire {

class Picture;

class Particles : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString sprite MEMBER sprite_)
  Q_PROPERTY(QVariantList colors MEMBER colors_)  // tints, one drawn for each particle
  Q_PROPERTY(int burst MEMBER burst_)             // particles at the start
  Q_PROPERTY(qreal rate MEMBER rate_)             // and each second from then on
  Q_PROPERTY(bool prewarm MEMBER prewarm_)        // starts as if it had been running for a while
  Q_PROPERTY(bool autoPlay MEMBER auto_play_)
  Q_PROPERTY(qreal life MEMBER life_)   // seconds
  Q_PROPERTY(qreal length READ length)  // seconds until a burst is spent
  Q_PROPERTY(qreal size MEMBER size_)
  Q_PROPERTY(qreal endScale MEMBER end_scale_)
  Q_PROPERTY(qreal speed MEMBER speed_)
  Q_PROPERTY(qreal direction MEMBER direction_)  // degrees counter-clockwise from the right
  Q_PROPERTY(qreal spread MEMBER spread_)        // the whole angle of the cone
  Q_PROPERTY(qreal gravity MEMBER gravity_)
  Q_PROPERTY(qreal spin MEMBER spin_)            // at most, degrees a second either way
  Q_PROPERTY(qreal sway MEMBER sway_)            // pixels from side to side
  Q_PROPERTY(qreal variation MEMBER variation_)  // by how much size, speed and life differ, 0 to 1

 public:
  qreal length() const { return life_ * (1 + variation_); }

  Q_INVOKABLE void restart();
  // Makes no more; those under way live on.
  Q_INVOKABLE void stop() { is_emitting_ = false; }

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  struct Particle {
    Picture* picture;  // a child item
    QPointF origin;
    QPointF velocity;
    double scale;
    double life;
    double phase;
    double spin;
    double age;
  };

  void FollowVisibility();
  void Spawn(double age);
  void Step(double seconds);
  void Show(const Particle& particle) const;

  QString sprite_;
  QVariantList colors_;
  int burst_ = 0;
  qreal rate_ = 0;
  bool prewarm_ = false;
  bool auto_play_ = true;
  qreal life_ = 1;
  qreal size_ = 24;
  qreal end_scale_ = 1;
  qreal speed_ = 100;
  qreal direction_ = 90;
  qreal spread_ = 360;
  qreal gravity_ = 0;
  qreal spin_ = 0;
  qreal sway_ = 0;
  qreal variation_ = 0.3;

  Owner running_;
  std::vector<Particle> particles_;
  bool is_emitting_ = false;
  double owed_ = 0;
};

}  // namespace solitaire
