/*
 * Fills one reward line by resource type: a cosmetic item shows its name, the no-ads purchase a
 * fixed title, and anything else its amount, such as "+50". The icon is drawn by ResourceImages
 * from the same type and name.
 */
#include "game/model/ui/RewardPopupResourceWidget.hpp"

#include <memory>

#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/progression/VanityManager.hpp"
#include "platform/engyn/ui/Image.hpp"

using Type = QPResourcesUtils::ResourceType;

void RewardPopupResourceWidget::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RewardPopupResourceWidget>& d) {
  d.Field(&RewardPopupResourceWidget::_vanity, Lanternfold::Dependency::OptionalDependency());
}

void RewardPopupResourceWidget::Init(Type type, const std::string& resourceName, int64_t amount) {
  if (_text) {
    if (type == Type::VANITY_ITEM) {
      // Injected only for cosmetic items, the one case that needs the manager.
      Lanternfold::Dependency::Services::Inject(*this);
      auto item = _vanity && _vanity->Config() ? _vanity->Config()->Find(resourceName) : nullptr;
      // Without a manager, a config or a matching item, the raw resource name serves as the text
      // key, so the line is not left blank.
      _text->SetTextKey(item ? item->NameTid : resourceName);
    } else if (type == Type::NO_ADS) {
      _text->SetTextKey(NoAdsTitleTid);
    } else {
      // Shown as written: the digits are not a key.
      _text->SetLocalizedTextKey(
          std::make_shared<Lanternfold::Locale::LocalizeTextKey>("+" + std::to_string(amount), false));
    }
  }
  if (_icon)
    ResourceImages::ShowResourceInImage(*_icon, type, resourceName,
                                        QPResourcesUtils::ResourceIconSize::Small);
}
