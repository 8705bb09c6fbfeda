#pragma once
#include <string>

#include "game/multiplayer/ui/BlockListCellData.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One blocked player: name, user id, portrait and the unblock button. Reused from one player to
// the next, it starts each from the template's portrait.
class BlockListCellController : public Engyn::Behaviour {
  ENGYN_TYPE(BlockListCellController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_name", _name);
    v("_userId", _userId);
    v("_userPortrait", _userPortrait);
    v("_unblockButton", _unblockButton);
  }

  void SetData(const BlockListCellData& data);
  // The whole texture, pivot at its lower left corner.
  void DisplayPortrait(const Engyn::Ref<Engyn::Texture2D>& texture);
  void LoadRankingsPicture(const std::string& pictureUrl, const std::string& avatarId);

  const Engyn::Ref<Engyn::Button>& UnblockButton() const { return _unblockButton; }
  const Engyn::Ref<Engyn::TextLabel>& NameLabel() const { return _name; }
  const Engyn::Ref<Engyn::Image>& UserPortrait() const { return _userPortrait; }

 private:
  Engyn::Ref<Engyn::TextLabel> _name;
  Engyn::Ref<Engyn::TextLabel> _userId;
  Engyn::Ref<Engyn::Image> _userPortrait;
  Engyn::Ref<Engyn::Button> _unblockButton;
  Engyn::Ref<Engyn::Sprite> _originSprite;
  bool _originKept = false;
};
