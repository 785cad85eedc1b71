#include "app/RunningGame.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "engine/core/Log.h"
#include "engine/qt/Convert.h"

namespace solitaire {
namespace {

// The whole of what a caller says, and of what the game answers.
const QByteArray REQUEST = "forward\n";
const QByteArray ANSWER = "ok\n";
// Callers heard at once; the next wait until one of them is done.
constexpr int MOST_CALLERS = 4;
constexpr int HEARING_MILLISECONDS = 500;
// How often a second launch looks again for the socket of a game that is still starting.
constexpr int LOOK_AGAIN_MILLISECONDS = 100;
constexpr const char* SOCKET_FILE = "running-game.socket";

bool IsOwnFolder(const QString& folder) {
  struct stat facts {};
  return !folder.isEmpty() && ::stat(folder.toLocal8Bit().constData(), &facts) == 0 && S_ISDIR(facts.st_mode) &&
         facts.st_uid == ::getuid() && (facts.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Whether the process at the other end of the connection is one of our own user's.
bool IsOurUser(const QLocalSocket& socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == ::getuid();
}

int Remaining(const QDeadlineTimer& deadline) { return static_cast<int>(deadline.remainingTime()); }

// A second launch is seconds from its end, so a blocking wait is all that it needs.
bool Ask(QLocalSocket& socket, const QString& name, const QDeadlineTimer& deadline) {
  socket.setReadBufferSize(ANSWER.size());
  for (;;) {
    socket.connectToServer(name);
    if (socket.waitForConnected(Remaining(deadline))) break;
    const bool is_missing =
        socket.error() == QLocalSocket::ServerNotFoundError || socket.error() == QLocalSocket::ConnectionRefusedError;
    socket.abort();
    if (!is_missing || deadline.remainingTime() < LOOK_AGAIN_MILLISECONDS) return false;
    QThread::msleep(LOOK_AGAIN_MILLISECONDS);
  }
  if (!IsOurUser(socket) || socket.write(REQUEST) != REQUEST.size()) return false;
  socket.flush();
  QByteArray answer;
  while (answer.size() < ANSWER.size() && !deadline.hasExpired()) {
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(Remaining(deadline))) break;
    answer += socket.read(ANSWER.size() - answer.size());
  }
  return answer == ANSWER;
}

// The sheet, title bar and button of the game's dialogs, small enough for a message.
constexpr const char* REFUSAL_QML = R"(
import QtQuick

Window {
    id: window
    required property string message
    title: "Solitaire"
    width: 520; height: 260
    minimumWidth: 400; minimumHeight: 220
    visible: true
    color: "#FBF8F1"

    Rectangle {
        id: bar
        width: parent.width; height: 56
        color: "#10264E"
        Text {
            anchors.centerIn: parent
            text: "Solitaire"; textFormat: Text.PlainText
            color: "white"; font.pixelSize: 22; font.bold: true
        }
    }
    Text {
        objectName: "Message"
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: button.top; margins: 24 }
        text: window.message; textFormat: Text.PlainText
        wrapMode: Text.Wrap; elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignHCenter
        color: "#10264E"; font.pixelSize: 18
    }
    Rectangle {
        id: button
        width: 160; height: 48; radius: height / 2
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        gradient: Gradient {
            GradientStop { position: 0; color: press.pressed ? "#197A43" : "#24A259" }
            GradientStop { position: 1; color: press.pressed ? "#156B3A" : "#1E8E4E" }
        }
        Text {
            anchors.centerIn: parent
            text: "OK"; textFormat: Text.PlainText
            color: "white"; font.pixelSize: 20; font.bold: true
        }
        MouseArea { id: press; anchors.fill: parent; onClicked: window.close() }
    }
    Shortcut { sequences: ["Return", "Enter", "Escape"]; onActivated: window.close() }
}
)";

}  // namespace

