/*
 * Gives the row of the first item in the list's selection, or -1 when nothing is selected.
 */
#include "platform/listhelpers.h"

#include <QListWidget>

namespace korv {

int selectedIndex(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  if (items.isEmpty()) return -1;
  return list->row(items.first());
}

}  // namespace korv
