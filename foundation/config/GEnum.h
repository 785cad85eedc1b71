// The game's core enumerations. Their values are stored in preferences, tables and saves, so they never change.
#pragma once

#include "rules/CardEnums.h"  // the cards' and the piles', which the rules own

namespace solitaire::GEnum {

enum class CardState { None, Unlocked, Collected };

enum class GameState { None, Start, Pause, Playing, Waiting, GameOver, SubPro, ChooseTutorial, AutoCollect };

// Easy draws one card from the stock, Hard draws three.
enum class GameMode { None, Easy, Hard };

enum class GameType { Normal, Daily, FastivalChallenge };

enum class ScoreMode { Normal, Vegas, VegasCumulate };

// The way a pile of cards fans out.
enum class Direction { Up, Right, Left, Down, None };

// A column by its index.
enum class CardPlayingEnums { holderOne, holderTwo, holderThree, holderFour, holderFive, holderSix, holderSeven, None };

// A foundation by its index.
enum class ResultManager { holderOne, holderTwo, holderThree, holderFour, None };

enum class LanguageKey {
  Engnlish,
  Japanese,
  Russian,
  German,
  French,
  Portuguese,
  Spanish,
  Korean,
  Italian,
  Polish,
  Dutch,
  Chinese,
  TraditionalChinese,
};

enum class ItemType { None = -1, Coin, Magic, BG, CardBack, CardFront, Hint, CardFrontComplete };

// The figure that the cards form after a win.
enum class AutoCollectAniType { None, Heart, Parabola, Club, Diamond, Hearts, Spade, Crown, Star, Gift };

// Where normal games come from: the winnable deals of the database, or a shuffled deck.
enum class PokerType { Database, Random };

enum class BestRecordType { Today, Week, Month, Year, AllTime };

enum class BestRecordContent { Score, Moves, Time };

}  // namespace solitaire::GEnum
