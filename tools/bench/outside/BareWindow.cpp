// The least that a Qt Quick program can be: the yardstick of the game's first frame and of its untouched table.
//
//   bench_bare_window [BOARD CARD_BACK WIDTH HEIGHT]    with the pictures, the celebration's yardstick instead
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "tools/bench/outside/BareCelebration.h"

int main(int argc, char** argv) {
  const QGuiApplication qt(argc, argv);
  QQmlApplicationEngine qml;
  if (argc == 5) {
    qml.loadData(QString(solitaire::bench::BARE_CELEBRATION).arg(argv[1], argv[2], argv[3], argv[4]).toUtf8());
    qml.rootObjects().value(0)->setProperty("runs", true);
  } else {
    qml.loadData(R"(import QtQuick
                    Window { width: 729; height: 1296; visible: true; Text { text: "Solitaire" } })");
  }
  return QGuiApplication::exec();
}
