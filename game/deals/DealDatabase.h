// The player's copy of the database of winnable deals.
//
// The copy is written from the packed file when it is missing or cannot be read, and is otherwise left alone, so a deal
// id keeps its cards through updates of the game. No connection stays open between queries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "rules/Deal.h"

namespace solitaire {

class DealDatabase {
 public:
  DealDatabase(std::filesystem::path packed, std::filesystem::path copy);

  static std::string QueryById(int id);
  // Any winnable deal that is listed for that draw count.
  static std::string QueryAtRandom(int cardsNum, bool isVegas);

  // Makes sure that there is a copy which can be read. Throws as Fetch does.
  void Install() const;

  // The deal that one of the queries above finds, if any. The same `seed` draws the same random deal.
  // Throws a std::runtime_error when even a fresh copy fails, when none can be written, or when a copy that can be read
  // fails the query.
  std::optional<LevelData> Fetch(const std::string& query, std::uint64_t seed = 0) const;
  // Whether the program's own file is whole and holds both tables.
  bool IsPackedReadable() const;

 private:
  std::optional<LevelData> Read(const std::string& query, std::uint64_t seed) const;
  // Whether the file is whole and holds both tables.
  static bool IsReadable(const std::filesystem::path& file);
  void ReplaceCopy() const;
  void WriteCopy() const;

  std::filesystem::path packed_;
  std::filesystem::path copy_;
};

}  // namespace solitaire
