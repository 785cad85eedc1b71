// The keys of the sounds in assets/sounds/. Each constant's value is its own name.
#pragma once

#include <string_view>

namespace solitaire::GSoundKey {

#define KEY(name) inline constexpr std::string_view name = #name
// clang-format off
KEY(AddCoin); KEY(AddExp); KEY(AutoCompleteFlash); KEY(BombaPaSiempre); KEY(ButtonClick); KEY(CardClick);
KEY(Combo1); KEY(Combo2); KEY(Combo3); KEY(Combo4); KEY(Combo5); KEY(Combo6); KEY(Combo7); KEY(Combo8); KEY(Combo9);
KEY(Combo10);
KEY(DealCard); KEY(DialSound); KEY(DistributeCard); KEY(EndGame); KEY(Error); KEY(FlipCardSound); KEY(GetCrown);
KEY(GetItem); KEY(GetItem_spin); KEY(Hints); KEY(Magic); KEY(MoveCard); KEY(NewRecord); KEY(PanelPop); KEY(Pefer);
KEY(Shuffle); KEY(item_collect); KEY(level_up); KEY(progress_bar);
// clang-format on
#undef KEY

}  // namespace solitaire::GSoundKey