std::filesystem::path RunningGameSocket(const std::filesystem::path& data_folder) {
  // The folder's identity, as the lock knows it, rather than any one of the paths to it.
  struct stat facts {};
  if (::stat(data_folder.c_str(), &facts) != 0) return {};
  const QByteArray identity = QByteArray::number(static_cast<qulonglong>(facts.st_dev)) + ':' +
                              QByteArray::number(static_cast<qulonglong>(facts.st_ino));
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!IsOwnFolder(runtime)) return data_folder / SOCKET_FILE;
  const QByteArray name = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(24);
  return std::filesystem::path(runtime.toStdString()) / ("solitaire-" + name.toStdString() + ".socket");
}

bool AskRunningGameForward(const std::filesystem::path& data_folder, std::chrono::milliseconds wait) {
  const std::filesystem::path socket_path = RunningGameSocket(data_folder);
  if (socket_path.empty()) return false;
  QLocalSocket socket;
  return Ask(socket, ToQt(socket_path.string()), QDeadlineTimer(wait.count()));
}

void BringForward(QWindow& window) {
  if (!window.isVisible()) return;
  if (window.windowStates() & Qt::WindowMinimized) window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
  window.raise();
  window.requestActivate();
}

RunningGameDoor::RunningGameDoor(const std::filesystem::path& data_folder, std::function<void()> come_forward)
    : come_forward_(std::move(come_forward)), server_(std::make_unique<QLocalServer>()) {
  const std::filesystem::path socket_path = RunningGameSocket(data_folder);
  const QString name = ToQt(socket_path.string());
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->setMaxPendingConnections(MOST_CALLERS);
  // Whoever holds the folder's lock is the only one that listens here, so a socket in the place is one that a killed
  // run left.
  if (!socket_path.empty()) QLocalServer::removeServer(name);
  if (socket_path.empty() || !server_->listen(name)) {
    Log::Warning("a second launch cannot bring this window forward: " + server_->errorString().toStdString());
    return;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { TakeCallers(); });
}

RunningGameDoor::~RunningGameDoor() {
  // Its callers go with it, before the count that they keep.
  server_.reset();
}

void RunningGameDoor::TakeCallers() {
  // The others wait their turn in the queue of the socket, which the system bounds.
  while (callers_ < MOST_CALLERS && server_->hasPendingConnections()) Welcome(*server_->nextPendingConnection());
}

void RunningGameDoor::Welcome(QLocalSocket& caller) {
  if (!IsOurUser(caller)) {
    caller.abort();
    caller.deleteLater();
    return;
  }
  ++callers_;
  QObject::connect(&caller, &QObject::destroyed, server_.get(), [this] {
    --callers_;
    TakeCallers();
  });
  QObject::connect(&caller, &QLocalSocket::disconnected, &caller, &QObject::deleteLater);
  // The socket takes no more from the connection than the request, whatever the caller sends.
  caller.setReadBufferSize(REQUEST.size());
  auto* hearing = new QTimer(&caller);
  hearing->setSingleShot(true);
  QObject::connect(hearing, &QTimer::timeout, &caller, [&caller] {
    caller.abort();
    caller.deleteLater();
  });
  hearing->start(HEARING_MILLISECONDS);
  QObject::connect(&caller, &QLocalSocket::readyRead, &caller, [this, &caller] { Hear(caller); });
  if (caller.bytesAvailable() > 0) Hear(caller);
}

void RunningGameDoor::Hear(QLocalSocket& caller) {
  if (caller.bytesAvailable() < REQUEST.size()) return;
  if (caller.read(REQUEST.size()) != REQUEST) {
    caller.abort();
    caller.deleteLater();
    return;
  }
  Log::Info("a second launch brought this window forward");
  if (come_forward_) come_forward_();
  caller.write(ANSWER);
  caller.disconnectFromServer();
}

void ShowRefusal(const std::string& message) {
  const QString platform = QGuiApplication::platformName();
  if (platform == "offscreen" || platform == "minimal") return;
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(REFUSAL_QML, QUrl());
  // A component that failed to build must not be asked for its object.
  const std::unique_ptr<QObject> window(
      component.isReady() ? component.createWithInitialProperties({{"message", ToQt(message)}}) : nullptr);
  if (!window) {
    Log::Warning("the refusal cannot be shown: " + component.errorString().toStdString());
    return;
  }
  QGuiApplication::exec();
}

}  // namespace solitaire
