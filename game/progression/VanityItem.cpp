#include "game/progression/VanityItem.hpp"

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/ui/Image.hpp"

void VanityItem::ShowItemInImage(Engyn::Image& image) const {
  image.SetSprite(Picture.empty() ? Engyn::Ref<Engyn::Sprite>()
                                  : Engyn::Resources::Load<Engyn::Sprite>(Picture));
}
