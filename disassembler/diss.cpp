/*
 * Builds the disassembler window in code and drives a run: DISASSEMBLEALL calls the table fillers,
 * PASS1, PASS2, PASS4, PASS5 and BITDRAW, sets the listing and refills the chosen result list,
 * moving the progress bar from 0 to 50. The exclude list IGNORELIST is shared with PASS1, and
 * every handler that changes it refills ListBox2 from it, so box rows and list indices stay equal.
 * Free functions reach the window through Form_diss and do nothing while it is null. The
 * selector's index goes straight to RESULTLIST, so its 28 items must keep that table's order.
 */
#include "disassembler/diss.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "disassembler/diss_exclude.h"
#include "disassembler/diss_highlighter.h"
#include "disassembler/engine.h"
#include "disassembler/listingtools.h"
#include "disassembler/navigation.h"
#include "platform/fonts.h"
#include "platform/listhelpers.h"
#include "platform/ui.h"

// Set by the constructor and cleared by the destructor. While it is null, DISASSEMBLEALL and
// UPDATESEARCHLISTDISPLAY return at once and IGNORELISTRESET changes the list without a box to
// refill.
TForm_diss* Form_diss = nullptr;

namespace korv {

// Both roles are set because item views and editors draw their text with Text, while plain widgets
// use WindowText.
void setTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Text, colour);
  p.setColor(QPalette::WindowText, colour);
  w->setPalette(p);
}

}  // namespace korv

namespace {

constexpr const char* kAddressMask = "$aaaa;0;_";
// The ten comma-separated pairs match the limit of ten bytes (20 digits) that PASS5 puts on a
// sequence.
constexpr const char* kSequenceMask = "aa,aa,aa,aa,aa,aa,aa,aa,aa,aa;0;_";
// The separators stand at selector indices 6, 10, 14 and 16, where RESULTLIST returns null, so
// choosing one leaves the list box empty.
const QString kSeparatorItem = QStringLiteral("--------------------");

// The fixed-pitch font of the listing, the preview and the two list boxes.
QFont monoFont(int pixels) {
  QFont f = korv::fixedPitchFont(pixels);
  // Marking the font fixed-pitch lets font matching prefer a monospaced face when the requested
  // family is missing.
  f.setFixedPitch(true);
  return f;
}

korv::MaskEdit* addressField(QWidget* parent, const QString& text) {
  auto* m = new korv::MaskEdit(kAddressMask, parent);
  m->setText(text);
  // A fixed width keeps every row's two address fields the same size, so the pattern or sequence
  // field in the next column takes the rest.
  m->setFixedWidth(50);
  return m;
}

korv::MaskEdit* sequenceField(QWidget* parent, const QString& text) {
  auto* m = new korv::MaskEdit(kSequenceMask, parent);
  m->setText(text);
  m->setMinimumWidth(200);
  return m;
}

QGroupBox* group(const QString& caption, QWidget* parent) { return new QGroupBox(caption, parent); }

template <typename Layout>
Layout* tight(Layout* l) {
  l->setContentsMargins(6, 2, 6, 4);
  l->setSpacing(3);
  return l;
}

}  // namespace

TForm_diss::TForm_diss(QWidget* parent) : QWidget(parent) {
  // The global names the window before its creation handler runs, as the handlers and the
  // routines it calls reach the window through it.
  Form_diss = this;
  // Must come before FormCreate, because FormCreate's IGNORELISTRESET refills ListBox2 through
  // Form_diss and that box exists only once the layout is built.
  buildLayout();
  FormCreate();
}

TForm_diss::~TForm_diss() {
  // Only a window that the global still names clears it, so destroying an older window cannot cut
  // off a newer one.
  if (Form_diss == this) Form_diss = nullptr;
}

