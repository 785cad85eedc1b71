/*
 * Fetches the shared WalletLinks from the instance registry.
 */
#include "foundation/wallet/WalletLinks.h"

#include "engine/core/Singleton.h"

namespace solitaire {

WalletLinks& Links() { return Instances().Get<WalletLinks>(); }

}  // namespace solitaire
