#pragma once
#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Object.hpp"

// The local-notification settings; until the notifications read them, their tab as it came.
class NotificationModel : public Engyn::Object {
 public:
  explicit NotificationModel(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> data)
      : _data(std::move(data)) {}

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Data() const { return _data; }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _data;
};
