/*
 * Describes a row that reports clicks but does not select itself. A click raises OnTryToSelect
 * with the row, and the row changes its look only when SetSelected is called from outside, so the
 * listener decides which row is selected.
 */
#pragma once
#include <memory>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/LanguageModel.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class IPlayerCampaignLanguage;

// One row of a language list: the language's name, optionally the player's level in it, and
// the colours of a selected or not-selected row.
class LanguageChoiceWidget : public Engyn::Behaviour {
  ENGYN_TYPE(LanguageChoiceWidget, (Engyn::Behaviour))
 public:
  // The four colours are visited too, so they can differ from one template to another. The model,
  // the event and the selected flag are run-time state and are left out.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_background", _background);
    v("_button", _button);
    v("_languageText", _languageText);
    v("_levelText", _levelText);
    v("_levelImage", _levelImage);
    v("_selectedBackgroundColor", _selectedBackgroundColor);
    v("_notSelectedBackgroundColor", _notSelectedBackgroundColor);
    v("_selectedTextColor", _selectedTextColor);
    v("_notSelectedTextColor", _notSelectedTextColor);
  }

  // The member has the same name as its type, so inside this class the type has to be written
  // ::LanguageModel. Null until SetData is given a model.
  std::shared_ptr<::LanguageModel> LanguageModel;
  Engyn::Event<LanguageChoiceWidget&> OnTryToSelect;

  // The player may be none: the level text is then left as it is.
  void SetData(std::shared_ptr<::LanguageModel> languageModel, IPlayerCampaignLanguage* player);
  void SetSelected(bool selected);
  bool IsSelected() const { return _selected; }

  const Engyn::Ref<Engyn::Button>& GetButton() const { return _button; }
  const Engyn::Ref<Engyn::Image>& Background() const { return _background; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LanguageText() const { return _languageText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelText() const { return _levelText; }
  const Engyn::Ref<Engyn::Image>& LevelImage() const { return _levelImage; }

 protected:
  void Awake() override;

 private:
  // Raised for a row that is already selected as well; listeners have to cope with that.
  void OnClick() { OnTryToSelect.Raise(*this); }

  Engyn::Ref<Engyn::Image> _background;
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _languageText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _levelText;
  Engyn::Ref<Engyn::Image> _levelImage;
  // With these defaults both states look the same; a visible difference needs other colours from
  // the template.
  Engyn::Color _selectedBackgroundColor = Engyn::Color::white();
  Engyn::Color _notSelectedBackgroundColor = Engyn::Color::white();
  Engyn::Color _selectedTextColor = Engyn::Color::black();
  Engyn::Color _notSelectedTextColor = Engyn::Color::black();
  // Changed only by SetSelected, together with the colours.
  bool _selected = false;
};
