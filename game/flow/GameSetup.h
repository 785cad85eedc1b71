// What the game controller has decided about a game before it is dealt.
#pragma once

#include "foundation/config/GEnum.h"

namespace solitaire {

struct GameSetup {
  GEnum::GameMode gameMode = GEnum::GameMode::Easy;
  GEnum::GameType gameType = GEnum::GameType::Normal;
  GEnum::PokerType pokerType = GEnum::PokerType::Random;
};

}  // namespace solitaire
