// One game to a data folder. The game that holds the folder listens on a local socket private to the user; a second
// launch on the folder asks it through the socket to bring its window forward, and leaves.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLocalSocket;
class QWindow;

namespace solitaire {

// Where the game that runs on the data folder listens: named from the folder itself, so that every path to it leads to
// the one socket, in the user's private runtime folder, or in the data folder when there is none. Empty when the
// folder cannot be examined.
std::filesystem::path RunningGameSocket(const std::filesystem::path& data_folder);

// Asks the game that runs on the data folder to come forward. True once it has answered that it did; false when
// nothing answers within `wait`. While the socket is missing, the other game may still be starting, so it is looked
// for again until then.
bool AskRunningGameForward(const std::filesystem::path& data_folder, std::chrono::milliseconds wait);

// Shows the window and makes it the one that the player works in: raised, no longer minimised (which resumes the game)
// and active. A window not yet shown is left to be shown as usual.
void BringForward(QWindow& window);

// Answers second launches for as long as it lives. Only the holder of the data folder's lock may make one. Callers of
// another user are turned away; a caller is heard for a few bytes and half a second at most, so that no program can
// hang or swell the game through the socket.
class RunningGameDoor {
 public:
  RunningGameDoor(const std::filesystem::path& data_folder, std::function<void()> come_forward);
  RunningGameDoor(const RunningGameDoor&) = delete;
  RunningGameDoor& operator=(const RunningGameDoor&) = delete;
  ~RunningGameDoor();

 private:
  void TakeCallers();
  void Welcome(QLocalSocket& caller);
  void Hear(QLocalSocket& caller);

  std::function<void()> come_forward_;
  std::unique_ptr<QLocalServer> server_;
  int callers_ = 0;
};

// The refusal of a second launch that found no game to bring forward, in a small window of its own until the player
// closes it. Nothing is shown on a platform without a screen.
void ShowRefusal(const std::string& message);

}  // namespace solitaire
