#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/Error.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class IGameSocialUserManager;

namespace Engyn {
class Image;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

// Puts players' pictures into images. Each image object keeps one helper, added at its first load:
// a new load on the same image replaces the callback of the one before.
class AvatarHelper : public Engyn::Behaviour {
  ENGYN_TYPE(AvatarHelper, (Engyn::Behaviour))
 public:
  using Callback = std::function<void(const std::optional<Lanternfold::Base::Error>&)>;
  static constexpr const char* kTextureNotLoaded = "Texture not loaded";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // The catalogue avatar `avatarId` when the catalogue has it (shown at once), else the picture at
  // `pictureUrl`: downloaded over https only, at most 1 MiB and 512 x 512, into `Texture` (not into
  // the image: the callback reads the helper's `Texture`). The callback then gets none on success,
  // the download's error otherwise. Neither id nor address: nothing happens, no callback.
  static void LoadRankingAvatar(const Engyn::Ref<Engyn::Image>& image, const std::string& avatarId,
                                const std::string& pictureUrl, const Callback& callback);
  // The game avatar's picture (the first avatar's for an unknown id) in the image, shown. False,
  // and the image left as it was, when there is no such picture.
  static bool LoadAvatar(Engyn::Image& image, const std::string& avatarId);
  // A user's picture in the image: the game avatar `avatarId`, else the social user standing on
  // (level, language): their loaded picture or their game avatar. The callback gets none once
  // shown, an Error when there is nothing to show (the image is then left as it was).
  static void LoadUserAvatar(const Engyn::Ref<Engyn::Image>& image, const std::string& avatarId,
                             IGameSocialUserManager* socialUserManager, int32_t level,
                             const std::string& language, const Callback& callback);
  // Cancels the image's pending load for that level. Avatars and the pictures of social data are
  // in memory, so every load above has ended before it returns and nothing is ever pending.
  static void CancelLoadUserAvatar(const Engyn::Ref<Engyn::Image>& image, int32_t level);
  // Raised when the player's avatar changes.
  static Engyn::Event<>& OnPlayerImageChange();
  // Tells every portrait of the player to reload its picture.
  static void UpdatePlayerImage() { OnPlayerImageChange().Raise(); }
  // The image's helper, none before its first load.
  static Engyn::Ref<AvatarHelper> Of(const Engyn::Ref<Engyn::Image>& image);

  // The texture of the last load; none when it failed.
  Engyn::Ref<Engyn::Texture2D> Texture;

  void OnDestroy() override;

 private:
  static Engyn::Ref<AvatarHelper> FindOrAdd(const Engyn::Ref<Engyn::Image>& image);
  void Download(const std::string& url, const Callback& callback);

  Callback _callback;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  Engyn::WeakRef<Engyn::Image> _image;
  Engyn::Routine _download;
};
