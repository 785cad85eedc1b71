/*
 * Keeps a coin badge in step with the balance, which is read afresh from ItemTool at each
 * Item_Info_Update, and opens the coin shop on a tap.
 */
#include "foundation/wallet/ComCoinItem.h"

#include "foundation/audio/SoundManager.h"
#include "foundation/events/GEvent.h"
#include "foundation/util/Util.h"
#include "foundation/wallet/ItemTool.h"
#include "foundation/wallet/WalletLinks.h"

namespace solitaire {

ComCoinItem::ComCoinItem(const Node& node) : Component(node) {
  Button(node).OnClick(*this, [] {
    SoundManager::PlaySound(GSoundKey::ButtonClick);
    Links().OpenCoinShop();
  });
  Events().On(*this, GEvent::Item_Info_Update, &ComCoinItem::ShowBalance);
  // The event tells only of later changes.
  ShowBalance();
}

void ComCoinItem::ShowBalance() { _txtCoin.SetText(TextTool::GetShowText(ItemTool::GetItemCount(ItemType::Coin))); }

}  // namespace solitaire
