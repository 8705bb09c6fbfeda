/*
 * Finds a player's picture in the avatar catalogue, in social data or at a web address, and hands
 * it to an image or its callback. Catalogue and social pictures are turned into a sprite at once,
 * while a download only leaves its texture in the helper component on the image. That component
 * exists so a new download can stop the one before it and so destruction can end it; LoadAvatar
 * and LoadUserAvatar need no component and act on the image directly. The catalogue is resolved
 * anew at each look-up, and a missing game model counts as having no avatar.
 */
#include "game/progression/ui/AvatarHelper.hpp"

#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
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
  // Static helpers called from any screen: there is no object for the container to fill.
  auto game = RootServices::TryResolve<GameModel>();
  // Null without a game model; both callers test for it before they search.
  return game ? game->Avatars() : nullptr;
}

// Matches the id exactly. GetAvatarById would answer an unknown id with the first avatar, and
// LoadRankingAvatar would then never go on to the picture's address.
std::shared_ptr<AvatarModel> FindAvatar(const std::string& avatarId) {
  auto avatars = Avatars();
  if (!avatars) return nullptr;
  for (const auto& [id, avatar] : avatars->AvatarsCollection())
    if (id == avatarId) return avatar;
  return nullptr;
}

// The whole texture in the image, named after the avatar.
void ShowTexture(Engyn::Image& image, const Engyn::Ref<Engyn::Texture2D>& texture, const std::string& name) {
  // The texture must not be null, which the callers check first. A 256 x 128 texture gives the
  // rectangle (0, 0, 256, 128) with its pivot in the middle.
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
  Engyn::Ref<AvatarHelper> helper = FindOrAdd(image);
  // Without an image there is nowhere to keep the load, so it ends here and the callback is not
  // called.
  if (!helper) return;
  helper->_callback = callback;
  if (std::shared_ptr<AvatarModel> avatar = avatarId.empty() ? nullptr : FindAvatar(avatarId)) {
    // A catalogue picture missing from the resources keeps the sprite and is no error.
    helper->Texture = avatar->GetTexture();
    if (helper->Texture) ShowTexture(*image, helper->Texture, avatar->Id);
    if (helper->_callback) helper->_callback(std::nullopt);
    return;
  }
  // Also reached with an id that the catalogue does not know, when no address came with it.
  if (pictureUrl.empty()) return;
  helper->Download(pictureUrl, callback);
}

void AvatarHelper::Download(const std::string& url, const Callback& callback) {
  using Extensions = Lanternfold::Utils::EngynCoroutineRunnerExtensions;
  // A component the game adds at run time: the container cannot fill it.
  if (!_coroutineRunner) _coroutineRunner = RootServices::TryResolve<Lanternfold::Utils::ICoroutineRunner>();
  // Answers before returning. The texture is cleared first, so the callback cannot take an earlier
  // picture for this one.
  if (!_coroutineRunner) {
    Texture = nullptr;
    if (callback) callback(Error("No runner to download the picture"));
    return;
  }
  // One download per helper: an older one left running could finish last and put its texture over
  // the newer one.
  if (_download) _coroutineRunner->StopCoroutine(_download);
  // Weak, so a pending download does not keep the component alive.
  Engyn::WeakRef<AvatarHelper> self(Engyn::Ref<AvatarHelper>(this));
  // The request's own callback answers, even when a later load replaced the helper's.
  _download = Extensions::DownloadPicture(
      *_coroutineRunner, url,
      [self, callback](const Engyn::Ref<Engyn::Texture2D>& texture, const std::optional<Error>& error) {
        Engyn::Ref<AvatarHelper> helper = self.Lock();
        // The component is gone, and with it the place for the texture, so the request ends
        // without calling back.
        if (!helper) return;
        // Cleared before the callback runs: if that starts another load on this image, Download
        // must not try to stop a routine that has already finished.
        helper->_download = nullptr;
        // Set ahead of the callback, which reads the picture from here.
        helper->Texture = texture;
        if (callback) callback(error);
      });
}

Engyn::Ref<AvatarHelper> AvatarHelper::Of(const Engyn::Ref<Engyn::Image>& image) {
  // Looks only and never adds a component, unlike FindOrAdd.
  return image ? image->GetComponent<AvatarHelper>() : Engyn::Ref<AvatarHelper>();
}

Engyn::Ref<AvatarHelper> AvatarHelper::FindOrAdd(const Engyn::Ref<Engyn::Image>& image) {
  if (!image) return {};
  Engyn::Ref<AvatarHelper> helper = image->GetComponent<AvatarHelper>();
  if (!helper) helper = image->GetSceneObject().AddComponent<AvatarHelper>();
  helper->_image = image;
  return helper;
}

void AvatarHelper::OnDestroy() {
  // A download ends with the image it was for.
  if (_download && _coroutineRunner) _coroutineRunner->StopCoroutine(_download);
  _download = nullptr;
  // Lets go of whatever the callback captured.
  _callback = nullptr;
}

bool AvatarHelper::LoadAvatar(Engyn::Image& image, const std::string& avatarId) {
  auto avatars = Avatars();
  auto avatar = avatars ? avatars->GetAvatarById(avatarId) : nullptr;
  Engyn::Ref<Engyn::Texture2D> texture = avatar ? avatar->GetTexture() : nullptr;
  if (!texture) return false;
  // Named after the avatar found, not the id asked for: the two differ when an unknown id fell
  // back to the first avatar.
  ShowTexture(image, texture, avatar->Id);
  // Switched on only once the sprite is in place, so an image that was disabled stays so when
  // there is no picture.
  image.SetEnabled(true);
  return true;
}

void AvatarHelper::LoadUserAvatar(const Engyn::Ref<Engyn::Image>& image, const std::string& avatarId,
                                  IGameSocialUserManager* socialUserManager, int32_t level,
                                  const std::string& language, const Callback& callback) {
  // Capturing the callback by reference is enough, since the answers are given before this
  // function returns.
  auto answer = [&callback](std::optional<Error> error) {
    if (callback) callback(error);
  };
  if (!image) return answer(Error("No image to load the avatar into"));
  // A given id settles the matter: if its picture fails to load, the answer is an error and the
  // social user is not tried.
  if (!avatarId.empty())
    return LoadAvatar(*image, avatarId) ? answer(std::nullopt)
                                        : answer(Error("Avatar not found: " + avatarId));
  std::shared_ptr<SocialData> social;
  // The look-up must both succeed and fill `social`, because it is dereferenced next.
  if (!socialUserManager || !socialUserManager->TryGetSocialData(level, language, social) || !social)
    return answer(Error("No user on level " + std::to_string(level)));
  // The loaded portrait comes before the user's game avatar, which is tried only when there is no
  // portrait.
  if (social->PortraitTexture) {
    ShowTexture(*image, social->PortraitTexture, social->Name);
    image->SetEnabled(true);
    return answer(std::nullopt);
  }
  if (!social->AvatarId.empty() && LoadAvatar(*image, social->AvatarId)) return answer(std::nullopt);
  answer(Error("No picture of the user on level " + std::to_string(level)));
}

void AvatarHelper::CancelLoadUserAvatar(const Engyn::Ref<Engyn::Image>&, int32_t) {}

// A local static, made at the first call and shared from then on, so listeners and
// UpdatePlayerImage meet on the same event.
Engyn::Event<>& AvatarHelper::OnPlayerImageChange() {
  static Engyn::Event<> event;
  return event;
}
