/*
 * Paints one ranking row from a single SetData call. Each widget is handled only if it is
 * assigned, so one cell class fits different layouts. Both outcomes of every choice are written,
 * which clears what an earlier entry left in a reused row.
 */
#include "game/social/ui/RankingListCell.hpp"

#include <string>

#include "game/social/RankingUserData.hpp"
#include "game/social/ui/RankingsPortrait.hpp"

void RankingListCell::SetData(const std::shared_ptr<RankingUserData>& data,
                              const Engyn::Ref<Engyn::Sprite>& positionIcon, bool isPlayer,
                              const Engyn::Color& rankingColor, const Engyn::Color& backgroundFrameColor,
                              const Engyn::Color& frameColor, bool showSeparator) {
  // Null data leaves the row exactly as it was, old texts included.
  if (!data) return;
  if (_nameField) {
    _nameField->SetText(data->Name);
    _nameField->SetColor(isPlayer ? _namePlayerColor : _nameNormalColor);
  }
  const Engyn::Color& pointsColor = isPlayer ? _pointsPlayerColor : _pointsNormalColor;
  if (_pointsField) {
    _pointsField->SetText(std::to_string(data->Points));
    _pointsField->SetColor(pointsColor);
  }
  if (_levelField && _levelIcon) {
    // Level 0 shows as "-", while level 12 shows as "12".
    _levelField->SetText(data->Level == 0 ? "-" : std::to_string(data->Level));
    _levelField->SetColor(pointsColor);
    _levelIcon->SetColor(isPlayer ? _namePlayerColor : _nameNormalColor);
  }
  const bool top = data->IsTopPosition();
  if (_positionField) {
    _positionField->SetText(std::to_string(data->Position));
    _positionField->SetColor(isPlayer ? _positionPlayerColor : _positionNormalColor);
    // The number and the icon are opposites: a top position hides the number and shows the icon,
    // any other does the reverse.
    _positionField->GetSceneObject().SetActive(!top);
  }
  if (_positionIcon) {
    _positionIcon->SetSprite(positionIcon);
    _positionIcon->SetImageType(Engyn::Image::Type::Simple);
    _positionIcon->SetPreserveAspect(true);
    _positionIcon->GetSceneObject().SetActive(top);
  }
  if (_userPortrait) _userPortrait->SetData(data, frameColor);
  // For the player's own row the highlight colours replace the colours passed in by the caller.
  if (_background) _background->SetColor(isPlayer ? _playerHighlightBackgroundColor : rankingColor);
  if (_backgroundFrame)
    _backgroundFrame->SetColor(isPlayer ? _playerHighlightBackgroundFrameColor : backgroundFrameColor);
  if (_separator) _separator->SetActive(showSeparator);
}
