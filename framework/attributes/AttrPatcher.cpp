/*
 * Changes an attribute tree through textual paths, and compares two trees to get the operations
 * between them. Patch reads an operation's fields and hands them to the matching edit, which walks
 * to the parent of the path's last step and changes the dictionary or list found there. Diff walks
 * two trees side by side and appends operations in the order Patch has to run them. No state is
 * kept between calls: a path is resolved against the tree as the earlier operations left it.
 */
#include "framework/attributes/AttrPatcher.hpp"

#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/attributes/AttrString.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

namespace {
// Checks the form only, not the range: "-1" parses. Add tests the index itself; the other callers
// pass it to the list as it is.
int32_t ListIndex(const std::string& step) {
  int32_t n;
  if (!Detail::ParseInteger(step, n)) throw Engyn::FormatError("Input string was not in a correct format.");
  return n;
}

// The parent of a path's last step, and that step.
struct Target {
  AttrPtr<Attr> parent;
  std::string step;
};

// "/a/b/2" gives the node at a, b as parent and "2" as step; for "a" no steps are left and the
// parent is `data` itself. The parent is never null, since AttrPatcherGet returns an empty value
// instead, so callers ask for its kind without a null test.
Target Locate(std::string_view path, const AttrPtr<Attr>& data) {
  std::vector<std::string> steps = AttrPatcher::SplitPath(path);
  Target t;
  t.step = std::move(steps.back());
  steps.pop_back();
  t.parent = AttrPatcher::AttrPatcherGet(steps, data);
  return t;
}
}  // namespace

std::vector<std::string> AttrPatcher::SplitPath(std::string_view path) {
  while (!path.empty() && path.front() == PointerSeparator) path.remove_prefix(1);
  // Starts with one empty step, so the result is never empty and Locate may take its back(). ""
  // gives one empty step, and "a//b" gives "a", "", "b".
  std::vector<std::string> steps(1);
  for (size_t i = 0; i < path.size(); ++i) {
    char c = path[i];
    if (c == PointerSeparator) {
      steps.emplace_back();
    } else if (c == EscapedPointerSeparator) {
      // "~0" is a tilde; any other tilde a slash (so "~1" reads as "/1").
      if (i + 1 < path.size() && path[i + 1] == '0') {
        steps.back() += '~';
        // Skips the "0" as well, or "~0" would read as "~0" instead of "~".
        ++i;
      } else {
        steps.back() += '/';
      }
    } else {
      steps.back() += c;
    }
  }
  return steps;
}

AttrPtr<Attr> AttrPatcher::AttrPatcherGet(const std::vector<std::string>& steps, const AttrPtr<Attr>& data) {
  AttrPtr<Attr> node = data;
  for (const std::string& step : steps) {
    // A value has no children, so a path that goes on below one ends here, before the casts that
    // need a list or a dictionary.
    if (!node || node->IsValue()) return MakeAttr<AttrEmpty>();
    if (node->IsList())
      node = StaticAttrCast<AttrList>(node)->Get(ListIndex(step));
    else
      node = StaticAttrCast<AttrDic>(node)->Get(step);
  }
  return node ? node : MakeAttr<AttrEmpty>();
}

AttrPtr<Attr> AttrPatcher::Get(std::string_view path, const AttrPtr<Attr>& data) {
  return AttrPatcherGet(SplitPath(path), data);
}

bool AttrPatcher::Add(std::string_view path, const AttrPtr<Attr>& value, const AttrPtr<Attr>& data) {
  Target t = Locate(path, data);
  if (t.parent->IsDic()) {
    StaticAttrCast<AttrDic>(t.parent)->Set(t.step, value);
    return true;
  }
  if (t.parent->IsList()) {
    auto list = StaticAttrCast<AttrList>(t.parent);
    const int32_t index = ListIndex(t.step);
    // An index equal to Count is allowed and appends.
    if (index < 0 || index > list->Count()) return false;
    list->Insert(index, value);
    return true;
  }
  return false;
}

