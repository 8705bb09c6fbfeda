/*
 * Fills a portrait block with a neighbouring player's picture and level, or hides it when there is
 * nobody to show. The two public setters differ only in the direction they pass to SetPlayer,
 * which picks one source, asks it for a user near the given level and writes that user's level
 * into the label. A friend's picture comes back through UserImageCallback, while a mode's map
 * modifier is handed the portrait image directly.
 */
#include "game/board-screens/ui/EndLevelPortraitWidget.hpp"

#include <memory>

#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void EndLevelPortraitWidget::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EndLevelPortraitWidget>& d) {
  using namespace Lanternfold::Dependency;
  // Optional, so SetPlayer has to test the pointer before using it.
  d.Field(&EndLevelPortraitWidget::_friends, OptionalDependency());
}

void EndLevelPortraitWidget::SetNextPlayer(GameModeScreen* eventModeHandlers, const LevelModel& levelModel,
                                           IGameSocialUserManager* socialUserManager) {
  SetPlayer(true, eventModeHandlers, levelModel, socialUserManager);
}

void EndLevelPortraitWidget::SetPreviousPlayer(GameModeScreen* eventModeHandlers,
                                               const LevelModel& levelModel,
                                               IGameSocialUserManager* socialUserManager) {
  SetPlayer(false, eventModeHandlers, levelModel, socialUserManager);
}

void EndLevelPortraitWidget::SetPlayer(bool next, GameModeScreen* eventModeHandlers,
                                       const LevelModel& levelModel,
                                       IGameSocialUserManager* socialUserManager) {
  const int32_t level = levelModel.Level();
  int32_t userLevel = 0;
  bool shown = false;
  // Has to come before _friends is read, since injection is what fills that field.
  Lanternfold::Dependency::Services::Inject(*this);
  const std::shared_ptr<FriendsManager>& friends = _friends;
  // The sources are exclusive: once a player with friends has a social manager, a failed lookup
  // hides the portrait and does not fall through to the made-up user.
  if (friends && friends->HasFriends() && socialUserManager) {
    // The picture may arrive after this widget is gone.
    Engyn::WeakRef<EndLevelPortraitWidget> self(Engyn::Ref<EndLevelPortraitWidget>(this));
    auto callback = [self](const Engyn::Ref<Engyn::Texture2D>& texture) {
      if (auto widget = self.Lock()) widget->UserImageCallback(texture);
    };
    shown = next ? socialUserManager->TryDisplayNextFacebookUser(level, userLevel, callback)
                 : socialUserManager->TryDisplayPreviousFacebookUser(level, userLevel, callback);
  } else if (eventModeHandlers && eventModeHandlers->Definition().MapModifier() && _portrait) {
    IMapModifier& modifier = *eventModeHandlers->Definition().MapModifier();
    shown = next ? modifier.TryDisplayNextFakeUser(level, *_portrait, userLevel)
                 : modifier.TryDisplayPreviousFakeUser(level, *_portrait, userLevel);
  }
  if (!shown) HidePortrait();
  if (!_levelText) return;
  // The level goes into a new key object built from the label's stored one. If no source ran,
  // userLevel is still 0 here.
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(_levelText->StoredKey());
  key->AddParamValue(userLevel);
  _levelText->SetLocalizedTextKey(std::move(key));
}

void EndLevelPortraitWidget::HidePortrait() {
  if (_portrait) {
    // Two levels of the hierarchy matter: the portrait's parent is switched off, taking the
    // portrait with it, while the grandparent frame stays active and is only faded to
    // kHiddenFrameAlpha.
    Engyn::Transform* parent = _portrait->GetTransform().Parent();
    if (parent) {
      parent->GetSceneObject().SetActive(false);
      if (Engyn::Transform* frame = parent->Parent()) {
        if (auto image = frame->GetSceneObject().GetComponent<Engyn::Image>())
          UiEffects::SetAlpha(*image, kHiddenFrameAlpha);
      }
    }
  }
  if (_levelText) _levelText->GetSceneObject().SetActive(false);
}

void EndLevelPortraitWidget::UserImageCallback(const Engyn::Ref<Engyn::Texture2D>& texture) {
  if (!_portrait || !texture) return;
  // The rectangle covers the whole texture, so a 128 by 64 picture gives Rect(0, 0, 128, 64).
  _portrait->SetSprite(Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.5f, 0.5f)));
}
