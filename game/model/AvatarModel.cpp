/*
 * Joins the folder and the texture name into the path it loads.
 */
#include "game/model/AvatarModel.hpp"

#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<Engyn::Texture2D> AvatarModel::GetTexture() const {
  return Engyn::Resources::Load<Engyn::Texture2D>(kAvatarsFolder + Texture);
}
