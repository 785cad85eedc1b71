// Points and colours as the game sees them: y up, angles in degrees counter-clockwise.
#pragma once

#include <cmath>
#include <cstdint>

namespace solitaire {

struct Vec2 {
  double Length() const { return std::hypot(x, y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;

  double x = 0;
  double y = 0;
};

inline double Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

template <typename T>
constexpr T Lerp(T from, T to, double progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}

// The canvas in pixels. It is 10 world units high.
inline constexpr Vec2 CANVAS_SIZE = {750, 1334};
inline constexpr double PIXELS_PER_UNIT = CANVAS_SIZE.y / 10;

struct Color {
  // From 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t rgb, double alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }

  friend constexpr bool operator==(Color, Color) = default;

  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;
};

}  // namespace solitaire
