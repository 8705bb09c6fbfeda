#include "game/store/ui/SimpleResourceWidget.hpp"

#include <string>

#include "game/model/ui/ResourceImages.hpp"

void SimpleResourceWidget::Setup(QPResourcesUtils::ResourceType type, const std::string& name, int64_t amount,
                                 Format format) {
  (void)format;
  if (_icon)
    ResourceImages::ShowResourceInImage(*_icon, type, name, QPResourcesUtils::ResourceIconSize::Small);
  if (_amountLabel) _amountLabel->SetText(std::to_string(amount));
}
