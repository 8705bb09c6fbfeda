#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class FriendsManager;
class GameModeScreen;
class IGameSocialUserManager;
class LevelModel;

namespace Engyn {
class Texture2D;
}

// A small portrait block of the player before or after this one on the map: a friend's picture
// when the player has friends, else the mode's made-up user, and that user's level.
class EndLevelPortraitWidget : public Engyn::Behaviour {
  ENGYN_TYPE(EndLevelPortraitWidget, (Engyn::Behaviour))
 public:
  // The services it is given when a player is shown (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EndLevelPortraitWidget>& d);
  static constexpr float kHiddenFrameAlpha = 0.2f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_portrait", _portrait);
    v("_levelText", _levelText);
  }

  // For a block built in code rather than from a template.
  void SetParts(Engyn::Ref<Engyn::Image> portrait,
                Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> levelText) {
    _portrait = std::move(portrait);
    _levelText = std::move(levelText);
  }

  void SetNextPlayer(GameModeScreen* eventModeHandlers, const LevelModel& levelModel,
                     IGameSocialUserManager* socialUserManager);
  void SetPreviousPlayer(GameModeScreen* eventModeHandlers, const LevelModel& levelModel,
                         IGameSocialUserManager* socialUserManager);
  void HidePortrait();
  void UserImageCallback(const Engyn::Ref<Engyn::Texture2D>& texture);

  const Engyn::Ref<Engyn::Image>& Portrait() const { return _portrait; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelText() const { return _levelText; }

 private:
  void SetPlayer(bool next, GameModeScreen* eventModeHandlers, const LevelModel& levelModel,
                 IGameSocialUserManager* socialUserManager);

  Engyn::Ref<Engyn::Image> _portrait;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _levelText;
  std::shared_ptr<FriendsManager> _friends;
};
