#include "game/model/ui/RewardPopupResourceWidget.hpp"

#include <memory>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/progression/VanityManager.hpp"
#include "platform/engyn/ui/Image.hpp"

using Type = QPResourcesUtils::ResourceType;

void RewardPopupResourceWidget::Init(Type type, const std::string& resourceName, int64_t amount) {
  if (_text) {
    if (type == Type::VANITY_ITEM) {
      auto vanity = RootServices::TryResolve<VanityManager>();
      auto item = vanity && vanity->Config() ? vanity->Config()->Find(resourceName) : nullptr;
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
