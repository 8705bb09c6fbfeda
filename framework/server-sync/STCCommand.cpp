/*
 * Builds a pushed command out of its dictionary. The static readers each take one entry, the
 * constructor fills the fields through them and then checks the name. Every reader goes through
 * OrEmpty, so a null dictionary is read like an empty one.
 */
#include "framework/server-sync/STCCommand.hpp"

#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ServerSync {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {
AttrPtr<AttrDic> OrEmpty(const AttrPtr<AttrDic>& data) {
  return data ? data : MakeAttr<AttrDic>();
}
}  // namespace

STCCommand::STCCommand(std::string name, const AttrPtr<AttrDic>& data)
    : _id(getId(data)), _name(std::move(name)), _timestamp(getTimestamp(data)), _args(getArgs(data)) {
  // Compares with _name because the parameter has already been moved from.
  if (getName(data) != _name) throw Engyn::ArgumentError(NotMatchingNameText);
}

std::string STCCommand::getName(const AttrPtr<AttrDic>& data) {
  return OrEmpty(data)->GetValue(CommandNameKey)->ToString();
}

std::string STCCommand::getId(const AttrPtr<AttrDic>& data) {
  return OrEmpty(data)->GetValue(CommandIdKey)->ToString();
}

int64_t STCCommand::getTimestamp(const AttrPtr<AttrDic>& data) {
  return OrEmpty(data)->GetValue(CommandTimestampKey)->ToLong();
}

AttrPtr<AttrDic> STCCommand::getArgs(const AttrPtr<AttrDic>& data) {
  AttrPtr<Attributes::Attr> args;
  // A missing or null "args" yields a new empty dictionary, not a null pointer.
  if (!OrEmpty(data)->TryGet(CommandArgsKey, args) || !args) return MakeAttr<AttrDic>();
  return args->AsDic();
}

}  // namespace Lanternfold::ServerSync
