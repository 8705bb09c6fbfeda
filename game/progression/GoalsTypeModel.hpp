#pragma once
#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

// The configured goal types; until the goals read them, the "goals" table as it came.
class GoalsTypeModel : public Engyn::Object, public Engyn::IDisposable {
 public:
  explicit GoalsTypeModel(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> table)
      : _table(std::move(table)) {}

  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Table() const { return _table; }
  bool IsDisposed() const { return _disposed; }
  void Dispose() override { _disposed = true; }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _table;
  bool _disposed = false;
};
