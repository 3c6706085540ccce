/*
 * Builds the main window and routes its toolbar and menu to the two file loaders, the six
 * tool-window toggles, the ripper export and the help texts. A load runs in a fixed order:
 * openForLoad picks and checks the file, LOAD_PRG_BYTES or LOAD_VSF_BYTES fills the shared
 * buffers, both hex grids are refilled from them, then the log and the register page are rewritten
 * and the toggles enabled. The tool windows are globals created after the main window and released
 * in reverse order by DESTROY_ALL_WINDOWS. Closing the main window quits the application.
 */
#include "core/unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <optional>

#include "core/base.h"
#include "core/loaders.h"
#include "core/viewhex.h"
#include "disassembler/diss.h"
#include "platform/filereader.h"
#include "platform/ui.h"
#include "sine/view_sine.h"
#include "viewers/bitmaps.h"
#include "viewers/screens.h"
#include "viewers/sprites.h"

// Set by CREATE_MAIN_WINDOW and reset to null by DESTROY_ALL_WINDOWS.
TForm1* Form1 = nullptr;

namespace {
// The palette as #RRGGBB.
constexpr uint32_t kPalette[16] = {0x000000, 0xFFFFFF, 0x68372B, 0x70A4B2, 0x6F3D86, 0x588D43, 0x352879, 0xB8C76F,
                                   0x6F4F25, 0x433900, 0x9A6759, 0x444444, 0x6C6C6C, 0x9AD284, 0x6C5EB5, 0x959595};
}  // namespace

// The widgets must exist before FormCreate, which moves the window and fills the shared colour
// table.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  buildLayout();
  FormCreate();
}

