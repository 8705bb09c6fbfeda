#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A player's portrait in a duel's colour: the name, the tinted frame and the picture, from a
// given texture or else the player's avatar. Reused from one player to the next, it never
// shows the previous player's picture.
class MultiplayerPortraitController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerPortraitController, (Engyn::Behaviour))
 public:
  using SpriteLoaded = std::function<void(const Engyn::Ref<Engyn::Sprite>&)>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_name", _name);
    v("_toColorize", _toColorize);
    v("_userPortrait", _userPortrait);
  }

  // The callback gets the shown sprite, none without a picture or an avatar, and is not called
  // when the avatar fails to load.
  void Init(const std::string& playerName, const Engyn::Color& color,
            const Engyn::Ref<Engyn::Texture2D>& picture, const std::string& pictureUrl,
            const std::string& avatarId, SpriteLoaded onSpriteLoaded = {});
  // The whole texture as the portrait, pivot at its lower left corner.
  void DisplayPortrait(const Engyn::Ref<Engyn::Texture2D>& picture);
  void LoadRankingsPicture(const std::string& pictureUrl, const std::string& avatarId);

  const Engyn::Ref<Engyn::Image>& UserPortrait() const { return _userPortrait; }

 private:
  void SpriteShown();

  Engyn::Ref<Engyn::TextLabel> _name;
  std::vector<Engyn::Ref<Engyn::Image>> _toColorize;
  Engyn::Ref<Engyn::Image> _userPortrait;
  SpriteLoaded _onSpriteLoadedAction;
  Engyn::Ref<Engyn::Sprite> _originSprite;
  bool _originKept = false;
};
