/*
 * Looks up a pushed command's factory by name, builds the command and runs it at once on the
 * caller's thread. Callbacks go the same way, wrapped in a factory of their own.
 */
#include "framework/server-sync/CommandReceiver.hpp"

#include <utility>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ServerSync {

CommandReceiver::CallbackSTCCommand::CallbackSTCCommand(std::string name,
                                                        const Attributes::AttrPtr<Attributes::AttrDic>& data,
                                                        CommandCallback cbk)
    : STCCommand(std::move(name), data), _callback(std::move(cbk)) {}

void CommandReceiver::CallbackSTCCommand::Exec() {
  if (_callback) _callback(*this);
}

std::shared_ptr<STCCommand> CommandReceiver::CallbackSTCCommand::Factory::Create(
    const Attributes::AttrPtr<Attributes::AttrDic>& data) {
  return std::make_shared<CallbackSTCCommand>(_name, data, _callback);
}

// `commandId` is filled in even when the result is false, which means no factory or no command
// built. Exceptions from the listener or Exec pass to the caller.
bool CommandReceiver::Receive(const Attributes::AttrPtr<Attributes::AttrDic>& data, std::string& commandId) {
  commandId = STCCommand::getId(data);
  auto it = _factories.find(STCCommand::getName(data));
  if (it == _factories.end()) return false;
  auto command = it->second->Create(data);
  if (!command) return false;
  if (_listener) _listener(*command);
  command->Exec();
  return true;
}

void CommandReceiver::RegisterCommand(const std::string& name, std::shared_ptr<ISTCCommandFactory> factory) {
  if (!factory) throw Engyn::ArgumentNullError(InvalidFactoryText);
  if (name.empty()) throw Engyn::ArgumentNullError(InvalidNameText);
  // Checked explicitly because emplace would silently keep the old factory; a name must be
  // unregistered before it is reused.
  if (_factories.contains(name)) throw Engyn::InvalidOperationError(AlreadyRegisteredText);
  _factories.emplace(name, std::move(factory));
}

void CommandReceiver::RegisterCommand(const std::string& name, CommandCallback cbk) {
  // An empty callback is accepted: its command counts as handled and does nothing.
  RegisterCommand(name, std::make_shared<CallbackSTCCommand::Factory>(name, std::move(cbk)));
}

void CommandReceiver::UnregisterCommand(const std::string& name) {
  _factories.erase(name);
}

}  // namespace Lanternfold::ServerSync
