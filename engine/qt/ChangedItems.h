// The items whose content the window's next frame draws anew, which the frame's hooks prepare before it syncs.
#pragma once

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QQuickWindow>
#include <vector>

namespace solitaire {

template <typename Item>
std::vector<Item*> ChangedItems(QQuickWindow& window) {
  std::vector<Item*> changed;
  QQuickItem* item = QQuickWindowPrivate::get(&window)->dirtyItemList;
  for (; item; item = QQuickItemPrivate::get(item)->nextDirtyItem) {
    if (!(QQuickItemPrivate::get(item)->dirtyAttributes & QQuickItemPrivate::ContentUpdateMask)) continue;
    if (auto* found = qobject_cast<Item*>(item)) changed.push_back(found);
  }
  return changed;
}

}  // namespace solitaire
