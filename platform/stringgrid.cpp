/*
 * Keeps a grid of strings in one row-major vector and serves it to Qt's model/view, with grid row
 * 0 as the horizontal header and grid rows 1 onward as view rows 0 onward. setCell signals the
 * view for each cell unless a batch is open. Batches nest and are wrapped in a single model reset.
 * The view installs a delegate that paints cells flat and, when the grid's markers flag is on,
 * draws marker texts as coloured disks.
 */
#include "platform/stringgrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/errors.h"
#include "platform/fonts.h"

namespace korv {

namespace {
// One empty string that clearCells assigns to every cell.
const QString& emptyString() {
  static const QString e;
  return e;
}
}  // namespace

// Only texts of 2 to 5 characters can be "no", "yes" or "maybe", so other lengths skip the
// lowercase copy.
int markerKind(const QString& text) {
  if (text.size() > 5 || text.size() < 2) return 0;
  const QString t = text.toLower();
  if (t == "yes") return 1;
  if (t == "no") return 2;
  if (t == "maybe") return 3;
  return 0;
}

StringGrid::StringGrid(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent),
      cols_(colCount),
      rows_(rowCount),
      cells_(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount)),
      colColors_(static_cast<std::size_t>(colCount), QColor(Qt::white)) {}

// Row-major offset: in a 3-column grid, (col 2, row 1) is 1*3+2 = 5. Both indexes are checked
// first, so a bad one throws instead of reading outside the vector.
std::size_t StringGrid::at(int col, int row) const {
  if (col < 0 || col >= cols_) throwIndexError(col, 0, cols_ - 1);
  if (row < 0 || row >= rows_) throwIndexError(row, 0, rows_ - 1);
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
}

const QString& StringGrid::cell(int col, int row) const { return cells_[at(col, row)]; }

void StringGrid::setCell(int col, int row, const QString& text) {
  cells_[at(col, row)] = text;
  // Inside a batch no signal is sent, because the reset at the batch's end covers the change. Row
  // 0 is the header; any other grid row is view row row-1.
  if (batchDepth_ == 0) {
    if (row == 0)
      emit headerDataChanged(Qt::Horizontal, col, col);
    else
      emit dataChanged(index(row - 1, col), index(row - 1, col));
  }
}

void StringGrid::clearCells() {
  // Runs as a batch so the view gets one reset rather than one signal per cell; the depth counter
  // lets this nest inside a caller's batch.
  beginBatch();
  for (QString& s : cells_) s = emptyString();
  endBatch();
}

void StringGrid::beginBatch() {
  // Only the outermost begin starts the reset, so nested batches yield one reset.
  if (batchDepth_++ == 0) beginResetModel();
}

void StringGrid::endBatch() {
  // An unmatched end is ignored, so the depth never goes below zero.
  if (batchDepth_ > 0 && --batchDepth_ == 0) endResetModel();
}

void StringGrid::setColumnColor(int col, QColor color) {
  if (col < 0 || col >= cols_) throwIndexError(col, 0, cols_ - 1);
  colColors_[static_cast<std::size_t>(col)] = color;
}

QColor StringGrid::columnColor(int col) const {
  if (col < 0 || col >= cols_) throwIndexError(col, 0, cols_ - 1);
  return colColors_[static_cast<std::size_t>(col)];
}

// One view row fewer than grid rows, because grid row 0 is the header; a child index has no rows.
int StringGrid::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_ - 1; }

int StringGrid::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant StringGrid::data(const QModelIndex& index, int role) const {
  // View row r reads grid row r+1. In a 4-column grid, view row 0, column 2 reads cells_[1*4 + 2].
  if (!index.isValid() || index.row() + 1 >= rows_ || index.column() >= cols_) return {};
  switch (role) {
    case Qt::DisplayRole:
      return cells_[static_cast<std::size_t>(index.row() + 1) * static_cast<std::size_t>(cols_) +
                    static_cast<std::size_t>(index.column())];
    case Qt::BackgroundRole:
      return colColors_[static_cast<std::size_t>(index.column())];
    case Qt::ForegroundRole:
      return QColor(Qt::black);
    case Qt::TextAlignmentRole:
      return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant StringGrid::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= cols_) return {};
  // Header section n is grid cell (n, 0), one of the first cols_ entries of the vector.
  if (role == Qt::DisplayRole) return cells_[static_cast<std::size_t>(section)];
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  if (role == Qt::BackgroundRole) return headingColor_;
  return {};
}

Qt::ItemFlags StringGrid::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

namespace {

// Paints cells flat: background colour, black text, or a coloured disk for marker texts.
class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(StringGrid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
  void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
    const bool selected = opt.state & QStyle::State_Selected;
    QColor bg = index.data(Qt::BackgroundRole).value<QColor>();
    if (selected) bg = opt.palette.highlight().color();
    p->fillRect(opt.rect, bg);
    const QString text = index.data(Qt::DisplayRole).toString();
    // With markers off, "yes" and the other marker words are drawn as plain text.
    const int kind = grid_->markers() ? markerKind(text) : 0;
    if (kind != 0) {
      // Indexed by markerKind; entry 0 is never drawn, since kind 0 paints text instead.
      static const QColor colors[] = {QColor(), QColor(0, 0xC0, 0), QColor(0xE0, 0, 0), QColor(0xF0, 0xE0, 0)};
      // The disk is square, its side the cell's smaller side minus 4, set 2 pixels in and centred
      // vertically: a 60x20 cell gets a 16-pixel disk at top+2.
      const int d = qMin(opt.rect.width(), opt.rect.height()) - 4;
      p->save();
      p->setRenderHint(QPainter::Antialiasing);
      p->setBrush(colors[kind]);
      p->setPen(Qt::NoPen);
      p->drawEllipse(QRect(opt.rect.left() + 2, opt.rect.top() + (opt.rect.height() - d) / 2, d, d));
      p->restore();
      return;
    }
    p->setPen(selected ? opt.palette.highlightedText().color() : QColor(Qt::black));
    p->setFont(opt.font);
    p->drawText(opt.rect.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }

 private:
  StringGrid* grid_;
};

}  // namespace

// The heading colour is read once, here, into the header's style sheet. Rows get a fixed height of
// font height plus 4.
StringGridView::StringGridView(StringGrid* grid, QWidget* parent) : QTableView(parent), grid_(grid) {
  setModel(grid);
  setItemDelegate(new GridDelegate(grid, this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setShowGrid(false);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  const QFont f = fixedPitchFont(13);
  setFont(f);
  horizontalHeader()->setFont(f);
  const int rowH = QFontMetrics(f).height() + 4;
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(rowH);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const QColor head = grid->headingColor();
  horizontalHeader()->setStyleSheet(QString("QHeaderView::section { background-color: %1; color: black; "
                                            "border: none; border-bottom: 1px solid #808080; padding-left: 2px; }")
                                        .arg(head.name()));
}

}  // namespace korv
