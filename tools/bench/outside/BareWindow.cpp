// The least that a Qt Quick program can be: the yardstick of the game's first frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  const QGuiApplication qt(argc, argv);
  QQmlApplicationEngine qml;
  qml.loadData(R"(import QtQuick
                  Window { width: 729; height: 1296; visible: true; Text { text: "Solitaire" } })");
  return QGuiApplication::exec();
}
