/*
 * Fetches the shared CardTable from the instance registry.
 */
#include "game/flow/CardTable.h"

#include "engine/core/Singleton.h"

namespace solitaire {

CardTable& TheTable() { return Instances().Get<CardTable>(); }

}  // namespace solitaire
