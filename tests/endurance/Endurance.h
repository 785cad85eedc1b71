// What the endurance runs share. Each is short by default; tools/endurance.sh repeats them with many seeds.
//
//   ENDURANCE_SEED=7 ENDURANCE_SIZE=5000 ENDURANCE_TRACE=1 endurance_tests --gtest_filter='EnduranceTest.RandomInput'
#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/table/play/TableTest.h"

namespace solitaire {

int EnduranceSeed();
int EnduranceSize(int by_default);

// The real application in the hands of a player who does anything at all, at any moment.
class EnduranceTest : public TableTest {
 protected:
  void SetUp() override {}
  void TearDown() override;

  bool OneIn(int times) { return dice.Range(0, times) == 0; }
  template <typename Items>
  auto AnyOf(const Items& items) {
    return *std::next(std::begin(items), dice.Range(0, static_cast<int>(std::size(items))));
  }

  // Launches with any kind of ads, sometimes as a developer's build, as a newcomer or as a seasoned player.
  void LaunchAsAnyone();
  // Gives so many inputs, without regard to what is going on.
  void Fumble(int inputs);
  // Presses the buttons of whatever covers the table until it is free, and checks that it is sound and takes a move.
  void ReturnToTable();
  // Presses its way out of whatever covers the table. Throws when there is no such way.
  void UncoverTable();
  // Leaves a few cards to play, whatever kind of game this is.
  void ArrangeEndgame();
  // Lets time pass in the longest frames that the window would run.
  void Idle(double seconds);
  // Goes into the story of the last moments, which a failure prints.
  void Note(const std::string& what);

  RandomSource dice{static_cast<std::uint64_t>(EnduranceSeed())};
  // Whether Fumble also pauses and restarts the application.
  bool interrupts = true;

 private:
  void GiveInput();
  void PressButton();
  void PlayCards();
  void Interrupt();
  void OpenAnyPanel();
  void Restart();
  Vec2 AnyPoint();
  Vec2 AnyCard();
  static bool IsTableFree();
  static void ExpectWholeDeck();

  std::vector<std::string> story_;
  std::set<std::string> panels_seen_;
};

}  // namespace solitaire
