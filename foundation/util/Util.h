// Small helpers that belong to no feature.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"

namespace solitaire {

namespace Util {

// Stops at the largest or smallest int instead of wrapping.
int SaturatingAdd(int a, int b);

// After `second` seconds, whatever the time scale.
inline Job Delay(const Owner& owner, double second, Action callback) {
  return owner.After(second, std::move(callback), TimeBase::Unscaled);
}

bool IsEmail(std::string_view inputData);

// The canvas that fills a screen of this size.
Vec2 CalculateCanvasSize(double width, double height);

template <typename T>
std::vector<T> RandomSort(std::vector<T> list) {
  Rng().Shuffle(list);
  return list;
}

template <typename Range, typename Value>
bool Has(const Range& items, const Value& value) {
  return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

}  // namespace Util

namespace ActionExtension {

// Calls a copy, so the callback may replace or clear itself.
template <typename Callback, typename... Arguments>
void SafeInvoke(Callback callback, const Arguments&... arguments) {
  if (callback) callback(arguments...);
}

}  // namespace ActionExtension

namespace ListExtentions {

template <typename Items>
Items& Random(Items& list) {
  Rng().Shuffle(list);
  return list;
}

}  // namespace ListExtentions

namespace Utilities {

// Over the text as ASCII: every other character counts as "?".
std::string CalculateMD5Hash(std::string_view input);

// The digits of the text read as one number: "v1.7.2" gives 172.
std::optional<int> ExtractFigure(std::string_view str);

// Consecutive lists of `listSize` items; the last may be shorter.
template <typename T>
std::vector<std::vector<T>> Split(const std::vector<T>& list, std::size_t listSize) {
  std::vector<std::vector<T>> lists;
  for (const T& item : list) {
    if (lists.empty() || lists.back().size() >= listSize) lists.emplace_back();
    lists.back().push_back(item);
  }
  return lists;
}

// The items from `index` to the end, then those before it.
template <typename T>
std::vector<T> TakeOnFirst(std::vector<T> list, int index) {
  std::rotate(list.begin(), list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), list.end());
  return list;
}

}  // namespace Utilities

namespace TextTool {

// The short form of a count: 9999, 10K, 999K, 1M.
std::string GetShowText(int count);

}  // namespace TextTool

}  // namespace solitaire