bool AttrPatcher::Remove(std::string_view path, const AttrPtr<Attr>& data) {
  Target t = Locate(path, data);
  if (t.parent->IsDic()) {
    StaticAttrCast<AttrDic>(t.parent)->Remove(t.step);
    return true;
  }
  if (t.parent->IsList()) {
    StaticAttrCast<AttrList>(t.parent)->RemoveAt(ListIndex(t.step));
    return true;
  }
  return false;
}

// In a dictionary this does the same as Add; in a list it overwrites the item, where Add inserts
// and shifts the later ones.
bool AttrPatcher::Replace(std::string_view path, const AttrPtr<Attr>& value, const AttrPtr<Attr>& data) {
  Target t = Locate(path, data);
  if (t.parent->IsDic()) {
    StaticAttrCast<AttrDic>(t.parent)->Set(t.step, value);
    return true;
  }
  if (t.parent->IsList()) {
    StaticAttrCast<AttrList>(t.parent)->Set(ListIndex(t.step), value);
    return true;
  }
  return false;
}

// The node is taken out before the target path is resolved, so list indexes in `path` count
// without it: moving "/0" to "/2" in [a, b, c] leaves [b, c], and index 2 then appends a. `node`
// keeps it alive in between.
bool AttrPatcher::Move(std::string_view origin, std::string_view path, const AttrPtr<Attr>& data) {
  Target q = Locate(origin, data);
  if (q.parent->IsDic()) {
    auto dic = StaticAttrCast<AttrDic>(q.parent);
    AttrPtr<Attr> node = dic->Get(q.step);
    dic->Remove(q.step);
    if (!Add(path, node, data)) {
      dic->Set(q.step, node);  // takes back its freed place
      return false;
    }
    return true;
  }
  if (q.parent->IsList()) {
    auto list = StaticAttrCast<AttrList>(q.parent);
    int32_t n = ListIndex(q.step);
    AttrPtr<Attr> node = list->Get(n);
    list->RemoveAt(n);
    if (!Add(path, node, data)) {
      list->Insert(n, node);
      return false;
    }
    return true;
  }
  return false;
}

bool AttrPatcher::Copy(std::string_view origin, std::string_view path, const AttrPtr<Attr>& data) {
  Target q = Locate(origin, data);
  AttrPtr<Attr> node;
  if (q.parent->IsDic())
    node = StaticAttrCast<AttrDic>(q.parent)->Get(q.step);
  else if (q.parent->IsList())
    node = StaticAttrCast<AttrList>(q.parent)->Get(ListIndex(q.step));
  else
    return false;
  // Cloned so that the two places do not share one node.
  return Add(path, node ? node->Clone() : nullptr, data);
}

bool AttrPatcher::Test(std::string_view path, const AttrPtr<Attr>& value, const AttrPtr<Attr>& data) {
  return Get(path, data) == value;
}

bool AttrPatcher::Patch(const AttrPtr<AttrList>& patch, const AttrPtr<Attr>& data) {
  if (!patch) return true;
  for (const AttrPtr<Attr>& item : *patch) {
    // An item that is null has no dictionary to read, so the invalid one stands in for it and the
    // lookups below need no null test.
    AttrPtr<AttrDic> operation = item ? item->AsDic() : Attr::InvalidDic();
    const std::string op = operation->GetValue(OpKey)->ToString();
    const std::string path = operation->GetValue(PathKey)->ToString();
    bool ok;
    if (op == AddKey)
      ok = Add(path, operation->Get(ValueKey), data);
    else if (op == RemoveKey)
      ok = Remove(path, data);
    else if (op == ReplaceKey)
      ok = Replace(path, operation->Get(ValueKey), data);
    else if (op == MoveKey)
      ok = Move(operation->GetValue(FromKey)->ToString(), path, data);
    else if (op == CopyKey)
      ok = Copy(operation->GetValue(FromKey)->ToString(), path, data);
    else if (op == TestKey)
      ok = Test(path, operation->Get(ValueKey), data);
    else
      ok = false;
    if (!ok) return false;
  }
  return true;
}

