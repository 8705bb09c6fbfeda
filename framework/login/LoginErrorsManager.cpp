#include "framework/login/LoginErrorsManager.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Login {

std::string LoginErrorsManager::GetSignature(const Attributes::AttrPtr<Attributes::Attr>& data) {
  if (!data) return {};
  return data->AsDic()->GetValue(AttrKeySignature)->ToString();
}

}  // namespace Lanternfold::Login
