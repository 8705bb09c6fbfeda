#include "game/progression/ui/AvatarHelper.hpp"

#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/ui/Image.hpp"

bool AvatarHelper::LoadAvatar(Engyn::Image& image, const std::string& avatarId) {
  auto game = RootServices::TryResolve<GameModel>();
  if (!game || !game->Avatars()) return false;
  auto avatar = game->Avatars()->GetAvatarById(avatarId);
  if (!avatar) return false;
  Engyn::Ref<Engyn::Texture2D> texture = avatar->GetTexture();
  if (!texture) return false;
  Engyn::Ref<Engyn::Sprite> sprite = Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.5f, 0.5f));
  sprite->SetName(avatar->Id);
  image.SetSprite(sprite);
  image.SetEnabled(true);
  return true;
}
