/*
 * Declares a registry that maps a command name to the factory building it. Receive is the entry
 * point for a push, and names must be registered before it arrives to be handled. A plain callback
 * is turned into a factory, so both kinds share one map and one path.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/server-sync/CommandCallback.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "framework/server-sync/STCCommand.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// Runs the commands the back end pushes through the factory registered for their "cmd".
class CommandReceiver : public Engyn::Object, public ICommandReceiver {
 public:
  static constexpr const char* AlreadyRegisteredText = "Already registered STC Command";
  static constexpr const char* InvalidFactoryText = "Invalid Command Factory";
  static constexpr const char* InvalidNameText = "Invalid command name";

  using OnCommandExecuted = std::function<void(STCCommand& cmd)>;

  // A pushed command run by a callback.
  class CallbackSTCCommand : public STCCommand {
   public:
    CallbackSTCCommand(std::string name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                       CommandCallback cbk);
    void Exec() override;

    // Lives as long as the registration and copies its name and callback into each command it
    // creates, so a command does not depend on the factory afterwards.
    class Factory : public ISTCCommandFactory {
     public:
      Factory(std::string name, CommandCallback cbk) : _name(std::move(name)), _callback(std::move(cbk)) {}
      std::shared_ptr<STCCommand> Create(const Attributes::AttrPtr<Attributes::AttrDic>& data) override;

     private:
      std::string _name;
      CommandCallback _callback;
    };

   private:
    CommandCallback _callback;
  };

  // Returns true once the command has run, not whether its work succeeded.
  bool Receive(const Attributes::AttrPtr<Attributes::AttrDic>& data, std::string& commandId) override;
  void RegisterCommand(const std::string& name, std::shared_ptr<ISTCCommandFactory> factory) override;
  void RegisterCommand(const std::string& name, CommandCallback cbk) override;
  void UnregisterCommand(const std::string& name) override;
  // Replaces any earlier listener; it hears of every command before it runs.
  void SetListener(OnCommandExecuted listener) { _listener = std::move(listener); }

 private:
  // One factory per name; std::less<> also allows lookups by string_view without building a
  // string.
  std::map<std::string, std::shared_ptr<ISTCCommandFactory>, std::less<>> _factories;
  // May be empty, in which case Receive skips it.
  OnCommandExecuted _listener;
};

}  // namespace Lanternfold::ServerSync
