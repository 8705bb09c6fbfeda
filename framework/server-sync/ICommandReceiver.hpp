#pragma once
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/CommandCallback.hpp"
#include "framework/server-sync/ISTCCommandFactory.hpp"

namespace Lanternfold::ServerSync {

// Runs the commands the back end pushes, by their "cmd".
class ICommandReceiver {
 public:
  virtual ~ICommandReceiver() = default;
  // Runs the pushed command when a handler is registered for its name; `commandId` gets its
  // "cid". False when nothing ran it.
  virtual bool Receive(const Attributes::AttrPtr<Attributes::AttrDic>& data, std::string& commandId) = 0;
  virtual void RegisterCommand(const std::string& name, std::shared_ptr<ISTCCommandFactory> factory) = 0;
  virtual void RegisterCommand(const std::string& name, CommandCallback cbk) = 0;
  virtual void UnregisterCommand(const std::string& name) = 0;
};

}  // namespace Lanternfold::ServerSync
