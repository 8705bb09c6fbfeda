/*
 * Packs the token and the enabled flag into a fresh dictionary and hands it to the Command base as
 * its arguments.
 */
#include "framework/push/PushEnabledCommand.hpp"

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::PushNotifications {

namespace {
Attributes::AttrPtr<Attributes::Attr> PushArguments(const std::string& token, bool enabled) {
  auto args = Attributes::MakeAttr<Attributes::AttrDic>();
  args->SetValue(PushEnabledCommand::TokenKey, token);
  args->SetValue(PushEnabledCommand::EnabledKey, enabled);
  return args;
}
}  // namespace

// The two flags leave the command atomic and not unique.
PushEnabledCommand::PushEnabledCommand(const std::string& token, bool enabled)
    : Command(TypeName, PushArguments(token, enabled), false, true) {}

}  // namespace Lanternfold::PushNotifications