void TForm_diss::buildLayout() {
  setWindowTitle("Disassembler");
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  resize(798, 525);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  // Left column: selector, perception switch, entries of the chosen list.
  Panel1 = new QWidget(this);
  Panel1->setFixedWidth(211);
  auto* col = new QVBoxLayout(Panel1);
  col->setContentsMargins(2, 2, 2, 2);
  col->setSpacing(2);
  Panel3 = new QWidget(Panel1);
  Panel3->setFixedHeight(98);
  auto* p3 = new QVBoxLayout(Panel3);
  p3->setContentsMargins(0, 0, 0, 0);
  p3->setSpacing(4);
  ComboBox1 = new QComboBox(Panel3);
  // Index i of these items is passed to RESULTLIST, so for example "Self References" at 26 shows
  // SELFJUMP_LIST. Inserting or moving an item here without changing that table shows the wrong
  // list.
  ComboBox1->addItems({"JUMP JAMs",    "JUMP BADs",       "CALL JAMs",         "CALL BADs",
                       "Branch JAMs",  "Branch BADs",     kSeparatorItem,      "Interpreter 1",
                       "Interpreter 2", "Interpreter 3",  kSeparatorItem,      "Sequence 1",
                       "Sequence 2",   "Sequence 3",      kSeparatorItem,      "Snippets / Startup",
                       kSeparatorItem, "CIA 1",           "CIA 2",             "Graphics",
                       "Interrups",    "Sprites",         "SID",               "Screen RAM ($0400)",
                       "Color RAM ($D800)", "Clear Screen", "Self References", "Quicksearch"});
  // 28 rows, one for each item, so the whole selector opens without scrolling.
  ComboBox1->setMaxVisibleItems(28);
  ComboBox1->setPlaceholderText("Listselection");
  // With no item chosen, RESULTLIST(-1) returns null and the list box stays empty until the user
  // picks an entry.
  ComboBox1->setCurrentIndex(-1);
  p3->addWidget(ComboBox1);
  GroupBox3 = group("Perception Switch:", Panel3);
  auto* g3 = tight(new QHBoxLayout(GroupBox3));
  RadioButton3 = new QRadioButton("Source", GroupBox3);
  RadioButton4 = new QRadioButton("Target", GroupBox3);
  RadioButton3->setChecked(true);
  g3->addWidget(RadioButton3);
  g3->addWidget(RadioButton4);
  p3->addWidget(GroupBox3);
  p3->addStretch();
  col->addWidget(Panel3);
  ListBox1 = new QListWidget(Panel1);
  ListBox1->setFont(monoFont(12));
  korv::setTextColour(ListBox1, Qt::black);
  // All rows are one line in the same font, so the view can skip measuring each item when a long
  // result list is loaded.
  ListBox1->setUniformItemSizes(true);
  // Stretch 1 gives the list all the height that the fixed 98-pixel panel above leaves free.
  col->addWidget(ListBox1, 1);
  row->addWidget(Panel1);

  PageControl1 = new QTabWidget(this);
  TabSheet1 = buildOptionsPage();
  TabSheet2 = buildListingPage();
  PageControl1->addTab(TabSheet1, "Options");
  PageControl1->addTab(TabSheet2, "Disassembler");
  PageControl1->setCurrentIndex(0);
  // Stretch 1 gives the tab control all the width left beside the fixed 211-pixel left column.
  row->addWidget(PageControl1, 1);

  PopupMenu1 = new QMenu(this);
  MenuItem1 = PopupMenu1->addAction("Delete Entry");
  // ListBox2 and SynEdit1 are made by the page builders above, so their menus can only be hooked
  // up after both pages exist.
  ListBox2->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListBox2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu1->popup(ListBox2->viewport()->mapToGlobal(pos)); });
  buildListingMenu();

  using korv::onSignal;
  onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  onSignal(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  onSignal(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  onSignal(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  onSignal(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  onSignal(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
  onSignal(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
  // The user's choice in the selector; setting the index from code does not count as one.
  onSignal(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connectNavigation();
  connectListingTools();
}

QWidget* TForm_diss::buildOptionsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(3, 3, 3, 3);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);

  // First column: the two run buttons and the small settings.
  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  Button1 = new QPushButton("Disassemble", page);
  Button2 = new QPushButton("only Scan ", page);
  // Enabled only at the end of DISASSEMBLEALL. A scan run on its own reads the entries that a full
  // run has left.
  Button2->setEnabled(false);
  left->addWidget(Button1);
  left->addWidget(Button2);

  GroupBox2 = group("Snippets / Start: ", page);
  auto* g2 = tight(new QGridLayout(GroupBox2));
  CheckBox3 = new QCheckBox("Snatch Snippets", GroupBox2);
  CheckBox3->setChecked(true);
  // Passed with MaskEdit3's text to PASS4, which adds a "$hhhh_Programstart" line to SOP_LIST only
  // if this box is checked and the first four characters are upper-case hex digits. An empty field
  // adds nothing.
  CheckBox4 = new QCheckBox("Start:", GroupBox2);
  MaskEdit3 = addressField(GroupBox2, QString());
  g2->addWidget(CheckBox3, 0, 0, 1, 2);
  g2->addWidget(CheckBox4, 1, 0);
  g2->addWidget(MaskEdit3, 1, 1);
  left->addWidget(GroupBox2);

  GroupBox10 = group("Colorizer:", page);
  auto* g10 = tight(new QVBoxLayout(GroupBox10));
  ComboBox2 = new QComboBox(GroupBox10);
  ComboBox2->addItems(
      {"Black on White", "White on Black", "White on Blue", "White on Olive", "White on Pink", "White on Cold"});
  ComboBox2->setPlaceholderText("DisColors");
  ComboBox2->setCurrentIndex(-1);
  ComboBox3 = new QComboBox(GroupBox10);
  ComboBox3->addItems({"Blue", "Cold", "Latte", "Olive", "Pink", "Chocolate", "Lemon"});
  ComboBox3->setPlaceholderText("NaviColors");
  ComboBox3->setCurrentIndex(-1);
  for (QComboBox* c : {ComboBox2, ComboBox3}) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
  }
  g10->addWidget(ComboBox2);
  g10->addWidget(ComboBox3);
  left->addWidget(GroupBox10);

  GroupBox11 = group("Font-/Line Size", page);
  auto* g11 = tight(new QHBoxLayout(GroupBox11));
  SpinEdit1 = new QSpinBox(GroupBox11);
  SpinEdit1->setRange(6, 14);
  SpinEdit1->setValue(9);
  SpinEdit2 = new QSpinBox(GroupBox11);
  SpinEdit2->setRange(1, 3);
  SpinEdit2->setValue(2);
  g11->addWidget(SpinEdit1);
  g11->addWidget(SpinEdit2);
  left->addWidget(GroupBox11);

  GroupBox13 = group("Autobusy", page);
  auto* g13 = tight(new QVBoxLayout(GroupBox13));
  RadioButton12 = new QRadioButton("Yes", GroupBox13);
  RadioButton12->setChecked(true);
  RadioButton11 = new QRadioButton("No", GroupBox13);
  g13->addWidget(RadioButton12);
  g13->addWidget(RadioButton11);
  left->addWidget(GroupBox13);

  GroupBox12 = group("Progress:", page);
  auto* g12 = tight(new QVBoxLayout(GroupBox12));
  ProgressBar1 = new QProgressBar(GroupBox12);
  // The range matches the steps of DISASSEMBLEALL, which sets 0, 10, 20, 30, 40 and 50, so only a
  // finished run fills the bar.
  ProgressBar1->setRange(0, 50);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  g12->addWidget(ProgressBar1);
  left->addWidget(GroupBox12);
  left->addStretch();
  auto* leftColumn = new QWidget(page);
  leftColumn->setLayout(left);
  left->setContentsMargins(0, 0, 0, 0);
  leftColumn->setFixedWidth(128);
  grid->addWidget(leftColumn, 0, 0);

  // Second column: the scans and the exclude list.
  auto* mid = new QVBoxLayout;
  mid->setSpacing(2);
  GroupBox5 = group("Linear Interpreter Scan:", page);
  auto* g5 = tight(new QGridLayout(GroupBox5));
  MaskEdit4 = addressField(GroupBox5, "0000");
  MaskEdit5 = addressField(GroupBox5, "FFFF");
  Edit2 = new QLineEdit("JSR $1000", GroupBox5);
  MaskEdit6 = addressField(GroupBox5, "0000");
  MaskEdit7 = addressField(GroupBox5, "FFFF");
  Edit3 = new QLineEdit("($FB),Y", GroupBox5);
  MaskEdit8 = addressField(GroupBox5, "0000");
  MaskEdit9 = addressField(GroupBox5, "FFFF");
  Edit4 = new QLineEdit("JMP $08", GroupBox5);
  // Row n supplies INTERSTART[n], INTEREND[n] and PATTERN[n] in scanFields. PASS5 upper-cases a to
  // z in the pattern, so "jsr $1000" finds the same instructions as "JSR $1000", and an empty
  // pattern finds nothing.
  const std::initializer_list<std::initializer_list<QWidget*>> interpreterRows = {
      {MaskEdit4, MaskEdit5, Edit2}, {MaskEdit6, MaskEdit7, Edit3}, {MaskEdit8, MaskEdit9, Edit4}};
  int r = 0;
  for (const auto& rowWidgets : interpreterRows) {
    int c = 0;
    for (QWidget* w : rowWidgets) g5->addWidget(w, r, c++);
    ++r;
  }
  mid->addWidget(GroupBox5);

  GroupBox6 = group("Byte Sequence Scan:", page);
  auto* g6 = tight(new QGridLayout(GroupBox6));
  MaskEdit10 = addressField(GroupBox6, "0000");
  MaskEdit11 = addressField(GroupBox6, "FFFF");
  // The 16 digits give an eight-byte sequence. PASS5 refuses an odd digit count or more than 20
  // digits.
  MaskEdit16 = sequenceField(GroupBox6, "A9008D20D08D21D0");
  MaskEdit12 = addressField(GroupBox6, "0000");
  MaskEdit13 = addressField(GroupBox6, "FFFF");
  MaskEdit17 = sequenceField(GroupBox6, "78A900");
  MaskEdit14 = addressField(GroupBox6, "0000");
  MaskEdit15 = addressField(GroupBox6, "FFFF");
  MaskEdit18 = sequenceField(GroupBox6, "0158");
  // Row n supplies SEQSTART[n], SEQEND[n] and SEQUENCE[n]. PASS5 lists each address in the range
  // where the bytes match and the first byte is marked in MYC64BUFFERTYPE, named after the entry
  // that holds it.
  const std::initializer_list<std::initializer_list<QWidget*>> sequenceRows = {
      {MaskEdit10, MaskEdit11, MaskEdit16}, {MaskEdit12, MaskEdit13, MaskEdit17}, {MaskEdit14, MaskEdit15, MaskEdit18}};
  r = 0;
  for (const auto& rowWidgets : sequenceRows) {
    int c = 0;
    for (QWidget* w : rowWidgets) g6->addWidget(w, r, c++);
    ++r;
  }
  mid->addWidget(GroupBox6);

  GroupBox1 = group("Exclude Disassembly Memory:  ", page);
  auto* g1 = tight(new QGridLayout(GroupBox1));
  MaskEdit1 = addressField(GroupBox1, "0000");
  MaskEdit2 = addressField(GroupBox1, "0000");
  Edit1 = new QLineEdit("Little Comment", GroupBox1);
  // The line is built by excludeLine from the two addresses and the comment, and is then sorted
  // into IGNORELIST.
  Button3 = new QPushButton("Add to List", GroupBox1);
  // Row i always shows IGNORELIST[i], because the box is only ever refilled from the whole list.
  // MenuItem1Click relies on this to delete by row.
  ListBox2 = new QListWidget(GroupBox1);
  ListBox2->setFont(monoFont(13));
  korv::setTextColour(ListBox2, Qt::black);
  Button5 = new QPushButton("Load", GroupBox1);
  Button6 = new QPushButton("Save", GroupBox1);
  Button4 = new QPushButton("Reset", GroupBox1);
  auto* top = new QHBoxLayout;
  top->setSpacing(3);
  top->addWidget(MaskEdit1);
  top->addWidget(MaskEdit2);
  top->addWidget(Edit1, 1);
  top->addWidget(Button3);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(3);
  bottom->addWidget(Button5);
  bottom->addWidget(Button6);
  bottom->addStretch();
  bottom->addWidget(Button4);
  g1->addLayout(top, 0, 0);
  g1->addWidget(ListBox2, 1, 0);
  g1->addLayout(bottom, 2, 0);
  Edit1->setMinimumWidth(48);
  Edit1->setCursorPosition(0);
  auto* lower = new QHBoxLayout;
  lower->setSpacing(4);
  lower->addWidget(GroupBox1, 1);

  // Beside the exclude list: the choices of the listing and the decoder.
  auto* right = new QVBoxLayout;
  right->setSpacing(2);
  // Both radio buttons get the box as parent, so Qt's auto-exclusivity unchecks one when the other
  // is checked. The pointers are written through the references, so the members are set.
  auto pair = [page, right](QGroupBox*& box, const QString& caption, QRadioButton*& first, const QString& firstText,
                            QRadioButton*& second, const QString& secondText) {
    box = group(caption, page);
    auto* l = tight(new QVBoxLayout(box));
    first = new QRadioButton(firstText, box);
    second = new QRadioButton(secondText, box);
    l->addWidget(first);
    l->addWidget(second);
    right->addWidget(box);
  };
  pair(GroupBox8, "Insert Beauty Blanklines:", RadioButton8, "Yes", RadioButton7, "No");
  RadioButton8->setChecked(true);
  pair(GroupBox9, "CONCAT Bad Bytes", RadioButton10, "Yes", RadioButton9, "No");
  RadioButton10->setChecked(true);
  GroupBox4 = group("Ignore Trap Sequences: ", page);
  auto* g4 = tight(new QVBoxLayout(GroupBox4));
  // These two check states are passed to PASS2 as its arguments, in this order.
  CheckBox1 = new QCheckBox("JSR $2020", GroupBox4);
  CheckBox2 = new QCheckBox("JMP $4C4C", GroupBox4);
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(true);
  g4->addWidget(CheckBox1);
  g4->addWidget(CheckBox2);
  right->addWidget(GroupBox4);
  pair(GroupBox7, "Autoadd Comments:", RadioButton6, "Yes", RadioButton5, "No");
  // The Autoadd choice reaches BUILDLISTING as its first argument through RadioButton6, which
  // starts unchecked.
  RadioButton5->setChecked(true);
  right->addStretch();
  lower->addLayout(right);
  mid->addLayout(lower, 1);
  grid->addLayout(mid, 0, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

QWidget* TForm_diss::buildListingPage() {
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);

  // The strip is lower than the picture, so the picture's lowest rows stay hidden.
  Panel2 = new QWidget(page);
  Panel2->setFixedHeight(42);
  Image1 = new korv::ClickablePicture(Panel2);
  // The picture is 512 by 50 at the strip's origin. With the strip 42 pixels high, its lowest 8
  // rows fall outside.
  Image1->setGeometry(0, 0, 512, 50);
  col->addWidget(Panel2);

  Splitter3 = new QSplitter(Qt::Vertical, page);
  Splitter3->setHandleWidth(7);
  Splitter3->setChildrenCollapsible(false);

  SynEdit1 = new korv::ListingView(Splitter3);
  SynEdit1->setFontSize(9);  // 12 pixels high
  korv::setTextColour(SynEdit1, Qt::black);
  SynEdit1->setGutterWidth(124);
  SynEdit1->setGutterColor(Qt::white);
  // The listing is coloured through DissHighlighter's colourRuns, while the preview below gets its
  // own DissHighlighter on its document.
  SynEdit1->setColouring(&korv::DissHighlighter::colourRuns);
  SynEdit1->setText("???");
  SynEdit1->setEnabled(false);

  SynEdit2 = new korv::TextPane(Splitter3);
  SynEdit2->setFont(monoFont(12));
  korv::setTextColour(SynEdit2, Qt::black);
  SynEdit2->setGutter(0, false);
  SynEdit2->viewport()->setCursor(Qt::PointingHandCursor);
  SynAnySyn1 = new korv::DissHighlighter(SynEdit2->document());
  SynEdit2->setPlainText("Preview:");

  Splitter3->addWidget(SynEdit1);
  Splitter3->addWidget(SynEdit2);
  // The handle takes the highlight colour through its own palette: a style sheet on the splitter
  // would reach the panes too and pin their palettes, so that a theme's background would no
  // longer show in the preview.
  QSplitterHandle* handle = Splitter3->handle(1);
  QPalette handlePalette = handle->palette();
  handlePalette.setColor(QPalette::Window, handlePalette.color(QPalette::Highlight));
  handle->setPalette(handlePalette);
  handle->setAutoFillBackground(true);
  Splitter3->setStretchFactor(0, 1);
  Splitter3->setStretchFactor(1, 0);
  // Only the listing grows or shrinks when the window is resized. The initial sizes are weighed
  // against each other, so the preview starts at about 122/1122, roughly a ninth, of the
  // splitter's height.
  Splitter3->setSizes({1000, 122});
  col->addWidget(Splitter3, 1);

  SynMemo1 = new korv::ListingView(page);
  SynMemo1->hide();
  return page;
}

void TForm_diss::buildListingMenu() {
  PopupMenu2 = new QMenu(this);
  MenuItem2 = PopupMenu2->addAction("Jump to Selection    ");
  MenuItem3 = PopupMenu2->addMenu("Jump to RAM");
  QAction** ram[16] = {&MenuItem4,  &MenuItem5,  &MenuItem6,  &MenuItem7,  &MenuItem8,  &MenuItem9,
                       &MenuItem10, &MenuItem11, &MenuItem12, &MenuItem13, &MenuItem14, &MenuItem15,
                       &MenuItem16, &MenuItem17, &MenuItem18, &MenuItem19};
  // ramJumps() must hold at least 16 entries. Item i takes the caption of entry i.
  for (int i = 0; i < 16; ++i) *ram[i] = MenuItem3->addAction(korv::ramJumps()[static_cast<std::size_t>(i)].caption);
  MenuItem20 = PopupMenu2->addMenu("Jump to Bookmark");
  QAction** jump[10] = {&MenuItem21, &MenuItem22, &MenuItem23, &MenuItem24, &MenuItem25,
                        &MenuItem26, &MenuItem27, &MenuItem28, &MenuItem29, &MenuItem30};
  // The ten jump items and the ten set items start with the "<empty>" caption.
  for (QAction** a : jump) *a = MenuItem20->addAction("<empty>");
  MenuItem31 = PopupMenu2->addMenu("Set Bookmark");
  QAction** set[10] = {&MenuItem32, &MenuItem33, &MenuItem34, &MenuItem35, &MenuItem36,
                       &MenuItem37, &MenuItem38, &MenuItem39, &MenuItem40, &MenuItem41};
  for (QAction** a : set) *a = MenuItem31->addAction("<empty>");
  MenuItem42 = PopupMenu2->addAction("Code Shaker");
  MenuItem52 = PopupMenu2->addAction("Illegal Shaker");
  MenuItem43 = PopupMenu2->addMenu("Disable to Data");
  MenuItem44 = MenuItem43->addAction("1st Byte");
  MenuItem45 = MenuItem43->addAction("1st and 2nd Byte");
  MenuItem46 = MenuItem43->addAction("1st to 3rd Byte");
  MenuItem47 = MenuItem43->addAction("selected Range");
  MenuItem48 = PopupMenu2->addMenu("Quicksearch");
  MenuItem49 = MenuItem48->addAction("RAM Address");
  MenuItem50 = MenuItem48->addAction("RAM Range");
  MenuItem51 = PopupMenu2->addAction("Copy");
  // A disabled widget gets no context-menu request, so the menu opens only once the listing
  // has been enabled by the first run.
  SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SynEdit1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { PopupMenu2->popup(SynEdit1->viewport()->mapToGlobal(pos)); });
}

void TForm_diss::FormCreate() {
  move(0, 210);
  NAVIBITMAP = "$0000";
  NAVIBITMAPPREVIEW = "$0000";
  IGNORELIST.clear();
  // Every list that RESULTLIST can return, all 24, starts empty, so the selector shows nothing
  // before the first run. PASS4 and PASS5 clear only their own lists, and QUICKSEARCH is cleared
  // only here.
  for (QStringList* list : {&JMP_JAMLIST,      &JSR_JAMLIST,      &BRS_JAMLIST,      &JMP_PROLIST,   &JSR_PROLIST,
                            &BRS_PROLIST,      &INTERPRETERLIST1, &INTERPRETERLIST2, &INTERPRETERLIST3,
                            &SEQUENCELIST1,    &SEQUENCELIST2,    &SEQUENCELIST3,    &SOP_LIST,      &CIA1_LIST,
                            &CIA2_LIST,        &VIC2_GFX,         &VIC2_IRQ,         &VIC2_SPRITES,  &SID_LIST,
                            &SCREEN_LIST,      &COLORRAM_LIST,    &CLEARSCREEN_LIST, &SELFJUMP_LIST, &QUICKSEARCH})
    list->clear();
  // Runs with Form_diss already set, so ListBox2 is filled with the default lines as well.
  IGNORELISTRESET();
  LINECOLOR = 0x000000;
  GROUNDCOLOR = 0xFFFFFF;
  NAVICOLOR1 = 0x748B45;
  NAVICOLOR2 = 0xAACD66;
  NAVICOLOR3 = 0xC6EE76;
  NAVICOLOR4 = 0x808080;
  NAVICOLOR5 = 0x000000;
}

void TForm_diss::refillExcludeBox() {
  ListBox2->clear();
  ListBox2->addItems(IGNORELIST);
  // No row stays selected, so a row chosen before a change is not carried over to whatever line
  // now stands there.
  ListBox2->setCurrentRow(-1);
}

void TForm_diss::setProgress(int value) {
  // The run executes in one call on the GUI thread, so the repaint shows each step at once instead
  // of only the final value.
  ProgressBar1->setValue(value);
  repaint();
}

int32_t IGNORELISTRESET() {
  // Always returns 0. Outside a window only the list changes.
  IGNORELIST = korv::defaultExcludeLines();
  if (Form_diss) Form_diss->refillExcludeBox();
  return 0;
}

void TForm_diss::addExcludeLine(const QString& line) {
  IGNORELIST.append(line);
  // The list is sorted before the refill, so the box shows lines in the order set by
  // sortExcludeLines, with indices still equal to the list's.
  korv::sortExcludeLines(IGNORELIST);
  refillExcludeBox();
}

void TForm_diss::Button3Click() {
  addExcludeLine(korv::excludeLine(MaskEdit1->text(), MaskEdit2->text(), Edit1->text()));
}

void TForm_diss::MenuItem1Click() {
  const int row = korv::selectedIndex(ListBox2);
  // Covers no selection (-1) and any row the list no longer holds; in both cases nothing is
  // removed.
  if (row < 0 || row >= IGNORELIST.size()) return;
  IGNORELIST.removeAt(row);
  refillExcludeBox();
}

void TForm_diss::Button4Click() { IGNORELISTRESET(); }

void TForm_diss::Button5Click() {
  const QString name = korv::ui().openFile("Exclude List|*.exl", ".exl");
  // A cancelled dialog gives an empty name and leaves the list untouched; the same holds for Save
  // below.
  if (name.isEmpty()) return;
  // Read first: a file that cannot be read leaves the list and its box as they were.
  const QStringList lines = korv::readExcludeFile(name);
  IGNORELIST = lines;
  refillExcludeBox();
}

void TForm_diss::Button6Click() {
  const QString name = korv::ui().saveFile("Exclude List|*.exl", ".exl");
  if (name.isEmpty()) return;
  korv::writeExcludeFile(name, IGNORELIST);
}

void TForm_diss::Button1Click() { DISASSEMBLEALL(); }

TSCANFIELDS TForm_diss::scanFields() const {
  // Index n of each array takes the fields of row n of its group box, so one scan's start, end and
  // pattern or sequence always come from the same row.
  TSCANFIELDS f;
  const korv::MaskEdit* interStart[3] = {MaskEdit4, MaskEdit6, MaskEdit8};
  const korv::MaskEdit* interEnd[3] = {MaskEdit5, MaskEdit7, MaskEdit9};
  const QLineEdit* pattern[3] = {Edit2, Edit3, Edit4};
  const korv::MaskEdit* seqStart[3] = {MaskEdit10, MaskEdit12, MaskEdit14};
  const korv::MaskEdit* seqEnd[3] = {MaskEdit11, MaskEdit13, MaskEdit15};
  const korv::MaskEdit* sequence[3] = {MaskEdit16, MaskEdit17, MaskEdit18};
  for (int n = 0; n < 3; ++n) {
    f.INTERSTART[n] = interStart[n]->text();
    f.INTEREND[n] = interEnd[n]->text();
    f.PATTERN[n] = pattern[n]->text();
    f.SEQSTART[n] = seqStart[n]->text();
    f.SEQEND[n] = seqEnd[n]->text();
    f.SEQUENCE[n] = sequence[n]->text();
  }
  return f;
}

void TForm_diss::Button2Click() {
  // On a refusal PASS5 returns before clearing its six lists, so they keep what the previous scan
  // found. The display is refreshed in either case.
  const QString refusal = PASS5(scanFields());
  if (!refusal.isEmpty()) korv::ui().message(refusal);
  UPDATESEARCHLISTDISPLAY();
}

// Refills the box from the list at the chosen index.
void TForm_diss::ComboBox1Change() { UPDATESEARCHLISTDISPLAY(); }

void DISASSEMBLEALL() {
  TForm_diss* w = Form_diss;
  if (!w) return;
  // An error raised by a step ends the run there: the listing keeps its text and the
  // progress bar the last value set.
  w->setProgress(0);
  OPCODEFILLER();
  COMMENTFILLER();
  PASS1(IGNORELIST);
  w->setProgress(10);
  PASS2(w->CheckBox1->isChecked(), w->CheckBox2->isChecked());
  w->setProgress(20);
  // Always returns 0, so its result is not read.
  PASS4(w->CheckBox3->isChecked(), w->CheckBox4->isChecked(), w->MaskEdit3->text());
  w->setProgress(30);
  // A rejected scan field has shown its message; the run goes on all the same.
  const QString refusal = PASS5(w->scanFields());
  if (!refusal.isEmpty()) korv::ui().message(refusal);
  w->setProgress(40);
  BITDRAW();
  w->showListing(std::make_shared<const korv::TextLines>(
      BUILDLISTING(w->RadioButton6->isChecked(), w->RadioButton8->isChecked(), w->RadioButton10->isChecked())));
  w->setProgress(50);
  UPDATESEARCHLISTDISPLAY();
  // The rescan button, the listing tab and the listing itself become usable only after a run that
  // reached this point.
  w->Button2->setEnabled(true);
  w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheet2), true);
  w->SynEdit1->setEnabled(true);
}

// The listing is shared, not copied: the view keeps the pointer it is given.
void TForm_diss::showListing(std::shared_ptr<const korv::TextLines> listing) { SynEdit1->setListing(std::move(listing)); }

void UPDATESEARCHLISTDISPLAY() {
  TForm_diss* w = Form_diss;
  if (!w) return;
  // A refill is no choice of an entry: the list box's selection handler stays out of it.
  const QSignalBlocker quiet(w->ListBox1);
  w->ListBox1->clear();
  if (const QStringList* list = RESULTLIST(w->ComboBox1->currentIndex())) w->ListBox1->addItems(*list);
  // After a refill no row is selected, so the first choice the user makes in the list box is a new
  // one.
  w->ListBox1->setCurrentRow(-1);
}
