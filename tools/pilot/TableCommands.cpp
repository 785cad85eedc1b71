// The pilot's commands that play the table and report on it.
#include <array>
#include <nlohmann/json.hpp>

#include "engine/panels/PanelKit.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/flow/IQManager.h"
#include "game/flow/TimeSystem.h"
#include "progression/levels/LevelUpManager.h"
#include "tools/pilot/Commands.h"
#include "tools/pilot/TablePilot.h"

namespace solitaire {
namespace {

using GameUtils::PosId;

// In the order of GEnum::GameState.
constexpr std::array STATE_NAMES = {"None",     "Start",  "Pause",          "Playing",    "Waiting",
                                    "GameOver", "SubPro", "ChooseTutorial", "AutoCollect"};

// Reads the game's singletons without running a frame, so it can catch a table in mid-move; send
// `settle` first for a still one. Before any deal it still answers, with a null deal, empty codes
// and empty piles.
void State(Pilot& /*pilot*/, Words& /*words*/, Json& answer) {
  const GameManager& game = GameManager::Instance();
  const GameData* data = game.GetGameData();
  answer["state"] = STATE_NAMES.at(static_cast<std::size_t>(game.GetGameState()));
  answer["deal"] = data ? Json(data->GetCurLevelId()) : Json();
  answer["codes"] = data ? FormatDeal(data->CardSource()) : "";
  // The index in "piles" is the pile's id, the same number that `hints` reports and `drag` takes.
  for (int id = 0; id <= PosId(GamePos::WasteA); ++id) {
    answer["piles"].push_back(data ? data->Pile(static_cast<GamePos>(id)) : CardList());
  }
  answer["score"] = GStaticDefine::Instance().GameScore;
  answer["vegas"] = Contains::VegasScore.Get();
  answer["moves"] = GStaticDefine::Instance().GameMoves;
  answer["seconds"] = TimeSystem::Instance().GetTimeSecond();
  answer["iq"] = IQManager::Instance().IQScore();
  answer["coins"] = Contains::CoinCount.Get();
  answer["magic"] = Contains::MagicCount.Get();
  answer["level"] = LevelUpManager::Instance().GetCurLevelId();
  // Set to an array first, so that no open panel gives [] and not a missing key.
  answer["panels"] = Json::array();
  for (const KitPanel* panel : Panels().OpenPanels()) answer["panels"].push_back(panel->node().Name());
}

// Each hint is [source pile, target pile, number of cards moved, property].
void Hints(Pilot& /*pilot*/, Words& /*words*/, Json& answer) {
  const GameData* data = GameManager::Instance().GetGameData();
  if (!data) throw PilotError("no game has been dealt");
  answer["hints"] = Json::array();
  for (const HintPath& path : data->GetHintPaths(/*isFromHasK=*/false)) {
    answer["hints"].push_back({PosId(path.From.Source), PosId(path.Target), path.From.MoveCards.size(), path.Property});
  }
}

// These two wait for the last move as a player does, so that the lines of `dealgen solve` can be fed in as they are.
void TapStock(Pilot& pilot, Words& /*words*/, Json& /*answer*/) {
  // The wait comes before the tap, not after it: the command may answer while its own move is
  // still running, and the next one waits for it.
  TablePilot(pilot).AwaitTurn();
  TablePilot(pilot).TapStock();
}

void Drag(Pilot& pilot, Words& words, Json& /*answer*/) {
  // Read in separate statements because the order in which call arguments are evaluated is not
  // fixed; the card comes first. The pile number is cast unchecked, and TablePilot::Drag refuses a
  // bad one.
  const int card = words.NextNumber();
  const auto pile = static_cast<GamePos>(words.NextNumber());
  TablePilot(pilot).AwaitTurn();
  TablePilot(pilot).Drag(card, pile);
}

void Win(Pilot& pilot, Words& words, Json& /*answer*/) {
  // A mistyped word is refused before any frame runs.
  const std::string how = words.Rest();
  if (!how.empty() && how != "auto") throw PilotError("expected nothing or \"auto\"");
  TablePilot(pilot).Win(how.empty() ? TablePilot::Finish::ByHand : TablePilot::Finish::ByAutoCollection);
}

}  // namespace

// Each name leads to its handler, a lambda where one call is enough. `tap-card` clicks at once,
// without AwaitTurn, so a script that may still have cards moving should send `settle` before it.
Commands TableCommands() {
  return {
      {"settle", [](Pilot& pilot, Words&, Json&) { TablePilot(pilot).Settle(); }},
      {"tap-card", [](Pilot& pilot, Words& words, Json&) { TablePilot(pilot).TapCard(words.NextNumber()); }},
      {"tap-stock", TapStock},
      {"drag", Drag},
      {"deal", [](Pilot& pilot, Words& words, Json&) { TablePilot(pilot).Deal(words.Rest()); }},
      {"start", [](Pilot& pilot, Words& words, Json&) { TablePilot(pilot).Start(words.NextNumber()); }},
      {"win", Win},
      {"state", State},
      {"hints", Hints},
  };
}

}  // namespace solitaire
