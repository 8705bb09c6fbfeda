#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"

namespace Lanternfold::Attributes {

// Edits a tree in place by a list of operations in the manner of JSON Patch ("op", "path", "value",
// "from"). Path steps: "~0" stands for "~", any other "~" for "/".
class AttrPatcher {
 public:
  static constexpr char PointerSeparator = '/';
  static constexpr char EscapedPointerSeparator = '~';
  static constexpr const char* EscapedEscapedPointerSeparator = "~0";
  static constexpr const char* TokenHelper = ":token:";
  static constexpr const char* OpKey = "op";
  static constexpr const char* AddKey = "add";
  static constexpr const char* RemoveKey = "remove";
  static constexpr const char* ReplaceKey = "replace";
  static constexpr const char* MoveKey = "move";
  static constexpr const char* CopyKey = "copy";
  static constexpr const char* TestKey = "test";
  static constexpr const char* PathKey = "path";
  static constexpr const char* ValueKey = "value";
  static constexpr const char* FromKey = "from";

  // Applies the operations in order; stops with false at an unknown or failing one, keeping what was
  // applied. A list step that is not a number (format error) or an index out of range throws,
  // except that an add at an index outside 0…Count fails with false.
  static bool Patch(const AttrPtr<AttrList>& patch, const AttrPtr<Attr>& data);
  static bool Add(std::string_view path, const AttrPtr<Attr>& value, const AttrPtr<Attr>& data);
  static bool Remove(std::string_view path, const AttrPtr<Attr>& data);
  static bool Replace(std::string_view path, const AttrPtr<Attr>& value, const AttrPtr<Attr>& data);
  static bool Move(std::string_view origin, std::string_view path, const AttrPtr<Attr>& data);
  static bool Copy(std::string_view origin, std::string_view path, const AttrPtr<Attr>& data);
  static bool Test(std::string_view path, const AttrPtr<Attr>& value, const AttrPtr<Attr>& data);
  // The node at the path; an empty value when there is none.
  static AttrPtr<Attr> Get(std::string_view path, const AttrPtr<Attr>& data);
  // The operations that turn origin into to.
  static AttrPtr<AttrList> Diff(const AttrPtr<Attr>& origin, const AttrPtr<Attr>& to);
  [[nodiscard]] static AttrPtr<AttrDic> CreatePatchOperation(std::string_view key, std::string_view path,
                                                             const AttrPtr<Attr>& value);

  static std::vector<std::string> SplitPath(std::string_view path);
  static AttrPtr<Attr> AttrPatcherGet(const std::vector<std::string>& steps, const AttrPtr<Attr>& data);
  static std::string AddPath(std::string_view path, std::string_view key);
  static std::string AddPath(std::string_view path, int32_t key);

 private:
  static void DiffStep(const AttrPtr<Attr>& a, const AttrPtr<Attr>& b, const std::string& path,
                       AttrList& patch);
};

}  // namespace Lanternfold::Attributes
