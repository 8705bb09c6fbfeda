/*
 * Draws a cosmetic item into a given UI image, choosing the way by the item's type. A tile becomes
 * a live board tile placed under the image, which itself turns transparent; a background or wheel
 * becomes the image's sprite, from built-in resources first and the texture loader second. The
 * tile template is the only state kept between calls.
 */
#include "game/progression/ui/VanityItemView.hpp"

#include <memory>

#include "game/board/ui/Tile.hpp"
#include "game/progression/CustomBackground.hpp"
#include "game/progression/CustomTile.hpp"
#include "game/progression/CustomWheel.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

// Loaded on first use and kept for the process, as the board's own template is.
const Engyn::Ref<Tile>& TileTemplate() {
  static Engyn::Ref<Tile> tileTemplate;
  // Tested at every call, so a load that failed is tried again next time.
  if (!tileTemplate) tileTemplate = Engyn::Resources::Load<Tile>(VanityItemView::TileTemplatePath);
  return tileTemplate;
}

void ShowTile(const CustomTile& item, Engyn::Image& image) {
  const Engyn::Ref<Tile>& tileTemplate = TileTemplate();
  if (!tileTemplate) return;
  Engyn::Ref<Tile> tile = Engyn::Instantiate(tileTemplate, &image.GetSceneObject().GetTransform(), false);
  // The caller lends only a reference, so the tile gets its own shared copy of the item.
  tile->InitForShowingCustomTile(std::make_shared<CustomTile>(item));
  // Alpha 0 hides the image's own graphic while its object stays active as the tile's parent.
  image.SetColor(Engyn::Color(1.f, 1.f, 1.f, 0.f));
  // Anchors from 0 to 1 with zero offsets stretch the tile over its parent: in a 200 by 100 image
  // it measures 200 by 100.
  if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&tile->GetSceneObject().GetTransform())) {
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
  }
}

// A picture named by the configuration is a built-in one or comes from the picture bundles, as
// the board loads it; an item without one leaves the image clear.
void ShowPicture(const std::string& picture, Engyn::Image& image) {
  if (picture.empty()) {
    image.SetSprite(Engyn::Ref<Engyn::Sprite>());
    image.SetColor(Engyn::Color(1.f, 1.f, 1.f, 0.f));
    return;
  }
  if (auto builtIn = Engyn::Resources::Load<Engyn::Sprite>(picture)) {
    image.SetSprite(builtIn);
    return;
  }
  // Removes the earlier sprite, so an old picture does not stand in for the new one while it
  // loads.
  image.SetSprite(Engyn::Ref<Engyn::Sprite>());
  TextureLoadManager::LoadTexture(picture, Engyn::Ref<Engyn::Image>(&image));
}

}  // namespace

void VanityItemView::Show(const VanityItem& item, Engyn::Image& image) {
  switch (item.Type()) {
    case VanityItem::ItemType::Tile:
      // The casts are unchecked: Type() must agree with the item's real class.
      ShowTile(static_cast<const CustomTile&>(item), image);
      break;
    case VanityItem::ItemType::Background:
      ShowPicture(static_cast<const CustomBackground&>(item).Image, image);
      break;
    case VanityItem::ItemType::Wheel:
      ShowPicture(static_cast<const CustomWheel&>(item).Image, image);
      break;
  }
}
