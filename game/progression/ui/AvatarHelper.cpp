#include "game/progression/ui/AvatarHelper.hpp"

#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::Base::Error;

namespace {

std::shared_ptr<AvatarsModelCollection> Avatars() {
  auto game = RootServices::TryResolve<GameModel>();
  return game ? game->Avatars() : nullptr;
}

std::shared_ptr<AvatarModel> FindAvatar(const std::string& avatarId) {
  auto avatars = Avatars();
  if (!avatars) return nullptr;
  for (const auto& [id, avatar] : avatars->AvatarsCollection())
    if (id == avatarId) return avatar;
  return nullptr;
}

// The whole texture in the image, named after the avatar.
void ShowTexture(Engyn::Image& image, const Engyn::Ref<Engyn::Texture2D>& texture, const std::string& name) {
  Engyn::Ref<Engyn::Sprite> sprite = Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.5f, 0.5f));
  sprite->SetName(name);
  image.SetSprite(sprite);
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
    if (image) ShowTexture(*image, texture, avatar->Id);
    return answer(std::nullopt);
  }
  if (!pictureUrl.empty()) return answer(Error("Pictures are not downloaded while offline: " + pictureUrl));
  answer(Error("No avatar or picture to load"));
}

bool AvatarHelper::LoadAvatar(Engyn::Image& image, const std::string& avatarId) {
  auto avatars = Avatars();
  auto avatar = avatars ? avatars->GetAvatarById(avatarId) : nullptr;
  Engyn::Ref<Engyn::Texture2D> texture = avatar ? avatar->GetTexture() : nullptr;
  if (!texture) return false;
  ShowTexture(image, texture, avatar->Id);
  image.SetEnabled(true);
  return true;
}

void AvatarHelper::LoadUserAvatar(const Engyn::Ref<Engyn::Image>& image, const std::string& avatarId,
                                  IGameSocialUserManager* socialUserManager, int32_t level,
                                  const std::string& language, const Callback& callback) {
  auto answer = [&callback](std::optional<Error> error) {
    if (callback) callback(error);
  };
  if (!image) return answer(Error("No image to load the avatar into"));
  if (!avatarId.empty())
    return LoadAvatar(*image, avatarId) ? answer(std::nullopt)
                                        : answer(Error("Avatar not found: " + avatarId));
  std::shared_ptr<SocialData> social;
  if (!socialUserManager || !socialUserManager->TryGetSocialData(level, language, social) || !social)
    return answer(Error("No user on level " + std::to_string(level)));
  if (social->PortraitTexture) {
    ShowTexture(*image, social->PortraitTexture, social->Name);
    image->SetEnabled(true);
    return answer(std::nullopt);
  }
  if (!social->AvatarId.empty() && LoadAvatar(*image, social->AvatarId)) return answer(std::nullopt);
  answer(Error("No picture of the user on level " + std::to_string(level)));
}

void AvatarHelper::CancelLoadUserAvatar(const Engyn::Ref<Engyn::Image>&, int32_t) {}

Engyn::Event<>& AvatarHelper::OnPlayerImageChange() {
  static Engyn::Event<> event;
  return event;
}