void TForm1::buildLayout() {
  setWindowTitle("Korvadin 1.0");
  setWindowIcon(QIcon(":/mainicon"));
  // The flags list no maximize button; together with setFixedSize at the end, this keeps the
  // window at one size.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  MenuItem1 = menuBar()->addMenu("File");
  MenuItem2 = MenuItem1->addAction("Open PRG File");
  MenuItem3 = MenuItem1->addAction("Open VICE Snap");
  MenuItem8 = MenuItem1->addAction("Exit");
  MenuItem5 = menuBar()->addMenu("Information");
  MenuItem6 = MenuItem5->addAction("Help");
  MenuItem7 = MenuItem5->addAction("About");

  ToolBar1 = new QToolBar(this);
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(64, 64));
  ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::TopToolBarArea, ToolBar1);
  // Checkable buttons are the tool-window toggles: they start disabled and are enabled only by
  // enableToolButtons after a successful load. The two loader buttons are not checkable and are
  // enabled from the start.
  auto makeButton = [this](const char* icon, const char* tip, bool check) {
    auto* b = new QToolButton(ToolBar1);
    b->setIcon(QIcon(QString(":/toolbar_") + icon));
    b->setIconSize(QSize(64, 64));
    b->setFixedSize(66, 66);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setCheckable(check);
    b->setEnabled(!check);
    ToolBar1->addWidget(b);
    return b;
  };
  ToolButton1 = makeButton("prg", "Open PRG File", false);
  ToolButton2 = makeButton("vice", "Open VICE Snap", false);
  // A fixed 16-pixel spacer separates the two loader buttons from the six toggles.
  auto* sep = new QWidget(ToolBar1);
  sep->setFixedWidth(16);
  ToolBar1->addWidget(sep);
  ToolButton4 = makeButton("hex", "Hex", true);
  ToolButton5 = makeButton("dis", "Disassembler", true);
  ToolButton6 = makeButton("spr", "Sprites", true);
  ToolButton7 = makeButton("bmp", "Bitmaps", true);
  ToolButton8 = makeButton("cs", "Charsets and Screens", true);
  ToolButton9 = makeButton("sine", "Sine Analysis", true);

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);

  GroupBox1 = new QGroupBox("little Ripper", central);
  GroupBox1->setFixedSize(128, 88);
  auto* g = new QGridLayout(GroupBox1);
  g->setContentsMargins(4, 2, 4, 2);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(1);
  MaskEdit1 = new korv::MaskEdit("$aaaa;0;_", GroupBox1);
  MaskEdit2 = new korv::MaskEdit("$aaaa;0;_", GroupBox1);
  MaskEdit3 = new korv::MaskEdit("$aaaa;0;_", GroupBox1);
  RadioButton2 = new QRadioButton("BIN", GroupBox1);
  RadioButton1 = new QRadioButton("PRG", GroupBox1);
  Button1 = new QPushButton("Export", GroupBox1);
  for (korv::MaskEdit* m : {MaskEdit1, MaskEdit2, MaskEdit3}) {
    m->setText("0000");
    m->setFixedWidth(56);
  }
  // Starts disabled because BIN is the initial mode; RadioButton2Change enables it only while PRG
  // is checked.
  MaskEdit3->setEnabled(false);
  RadioButton2->setChecked(true);
  RadioButton1->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
  g->addWidget(MaskEdit1, 0, 0);
  g->addWidget(MaskEdit2, 0, 1);
  g->addWidget(RadioButton2, 1, 0);
  g->addWidget(RadioButton1, 1, 1);
  g->addWidget(MaskEdit3, 2, 0);
  g->addWidget(Button1, 2, 1);
  // Tab order runs from the radio buttons through start, end and Export, and ends at the
  // save-address field.
  setTabOrder(RadioButton1, RadioButton2);
  setTabOrder(RadioButton2, MaskEdit1);
  setTabOrder(MaskEdit1, MaskEdit2);
  setTabOrder(MaskEdit2, Button1);
  setTabOrder(Button1, MaskEdit3);
  row->addWidget(GroupBox1, 0, Qt::AlignTop);

  SynMemo1 = new korv::TextPane(central);
  SynMemo1->setReadOnly(true);
  SynMemo1->setFixedSize(432, 91);
  SynMemo1->setGutter(0, false);
  SynMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SynMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SynMemo1->setPlainText("awaiting file input...");
  row->addWidget(SynMemo1, 0, Qt::AlignTop);
  row->addStretch();

  using korv::onSignal;
  onSignal(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
  onSignal(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
  // The menu's open items call the same handlers as the toolbar buttons, so both routes load the
  // same way.
  onSignal(MenuItem2, &QAction::triggered, this, [this] { ToolButton1Click(); });
  onSignal(MenuItem3, &QAction::triggered, this, [this] { ToolButton2Click(); });
  onSignal(MenuItem8, &QAction::triggered, this, [this] { MenuItem8Click(); });
  onSignal(MenuItem6, &QAction::triggered, this, [this] { MenuItem6Click(); });
  onSignal(MenuItem7, &QAction::triggered, this, [this] { MenuItem7Click(); });
  onSignal(ToolButton4, &QToolButton::clicked, this, [this] { ToolButton4Click(); });
  onSignal(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
  onSignal(ToolButton6, &QToolButton::clicked, this, [this] { ToolButton6Click(); });
  onSignal(ToolButton7, &QToolButton::clicked, this, [this] { ToolButton7Click(); });
  onSignal(ToolButton8, &QToolButton::clicked, this, [this] { ToolButton8Click(); });
  onSignal(ToolButton9, &QToolButton::clicked, this, [this] { ToolButton9Click(); });
  // toggled fires on both checking and unchecking BIN, so one handler sees every mode change.
  onSignal(RadioButton2, &QRadioButton::toggled, this, [this](bool) { RadioButton2Change(); });
  onSignal(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  // Client area of 569 x 166 under the menu bar.
  const int menuH = menuBar()->sizeHint().height();
  // Adding the menu bar's height keeps the client area the same, whatever height the style gives
  // the menu.
  setFixedSize(569, 166 + menuH);
}

void TForm1::FormCreate() {
  move(0, 0);
  for (long i = 0; i < 16; ++i) {
    const uint32_t rgb = kPalette[i];
    // Swaps red and blue, so each colour is stored as $00BBGGRR: $68372B becomes $2B3768.
    C64COLORS[i] = static_cast<int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
  }
}

// A null window, as before CREATE_TOOL_WINDOWS or after DESTROY_ALL_WINDOWS, makes this do
// nothing. Otherwise the button's checked state after the click decides between showing, raising
// and activating the window, or closing it.
void TForm1::toggle(QToolButton* button, QWidget* window) {
  if (!window) return;
  if (button->isChecked()) {
    window->show();
    window->raise();
    window->activateWindow();
  } else {
    window->close();
  }
}

void TForm1::ToolButton4Click() { toggle(ToolButton4, form_viewhex); }
void TForm1::ToolButton5Click() { toggle(ToolButton5, Form_diss); }
void TForm1::ToolButton6Click() { toggle(ToolButton6, Form_sprites); }
void TForm1::ToolButton7Click() { toggle(ToolButton7, Form_bitmaps); }
void TForm1::ToolButton8Click() { toggle(ToolButton8, Form_Screens); }
void TForm1::ToolButton9Click() { toggle(ToolButton9, Formview_sine); }

// The six toggles stay disabled until a load succeeds; after that they are never disabled again.
void TForm1::enableToolButtons() {
  for (QToolButton* b : {ToolButton4, ToolButton5, ToolButton6, ToolButton7, ToolButton8, ToolButton9})
    b->setEnabled(true);
}

namespace {

// The opening steps both loaders share: ask for a file, read at most `limit` bytes (saying so
// when the file is longer), and refuse bytes that cannot be loaded before anything changes.
// An empty result means the load stops here.
std::optional<QByteArray> openForLoad(const QString& filter, int64_t limit, const QString& tooBigMessage,
                                      QString (*check)(const QByteArray&), QString& name) {
  using namespace korv;
  // A cancelled dialog returns an empty name, which ends the load before any file is read.
  name = ui().openFile(filter, QString());
  if (name.isEmpty()) return std::nullopt;
  // readFileBytes stops at `limit`; tooBig only adds a notice, and the cut-off bytes still go on
  // to the check.
  FileBytes file = readFileBytes(name, limit);
  QByteArray& data = file.bytes;
  if (file.tooBig) ui().message(tooBigMessage);
  // The check runs before any shared buffer is touched, so a refused file leaves the previous load
  // and its grids as they were.
  const QString refusal = check(data);
  if (!refusal.isEmpty()) {
    ui().message(refusal);
    return std::nullopt;
  }
  return data;
}

}  // namespace

// The extra lines from LOAD_PRG_BYTES follow the standard log lines, and the register page is
// replaced with a single line because no registers are loaded.
void TForm1::ToolButton1Click() {
  using namespace korv;
  QString name;
  const auto data = openForLoad("ProgrammFiles|*.prg", PRG_LIMIT,
                                "Filesize exceeds buffer. 99.000 Bytes will only be read.", CHECK_PRG, name);
  if (!data) return;
  const QStringList extra = LOAD_PRG_BYTES(*data);
  // The grids read the buffers that LOAD_PRG_BYTES has just filled, so both refills must come
  // after it.
  FILL_HEXVIEW_GRID_16();
  FILL_HEXVIEW_GRID_32();
  SynMemo1->setLines(PRG_LOG_LINES(name) + extra);
  form_viewhex->setRegisterPage({"Information unavailable."});
  enableToolButtons();
}

void TForm1::ToolButton2Click() {
  using namespace korv;
  QString name;
  const auto data = openForLoad("VICE Snapshot|*.vsf", VSF_LIMIT,
                                "Filesize exceeds buffer. 199.000 Bytes will only be read.", CHECK_VSF, name);
  if (!data) return;
  const QStringList extra = LOAD_VSF_BYTES(*data);
  FILL_HEXVIEW_GRID_16();
  FILL_HEXVIEW_GRID_32();
  // Unlike the program loader, this fills the register page from the snapshot registers that
  // LOAD_VSF_BYTES has just set.
  form_viewhex->setRegisterPage(REGISTER_PAGE_LINES());
  SynMemo1->setLines(VSF_LOG_LINES(name) + extra);
  enableToolButtons();
}

void TForm1::MenuItem6Click() { korv::ui().message("Read the reference manual file!"); }

void TForm1::MenuItem7Click() {
  korv::ui().message("Korvadin 1.0 - a tool for taking Commodore 64 programs apart.");
}

void TForm1::MenuItem8Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
  // Accepting the close and then quitting ends the event loop, even while tool windows are still
  // open.
  event->accept();
  QApplication::quit();
}

// Kept separate from CREATE_TOOL_WINDOWS so that START_WINDOWS can run the splash's second wait
// between the two.
void CREATE_MAIN_WINDOW() { Form1 = new TForm1; }

void CREATE_TOOL_WINDOWS() {
  form_viewhex = new Tform_viewhex;
  Formview_sine = new TFormview_sine;
  Form_sprites = new TForm_sprites;
  Form_bitmaps = new TForm_bitmaps;
  Form_Screens = new TForm_Screens;
  Form_diss = new TForm_diss;
}

// Both creation steps in start-up order, without the splash or its waits.
void CREATE_ALL_WINDOWS() {
  CREATE_MAIN_WINDOW();
  CREATE_TOOL_WINDOWS();
}

// Releases the tool windows in reverse creation order and the main window last, nulling each
// global so a later toggle finds null and does nothing.
void DESTROY_ALL_WINDOWS() {
  delete Form_diss;
  Form_diss = nullptr;
  delete Form_Screens;
  Form_Screens = nullptr;
  delete Form_bitmaps;
  Form_bitmaps = nullptr;
  delete Form_sprites;
  Form_sprites = nullptr;
  delete Formview_sine;
  Formview_sine = nullptr;
  delete form_viewhex;
  form_viewhex = nullptr;
  delete Form1;
  Form1 = nullptr;
}
