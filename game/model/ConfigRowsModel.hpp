#pragma once
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "game/model/ConfigTables.hpp"
#include "platform/engyn/core/Object.hpp"

// A content model that keeps the rows of its table as configured, for the subsystem that reads
// them; a null list gives none.
class ConfigRowsModel : public Engyn::Object {
 public:
  explicit ConfigRowsModel(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& list)
      : _rows(list ? ConfigTables::Rows(*list) : std::vector<ConfigTables::Row>()) {}

  const std::vector<ConfigTables::Row>& Rows() const { return _rows; }

 private:
  std::vector<ConfigTables::Row> _rows;
};
