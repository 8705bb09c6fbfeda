#include "framework/utils/EnumUtils.hpp"

#include "framework/base/Log.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Utils::detail {

void ReportEnumNotFound(std::string_view typeName, std::string_view text) {
  // The text comes from saves and data files: it is shown in its logged form.
  const std::string shown = Engyn::LoggedText(text);
  Engyn::ArgumentError error("Requested value '" + shown + "' was not found.");
  Lanternfold::Base::Log::e("TryParseEnum<" + std::string(typeName) + ">() --> Exception: " +
                            Engyn::ExceptionText(error) + " String Value [" + shown + "] ");
}

}  // namespace Lanternfold::Utils::detail
