#include "core/viewhex.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <array>

#include "core/base.h"
#include "platform/fonts.h"
#include "platform/hexconv.h"
#include "platform/ui.h"

// Created by CREATE_TOOL_WINDOWS; the grid wrappers below dereference it, so they need that window
// to exist.
Tform_viewhex* form_viewhex = nullptr;

namespace {

// Shared two-digit texts: every byte cell refers to one of these, so a fill allocates nothing
// per cell.
const std::array<QString, 256>& hexTexts() {
  // Built on first use and shared by every later call; entry i holds intToHex(i, 2).
  static const std::array<QString, 256> t = [] {
    std::array<QString, 256> a;
    for (int i = 0; i < 256; ++i) a[static_cast<std::size_t>(i)] = korv::intToHex(i, 2);
    return a;
  }();
  return t;
}

const QString& unknownText() {
  static const QString q = QStringLiteral("??");
  return q;
}

const std::array<QChar, 256>& screenCodes() {
  static const std::array<QChar, 256> t = [] {
    std::array<QChar, 256> a;
    for (int b = 0; b < 256; ++b) {
      // The top bit is dropped, so $81 maps to the same character as $01.
      const int c = b & 0x7F;
      char ch = '.';
      // $00 is '@', and $01-$1A become lower-case letters ($01 + $60 = $61, 'a'). $1B and $1D are
      // brackets, while $20-$3F and $41-$5A stand for themselves. Everything else, including $1C,
      // $1E, $1F, $40 and $5B-$7F, shows as '.'.
      if (c == 0x00)
        ch = '@';
      else if (c <= 0x1A)
        ch = static_cast<char>(c + 0x60);
      else if (c == 0x1B)
        ch = '[';
      else if (c == 0x1D)
        ch = ']';
      else if (c >= 0x20 && c <= 0x3F)
        ch = static_cast<char>(c);
      else if (c >= 0x41 && c <= 0x5A)
        ch = static_cast<char>(c);
      a[static_cast<std::size_t>(b)] = QChar(ch);
    }
    return a;
  }();
  return t;
}

// Data rows for n bytes per row: 4096 for 16 and 2048 for 32; n must divide 65536 for the whole
// image to fit.
int rowsFor(int n) { return 65536 / n; }

}  // namespace

QChar SCREENCODE_CHAR(uint8_t byte) { return screenCodes()[byte]; }

korv::StringGrid* MAKE_HEX_GRID(int n, QObject* parent) {
  // Column 0 holds the row address, columns 1..n the bytes, n + 1 stays empty and n + 2 holds the
  // screen-code text. Row 0 is the heading, so the 16-byte view has 19 columns and 4097 rows.
  auto* g = new korv::StringGrid(n + 3, rowsFor(n) + 1, parent);
  const QColor blue(0xC4, 0xE1, 0xFF), light(0xE0, 0xF0, 0xFF), white(Qt::white);
  g->setHeadingColor(blue);
  g->setColumnColor(0, blue);
  // Byte columns alternate, with even columns light blue and odd columns white.
  for (int c = 1; c <= n; ++c) g->setColumnColor(c, c % 2 == 0 ? light : white);
  g->setColumnColor(n + 1, white);
  g->setColumnColor(n + 2, light);
  g->setMarkers(true);
  return g;
}

void FILL_HEXVIEW_GRID(korv::StringGrid& grid, int n) {
  const int lastRow = rowsFor(n);
  const auto& hex = hexTexts();
  grid.beginBatch();
  // The guard ends the batch on every exit from the function, including an exception thrown by
  // setCell, so the grid is never left inside a batch.
  struct BatchEnd {
    korv::StringGrid& g;
    ~BatchEnd() { g.endBatch(); }
  } batchEnd{grid};

  grid.clearCells();
  for (int r = 1; r <= lastRow; ++r)
    for (int c = 1; c <= n; ++c) grid.setCell(c, r, unknownText());
  for (int r = 1; r <= lastRow; ++r) grid.setCell(0, r, "$" + korv::intToHex((r - 1) * n, 4));
  for (int c = 1; c <= n; ++c) grid.setCell(c, 0, hex[static_cast<std::size_t>(c - 1)]);

  // Data is read from MYBUFFER index 3 for a program file, or from STARTFORGRID when IAMVICE is 1,
  // up to PRG_SIZE inclusive.
  const int64_t first = IAMVICE == 1 ? STARTFORGRID : 3;
  const int64_t a = PRG_START_HIGH * 256 + PRG_START_LOW;
  const int startRow = static_cast<int>(a / n) + 1;
  // The load address picks the first cell: for $0801 in the 16-byte view, 2049 / 16 + 1 gives row
  // 129 and 2049 % 16 + 1 gives column 2.
  const int startCol = static_cast<int>(a % n) + 1;

  int row = startRow, col = startCol;
  for (int64_t i = first; i <= PRG_SIZE; ++i) {
    grid.setCell(col, row, hex[MYBUFFER[i]]);
    // Past column n the walk wraps to column 1 of the next row.
    if (++col > n) {
      col = 1;
      ++row;
    }
  }

  const auto& sc = screenCodes();
  row = startRow;
  col = startCol;
  int64_t i = first;
  // The text column is built one row at a time. The first row starts at startCol and holds only
  // the bytes from there to column n, so its text is shorter and begins with the first loaded
  // byte; later rows start at column 1.
  while (i <= PRG_SIZE) {
    QString text;
    text.reserve(n);
    for (; col <= n && i <= PRG_SIZE; ++col, ++i) text += sc[MYBUFFER[i]];
    grid.setCell(n + 2, row, text);
    col = 1;
    ++row;
  }
}

