/*
 * Fills one widget with a prefixed amount text and the small icon of the same resource. Label and
 * icon are each checked before use, so a template may leave either out.
 */
#include "game/store/ui/SimpleResourceWidget.hpp"

#include <string>

#include "game/model/ui/ResourceImages.hpp"

const char* SimpleResourceWidget::AppendFormat(Format format) {
  switch (format) {
    case Format::Plus:
      return "+";
    case Format::Minus:
      return "-";
    case Format::None:
      break;
  }
  return "";
}

void SimpleResourceWidget::Setup(QPResourcesUtils::ResourceType type, const std::string& name, int64_t amount,
                                 Format format) {
  // Type and name are stored first, because OnResourceTypeChange reads them back from the members
  // to pick the icon.
  ResourceType = type;
  _resourceName = name;
  if (_value)
    _value->SetText(std::string(AppendFormat(format)) + QPResourcesUtils::ResourceText(type, name, amount));
  OnResourceTypeChange();
}

void SimpleResourceWidget::OnResourceTypeChange() {
  if (_icon)
    ResourceImages::ShowResourceInImage(*_icon, ResourceType, _resourceName,
                                        QPResourcesUtils::ResourceIconSize::Small);
}
