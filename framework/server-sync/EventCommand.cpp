#include "framework/server-sync/EventCommand.hpp"

#include <utility>

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

EventCommand::EventCommand(std::string name, AttrPtr<Attr> data)
    : Command(CommandName, nullptr, false, false) {
  auto args = MakeAttr<AttrDic>();
  args->SetValue(AttrKeyType, name);
  args->Set(AttrKeyData, std::move(data));
  SetArguments(args);
}

}  // namespace Lanternfold::ServerSync
