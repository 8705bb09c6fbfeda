#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "framework/server-sync/STCCommand.hpp"

namespace Lanternfold::ServerSync {

// Makes the command object of one pushed command's data.
class ISTCCommandFactory {
 public:
  virtual ~ISTCCommandFactory() = default;
  virtual std::shared_ptr<STCCommand> Create(const Attributes::AttrPtr<Attributes::AttrDic>& data) = 0;
};

}  // namespace Lanternfold::ServerSync