// Only `key` is escaped; `path` is taken as already escaped. "/a" with "x/y" gives "/a/x~y", whose
// "~" SplitPath turns back into a slash within the step.
std::string AttrPatcher::AddPath(std::string_view path, std::string_view key) {
  std::string out(path);
  out += PointerSeparator;
  for (char c : key) {
    if (c == '~')
      out += EscapedEscapedPointerSeparator;
    else if (c == '/')
      out += EscapedPointerSeparator;
    else
      out += c;
  }
  return out;
}

std::string AttrPatcher::AddPath(std::string_view path, int32_t key) {
  return AddPath(path, Detail::IntegerText(key));
}

AttrPtr<AttrDic> AttrPatcher::CreatePatchOperation(std::string_view key, std::string_view path,
                                                   const AttrPtr<Attr>& value) {
  auto op = MakeAttr<AttrDic>();
  op->SetValue(OpKey, key);
  op->SetValue(PathKey, path);
  // A null value leaves the "value" key out altogether.
  if (value) op->Set(ValueKey, value);
  return op;
}

AttrPtr<AttrList> AttrPatcher::Diff(const AttrPtr<Attr>& origin, const AttrPtr<Attr>& to) {
  auto patch = MakeAttr<AttrList>();
  DiffStep(origin, to, "", *patch);
  return patch;
}

void AttrPatcher::DiffStep(const AttrPtr<Attr>& a, const AttrPtr<Attr>& b, const std::string& path,
                           AttrList& patch) {
  // The patch gets copies, so it shares no nodes with the target tree.
  auto clone = [](const AttrPtr<Attr>& n) { return n ? n->Clone() : AttrPtr<Attr>(); };
  if (a && b && a->IsList() && b->IsList()) {
    auto la = StaticAttrCast<AttrList>(a);
    auto lb = StaticAttrCast<AttrList>(b);
    const int32_t na = la->Count(), nb = lb->Count();
    // Items are paired by position, not matched by content: [b, c] to [a, b, c] gives two
    // replacements and an add at 2.
    for (int32_t i = 0; i < na && i < nb; ++i) DiffStep(la->Get(i), lb->Get(i), AddPath(path, i), patch);
    // From the last index down, so a removal does not shift those still to come: from 5 items to 3
    // it removes 4, then 3.
    for (int32_t i = na - 1; i >= nb; --i)
      patch.Add(CreatePatchOperation(RemoveKey, AddPath(path, i), nullptr));
    // Upward, so each index equals the list's count when its add is applied, which Add accepts as
    // an append.
    for (int32_t i = na; i < nb; ++i)
      patch.Add(CreatePatchOperation(AddKey, AddPath(path, i), clone(lb->Get(i))));
    return;
  }
  if (a && b && a->IsDic() && b->IsDic()) {
    auto da = StaticAttrCast<AttrDic>(a);
    auto db = StaticAttrCast<AttrDic>(b);
    for (const auto& [key, x] : *da) {
      AttrPtr<Attr> y;
      if (db->TryGet(key, y))
        DiffStep(x, y, AddPath(path, key), patch);
      else
        patch.Add(CreatePatchOperation(RemoveKey, AddPath(path, key), MakeAttr<AttrEmpty>()));
    }
    // Keys in both dictionaries were compared above; only the new ones are left.
    for (const auto& [key, y] : *db)
      if (!da->ContainsKey(key)) patch.Add(CreatePatchOperation(AddKey, AddPath(path, key), clone(y)));
    return;
  }
  // Reached by values, nulls and nodes of different kinds; these are replaced whole, and equal
  // ones add nothing.
  if (!(a == b)) patch.Add(CreatePatchOperation(ReplaceKey, path, clone(b)));
}

}  // namespace Lanternfold::Attributes
