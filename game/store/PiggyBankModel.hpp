#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// The piggy bank's model, as far as the configuration sets it up: its "globals" tab.
class PiggyBankModel : public Engyn::Object {
 public:
  virtual void Init(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> globals) {
    _globals = std::move(globals);
  }
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Globals() const {
    return _globals;
  }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _globals;
};
