/*
 * Declares a ranking row made of scene references and colours set up as fields, with SetData as
 * the one call that fills it. The caller chooses the position-dependent colours and the icon,
 * while the cell holds the normal and player variants of its text colours and the player's
 * highlight. The accessors expose some of the parts for reading.
 */
#pragma once
#include <memory>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class RankingUserData;
class RankingsPortrait;

// One row of the rankings popup: position (a medal for the top three), portrait, name, points and
// level, coloured by position and highlighted for the player. Level, its icon, the background
// frame and the separator are optional.
class RankingListCell : public Engyn::Behaviour {
  ENGYN_TYPE(RankingListCell, (Engyn::Behaviour))
 public:
  // Lists every member of the class, as the cell keeps no other state between SetData calls.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_positionField", _positionField);
    v("_nameField", _nameField);
    v("_pointsField", _pointsField);
    v("_levelField", _levelField);
    v("_positionIcon", _positionIcon);
    v("_levelIcon", _levelIcon);
    v("_background", _background);
    v("_backgroundFrame", _backgroundFrame);
    v("_userPortrait", _userPortrait);
    v("_separator", _separator);
    v("_nameNormalColor", _nameNormalColor);
    v("_namePlayerColor", _namePlayerColor);
    v("_pointsNormalColor", _pointsNormalColor);
    v("_pointsPlayerColor", _pointsPlayerColor);
    v("_positionNormalColor", _positionNormalColor);
    v("_positionPlayerColor", _positionPlayerColor);
    v("_playerHighlightBackgroundColor", _playerHighlightBackgroundColor);
    v("_playerHighlightBackgroundFrameColor", _playerHighlightBackgroundFrameColor);
  }

  // rankingColor and backgroundFrameColor are used only when isPlayer is false; frameColor goes to
  // the portrait in both cases. positionIcon is assigned for every row but is visible only for a
  // top position, so it may be empty elsewhere.
  void SetData(const std::shared_ptr<RankingUserData>& data, const Engyn::Ref<Engyn::Sprite>& positionIcon,
               bool isPlayer, const Engyn::Color& rankingColor, const Engyn::Color& backgroundFrameColor,
               const Engyn::Color& frameColor, bool showSeparator);

  // These accessors return the references as they are, so any of them may be empty.
  const Engyn::Ref<Engyn::TextLabel>& PositionField() const { return _positionField; }
  const Engyn::Ref<Engyn::TextLabel>& NameField() const { return _nameField; }
  const Engyn::Ref<Engyn::TextLabel>& PointsField() const { return _pointsField; }
  const Engyn::Ref<Engyn::TextLabel>& LevelField() const { return _levelField; }
  const Engyn::Ref<Engyn::Image>& PositionIcon() const { return _positionIcon; }
  const Engyn::Ref<Engyn::Image>& Background() const { return _background; }
  const Engyn::Ref<RankingsPortrait>& UserPortrait() const { return _userPortrait; }

 private:
  Engyn::Ref<Engyn::TextLabel> _positionField;
  Engyn::Ref<Engyn::TextLabel> _nameField;
  Engyn::Ref<Engyn::TextLabel> _pointsField;
  // Level text and icon work as a pair: if either is missing, neither is updated.
  Engyn::Ref<Engyn::TextLabel> _levelField;
  Engyn::Ref<Engyn::Image> _positionIcon;
  Engyn::Ref<Engyn::Image> _levelIcon;
  Engyn::Ref<Engyn::Image> _background;
  Engyn::Ref<Engyn::Image> _backgroundFrame;
  Engyn::Ref<RankingsPortrait> _userPortrait;
  Engyn::Ref<Engyn::SceneObject> _separator;
  // The name pair also tints the level icon.
  Engyn::Color _nameNormalColor = Engyn::Color::white();
  Engyn::Color _namePlayerColor = Engyn::Color::white();
  // The points pair also colours the level text.
  Engyn::Color _pointsNormalColor = Engyn::Color::white();
  Engyn::Color _pointsPlayerColor = Engyn::Color::white();
  Engyn::Color _positionNormalColor = Engyn::Color::white();
  Engyn::Color _positionPlayerColor = Engyn::Color::white();
  // These replace the caller's background and frame colours on the player's own row. All colours
  // start white, so a row without configured values shows the player's background as white.
  Engyn::Color _playerHighlightBackgroundColor = Engyn::Color::white();
  Engyn::Color _playerHighlightBackgroundFrameColor = Engyn::Color::white();
};
