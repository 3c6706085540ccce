#pragma once
// A string grid: columns x rows of text cells, row 0 the fixed heading row. The cells live in
// one flat table of implicitly shared strings (no widget or heap item per cell); the view is a
// QTableView over it that shows row 0 as its heading.
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

namespace korv {

class StringGrid : public QAbstractTableModel {
  Q_OBJECT
 public:
  StringGrid(int colCount, int rowCount, QObject* parent = nullptr);

  int colCount() const { return cols_; }
  int gridRowCount() const { return rows_; }

  // Cell access by column and row as the grid counts them (row 0 is the heading row).
  // An index outside the grid raises an IndexError.
  const QString& cell(int col, int row) const;
  void setCell(int col, int row, const QString& text);
  void clearCells();

  // Bulk writes: the view is told once when the batch ends.
  void beginBatch();
  void endBatch();

  // Looks of the cells.
  void setColumnColor(int col, QColor color);
  QColor columnColor(int col) const;
  void setHeadingColor(QColor color) { headingColor_ = color; }
  QColor headingColor() const { return headingColor_; }
  // Cells whose whole text is "yes", "no" or "maybe" (any case) are drawn as green, red or
  // yellow disks.
  void setMarkers(bool on) { markers_ = on; }
  bool markers() const { return markers_; }

  // QAbstractTableModel: the view's rows are the grid's rows 1..rowCount-1.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::size_t at(int col, int row) const;

  int cols_;
  int rows_;
  std::vector<QString> cells_;
  std::vector<QColor> colColors_;
  QColor headingColor_ = QColor(0xC4, 0xE1, 0xFF);
  bool markers_ = false;
  int batchDepth_ = 0;
};

// Which marker a cell's text asks for: 0 none, 1 yes (green), 2 no (red), 3 maybe (yellow).
int markerKind(const QString& text);

class StringGridView : public QTableView {
  Q_OBJECT
 public:
  explicit StringGridView(StringGrid* grid, QWidget* parent = nullptr);
  StringGrid* grid() const { return grid_; }

 private:
  StringGrid* grid_;
};

}  // namespace korv