void UPDATE_GRID(korv::StringGrid& grid, int n) {
  const auto& hex = hexTexts();
  const auto& sc = screenCodes();
  grid.beginBatch();
  struct BatchEnd {
    korv::StringGrid& g;
    ~BatchEnd() { g.endBatch(); }
  } batchEnd{grid};
  // Reads index a + 1 because the image sits one-based in MYC64BUFFER; address $0801 lands at
  // column 2, row 129 in the 16-byte view.
  for (int a = 0; a <= 0xFFFF; ++a) grid.setCell(a % n + 1, a / n + 1, hex[MYC64BUFFER[a + 1]]);
  const int lastRow = rowsFor(n);
  for (int r = 1; r <= lastRow; ++r) {
    QString text(n, QChar(' '));
    // Row r covers addresses (r - 1) * n onward, read as n consecutive image bytes.
    const uint8_t* row = MYC64BUFFER.span(static_cast<long>(r - 1) * n + 1, n);
    for (int k = 0; k < n; ++k) text[k] = sc[row[k]];
    grid.setCell(n + 2, r, text);
  }
}

// All four wrappers need form_viewhex to exist; both loaders call the two fills after each load.
void FILL_HEXVIEW_GRID_16() { FILL_HEXVIEW_GRID(*form_viewhex->Grid1, 16); }
void FILL_HEXVIEW_GRID_32() { FILL_HEXVIEW_GRID(*form_viewhex->Grid2, 32); }
void DO_UPDATE_GRID16() { UPDATE_GRID(*form_viewhex->Grid1, 16); }
void DO_UPDATE_GRID32() { UPDATE_GRID(*form_viewhex->Grid2, 32); }

Tform_viewhex::Tform_viewhex(QWidget* parent) : QWidget(parent) {
  buildLayout();
  FormCreate();
}

void Tform_viewhex::buildLayout() {
  setWindowTitle("Hex");
  resize(639, 575);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(this);
  outer->addWidget(PageControl1);

  // Each tab holds one grid, owned by this window, and its view. Column widths are 50 for the
  // address, 24 for each byte column and the empty column, and 140 or 280 for the text with n = 16
  // or 32.
  auto makeGridTab = [this](int n, korv::StringGrid*& grid, korv::StringGridView*& view) {
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    l->setContentsMargins(0, 0, 0, 0);
    grid = MAKE_HEX_GRID(n, this);
    view = new korv::StringGridView(grid, tab);
    view->setColumnWidth(0, 50);
    for (int c = 1; c <= n + 1; ++c) view->setColumnWidth(c, 24);
    view->setColumnWidth(n + 2, n == 16 ? 140 : 280);
    l->addWidget(view);
    return tab;
  };
  TabSheet1 = makeGridTab(16, Grid1, SemaphorGrid1);
  TabSheet2 = makeGridTab(32, Grid2, SemaphorGrid2);
  PageControl1->addTab(TabSheet1, "16 Bytes View");
  PageControl1->addTab(TabSheet2, "32 Bytes View");

  TabSheet3 = new QWidget;
  {
    auto* l = new QVBoxLayout(TabSheet3);
    l->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(TabSheet3);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(korv::fixedPitchFont(16));
    l->addWidget(Memo1);
  }
  PageControl1->addTab(TabSheet3, "CIA1/CIA2/VIC-II");

  TabSheet4 = new QWidget;
  {
    auto* l = new QVBoxLayout(TabSheet4);
    l->setContentsMargins(2, 2, 2, 2);
    const QFont mono = korv::fixedPitchFont(13);
    SynEdit1 = new korv::TextPane(TabSheet4);
    SynEdit1->setFont(mono);
    SynEdit1->setGutter(30, true, QColor(0xF0, 0xF0, 0xF0));
    SynEdit1->setPlainText("BROV 0.1");
    l->addWidget(SynEdit1, 3);
    auto* row = new QHBoxLayout;
    Button1 = new QPushButton("Load");
    Button2 = new QPushButton("Save");
    Button4 = new QPushButton("Run");
    Button3 = new QPushButton("Update Grids");
    Button5 = new QPushButton("Clear");
    for (QPushButton* b : {Button1, Button2, Button4, Button3, Button5}) row->addWidget(b);
    row->addStretch();
    l->addLayout(row);
    SynEdit2 = new korv::TextPane(TabSheet4);
    SynEdit2->setFont(mono);
    SynEdit2->setGutter(30, true, QColor(0xF0, 0xF0, 0xF0));
    SynEdit2->setPlainText("Messages");
    l->addWidget(SynEdit2, 1);
  }
  PageControl1->addTab(TabSheet4, "BROV");
  PageControl1->setCurrentIndex(0);

  korv::onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  korv::onSignal(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  korv::onSignal(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  korv::onSignal(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  korv::onSignal(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

// Placed at the screen's left edge, below the main window, which FormCreate moves to 0, 0.
void Tform_viewhex::FormCreate() { move(0, 210); }

void Tform_viewhex::Button3Click() {
  DO_UPDATE_GRID16();
  DO_UPDATE_GRID32();
}

// Lines are joined with '\n', and registerPage splits on '\n', so lines with no newline of their
// own read back as the same list.
void Tform_viewhex::setRegisterPage(const QStringList& lines) { Memo1->setPlainText(lines.join('\n')); }

QStringList Tform_viewhex::registerPage() const { return Memo1->toPlainText().split('\n'); }
