#pragma once
#include "framework/utils/ForwardingList.hpp"
#include "framework/utils/SearchableListBase.hpp"

// A list the configuration editors let the author search; it behaves as a plain list.
template <class T>
class SearchableList : public SearchableListBase, public Lanternfold::Utils::ForwardingList<T> {};
