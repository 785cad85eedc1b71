/*
 * Reads the card-front skins from a packed JSON asset. Load parses the list and ReadSkin builds
 * each entry, with the Read overload chosen by the type of the field being filled. A missing key
 * or a malformed value throws, and Load adds the asset's name to the message.
 */
#include "progression/themes/FrontSkinScriptable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/scene/ResourceKit.h"
#include "foundation/net/Json.h"

namespace solitaire {
namespace {

using Skin = FrontSkinScriptable::FrontSkinItemScriptable;

constexpr std::string_view ASSET = "Data/frontskinscriptable.json";

// An empty name is allowed and leaves the sprite as it was.
void Read(const Json& name, Sprite& sprite) {
  if (const auto text = name.get<std::string>(); !text.empty()) sprite = Resources().LoadSprite(text);
}

// From "#RRGGBB".
void Read(const Json& code, Color& color) {
  // The "#" is dropped and the rest read as hexadecimal: "#FF8000" becomes 0xFF8000.
  color = Color::Rgb(static_cast<std::uint32_t>(std::stoul(code.get<std::string>().substr(1), nullptr, 16)));
}

// The sprite and colour overloads must stay above this template: argument-dependent lookup does
// not search an unnamed namespace, so they are found only if already declared. A list that is too
// short throws; extra entries are ignored.
template <typename T, std::size_t COUNT>
void Read(const Json& list, std::array<T, COUNT>& items) {
  for (std::size_t i = 0; i < COUNT; ++i) Read(list.at(i), items[i]);
}

Skin ReadSkin(const Json& json) {
  Skin skin;
  skin.id = json.at("_id");
  skin.isNeedSecondBg = json.at("_isNeedSecondBg");
  skin.isShowLight = json.at("_isShowLight");
  skin.isNeedFixJQK = json.at("_isNeedFixJQK");
  Read(json.at("_imgCardBg"), skin.imgCardBg);
  Read(json.at("_imgCardBg2"), skin.imgCardBg2);
  Read(json.at("_imgCardValue"), skin.imgCardValue);
  Read(json.at("_imgCardType"), skin.imgCardType);
  Read(json.at("_imgCardDown"), skin.imgCardDown);
  Read(json.at("_colors"), skin.colors);
  // Skins without the flag may leave these three keys out; the keys read above are required.
  if (skin.isNeedFixJQK) {
    Read(json.at("_imgCardDownJ"), skin.imgCardDownJ);
    Read(json.at("_imgCardDownQ"), skin.imgCardDownQ);
    Read(json.at("_imgCardDownK"), skin.imgCardDownK);
  }
  return skin;
}

}  // namespace

FrontSkinScriptable FrontSkinScriptable::Load() {
  const std::string text = Resources().LoadText(ASSET);
  try {
    const Json json = ParseJson(text);
    FrontSkinScriptable asset;
    for (const Json& skin : json.at("_frontSkinItemScriptables")) {
      asset.frontSkinItemScriptables.push_back(ReadSkin(skin));
    }
    // DefaultEntry takes the front of the list, so an empty one is refused here.
    if (asset.frontSkinItemScriptables.empty()) throw std::runtime_error("there is no skin");
    return asset;
  } catch (const std::exception& error) {
    throw std::runtime_error(Format("{0}: {1}", ASSET, error.what()));
  }
}

// If an id occurs twice, the first entry wins. The reference points into the vector and lasts only
// while that is unchanged.
const Skin& FrontSkinScriptable::Entry(int id) const {
  const auto found = std::ranges::find(frontSkinItemScriptables, id, &Skin::id);
  if (found == frontSkinItemScriptables.end()) throw std::out_of_range(Format("{0}: there is no skin {1}", ASSET, id));
  return *found;
}

}  // namespace solitaire
