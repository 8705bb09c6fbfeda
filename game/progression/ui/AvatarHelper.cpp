#include "game/progression/ui/AvatarHelper.hpp"

#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::Base::Error;

namespace {

std::shared_ptr<AvatarModel> FindAvatar(const std::string& avatarId) {
  auto game = RootServices::TryResolve<GameModel>();
  if (!game || !game->Avatars()) return nullptr;
  for (const auto& [id, avatar] : game->Avatars()->AvatarsCollection())
    if (id == avatarId) return avatar;
  return nullptr;
}

}  // namespace

void AvatarHelper::LoadRankingAvatar(const Engyn::Ref<Engyn::Image>& image, const std::string& avatarId,
                                     const std::string& pictureUrl, const Callback& callback) {
  auto answer = [&callback](std::optional<Error> error) {
    if (callback) callback(error);
  };
  if (!avatarId.empty()) {
    std::shared_ptr<AvatarModel> avatar = FindAvatar(avatarId);
    Engyn::Ref<Engyn::Texture2D> texture = avatar ? avatar->GetTexture() : nullptr;
    if (!texture) return answer(Error("Avatar not found: " + avatarId));
    if (image)
      image->SetSprite(Engyn::Sprite::Create(
          texture,
          Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
          Engyn::Vector2(0.5f, 0.5f)));
    return answer(std::nullopt);
  }
  if (!pictureUrl.empty()) return answer(Error("Pictures are not downloaded while offline: " + pictureUrl));
  answer(Error("No avatar or picture to load"));
}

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
