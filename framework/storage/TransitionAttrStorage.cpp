/*
 * Keeps two storages in step, writing From before To. Save and Remove read From's old value first,
 * because it is needed to undo the change if To throws.
 */
#include "framework/storage/TransitionAttrStorage.hpp"

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Attributes {

namespace {
// EMPTY counts as absent too, since PersistentAttrStorage returns it rather than null for a
// missing key.
bool IsNothing(const AttrPtr<Attr>& attr) {
  return !attr || (attr->IsValue() && attr->AsValue()->AttrValueType() == AttrValueType::EMPTY);
}
}  // namespace

AttrPtr<Attr> TransitionAttrStorage::Load(const std::string& key) {
  AttrPtr<Attr> a = From->Load(key);
  if (IsNothing(a)) {
    AttrPtr<Attr> b = To->Load(key);
    if (!IsNothing(b)) From->Save(key, b);
    return b;
  }
  To->Save(key, a);
  return a;
}

bool TransitionAttrStorage::Has(const std::string& key) {
  return From->Has(key) || To->Has(key);
}

void TransitionAttrStorage::Save(const std::string& key, const AttrPtr<Attr>& attr) {
  AttrPtr<Attr> old = From->Load(key);
  From->Save(key, attr);
  try {
    To->Save(key, attr);
  } catch (...) {
    // With no old value the key is removed, so a failed first save leaves no entry behind.
    if (IsNothing(old))
      From->Remove(key);
    else
      From->Save(key, old);
    throw;
  }
}

void TransitionAttrStorage::Remove(const std::string& key) {
  AttrPtr<Attr> old = From->Load(key);
  From->Remove(key);
  try {
    To->Remove(key);
  } catch (...) {
    if (!IsNothing(old)) From->Save(key, old);
    throw;
  }
}

}  // namespace Lanternfold::Attributes
