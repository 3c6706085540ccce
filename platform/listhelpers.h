#pragma once
// Small readings of the standard list controls that several windows share.
class QListWidget;

namespace korv {

// The row of a single-selection list's selected item, -1 when none is selected (the current
// row alone does not count: a list may have one without a selection).
int selectedIndex(const QListWidget* list);

}  // namespace korv
