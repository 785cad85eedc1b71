// The SQLite file that is packed with the game as "Data/games_v1".
#pragma once

#include <filesystem>
#include <vector>

#include "tools/dealgen/DealList.h"

namespace solitaire::dealgen {

// Replaces the file at once, when all of it has been written.
void WriteDatabase(const std::vector<ListedDeal>& deals, const std::filesystem::path& path);

// Every row within the ids, in order.
std::vector<LevelData> ReadDatabase(const std::filesystem::path& path, int firstId, int lastId);

}  // namespace solitaire::dealgen
