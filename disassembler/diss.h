#pragma once
// The disassembler window: the result-list column on the left, the "Options" page with every
// setting of a run and the exclude list, and the "Disassembler" page with the navigation strip,
// the listing and the preview. The handlers read their controls and hand plain values to the
// engine's routines.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRgb>
#include <QSpinBox>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "disassembler/dissstate.h"
#include "disassembler/engine.h"
#include "disassembler/listingtools.h"
#include "platform/clickablepicture.h"
#include "platform/listingview.h"
#include "platform/maskedit.h"
#include "platform/textlines.h"
#include "platform/textpane.h"

namespace korv {
class DissHighlighter;

// The text colour of a pane or a list (its Text and WindowText), the rest of its palette kept.
void setTextColour(QWidget* w, const QColor& colour);
}


class TForm_diss : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_diss(QWidget* parent = nullptr);
  ~TForm_diss() override;

  // Left column.
  QWidget* Panel1;
  QWidget* Panel3;
  QComboBox* ComboBox1;  // result list selector
  QGroupBox* GroupBox3;  // "Perception Switch:"
  QRadioButton* RadioButton3;  // Source
  QRadioButton* RadioButton4;  // Target
  QListWidget* ListBox1;       // entries of the chosen result list

  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // Options
  QWidget* TabSheet2;  // Disassembler

  // Options page.
  QPushButton* Button1;  // Disassemble
  QPushButton* Button2;  // only Scan
  QGroupBox* GroupBox2;  // Snippets / Start
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  korv::MaskEdit* MaskEdit3;
  QGroupBox* GroupBox10;  // Colorizer
  QComboBox* ComboBox2;
  QComboBox* ComboBox3;
  QGroupBox* GroupBox11;  // Font-/Line Size
  QSpinBox* SpinEdit1;
  QSpinBox* SpinEdit2;
  QGroupBox* GroupBox13;  // Autobusy
  QRadioButton* RadioButton12;
  QRadioButton* RadioButton11;
  QGroupBox* GroupBox5;  // Linear Interpreter Scan
  korv::MaskEdit* MaskEdit4;
  korv::MaskEdit* MaskEdit5;
  QLineEdit* Edit2;
  korv::MaskEdit* MaskEdit6;
  korv::MaskEdit* MaskEdit7;
  QLineEdit* Edit3;
  korv::MaskEdit* MaskEdit8;
  korv::MaskEdit* MaskEdit9;
  QLineEdit* Edit4;
  QGroupBox* GroupBox6;  // Byte Sequence Scan
  korv::MaskEdit* MaskEdit10;
  korv::MaskEdit* MaskEdit11;
  korv::MaskEdit* MaskEdit16;
  korv::MaskEdit* MaskEdit12;
  korv::MaskEdit* MaskEdit13;
  korv::MaskEdit* MaskEdit17;
  korv::MaskEdit* MaskEdit14;
  korv::MaskEdit* MaskEdit15;
  korv::MaskEdit* MaskEdit18;
  QGroupBox* GroupBox1;  // Exclude Disassembly Memory
  korv::MaskEdit* MaskEdit1;
  korv::MaskEdit* MaskEdit2;
  QLineEdit* Edit1;
  QPushButton* Button3;  // Add to List
  QListWidget* ListBox2;  // the exclude list
  QPushButton* Button5;   // Load
  QPushButton* Button6;   // Save
  QPushButton* Button4;   // Reset
  QGroupBox* GroupBox8;   // Insert Beauty Blanklines
  QRadioButton* RadioButton8;
  QRadioButton* RadioButton7;
  QGroupBox* GroupBox9;  // CONCAT Bad Bytes
  QRadioButton* RadioButton10;
  QRadioButton* RadioButton9;
  QGroupBox* GroupBox4;  // Ignore Trap Sequences
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QGroupBox* GroupBox7;  // Autoadd Comments
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton5;
  QGroupBox* GroupBox12;  // Progress
  QProgressBar* ProgressBar1;

  // Disassembler page.
  QWidget* Panel2;
  korv::ClickablePicture* Image1;  // navigation bar picture
  QSplitter* Splitter3;
  korv::ListingView* SynEdit1;  // listing: paints the lines in view from the listing's line index
  korv::TextPane* SynEdit2;     // preview
  korv::ListingView* SynMemo1;  // hidden scratch text: splits a selection into its lines
  korv::DissHighlighter* SynAnySyn1;  // the colouring of the preview; the listing uses its colourRuns

  // The listing's pop-up menu.
  QMenu* PopupMenu2;
  QAction* MenuItem2;  // Jump to Selection
  QMenu* MenuItem3;    // Jump to RAM
  QAction* MenuItem4;
  QAction* MenuItem5;
  QAction* MenuItem6;
  QAction* MenuItem7;
  QAction* MenuItem8;
  QAction* MenuItem9;
  QAction* MenuItem10;
  QAction* MenuItem11;
  QAction* MenuItem12;
  QAction* MenuItem13;
  QAction* MenuItem14;
  QAction* MenuItem15;
  QAction* MenuItem16;
  QAction* MenuItem17;
  QAction* MenuItem18;
  QAction* MenuItem19;
  QMenu* MenuItem20;  // Jump to Bookmark
  QAction* MenuItem21;
  QAction* MenuItem22;
  QAction* MenuItem23;
  QAction* MenuItem24;
  QAction* MenuItem25;
  QAction* MenuItem26;
  QAction* MenuItem27;
  QAction* MenuItem28;
  QAction* MenuItem29;
  QAction* MenuItem30;
  QMenu* MenuItem31;  // Set Bookmark
  QAction* MenuItem32;
  QAction* MenuItem33;
  QAction* MenuItem34;
  QAction* MenuItem35;
  QAction* MenuItem36;
  QAction* MenuItem37;
  QAction* MenuItem38;
  QAction* MenuItem39;
  QAction* MenuItem40;
  QAction* MenuItem41;
  QAction* MenuItem42;  // Code Shaker
  QAction* MenuItem52;  // Illegal Shaker
  QMenu* MenuItem43;    // Disable to Data
  QAction* MenuItem44;
  QAction* MenuItem45;
  QAction* MenuItem46;
  QAction* MenuItem47;
  QMenu* MenuItem48;    // Quicksearch
  QAction* MenuItem49;
  QAction* MenuItem50;
  QAction* MenuItem51;  // Copy
  // The exclude list's pop-up menu.
  QMenu* PopupMenu1;
  QAction* MenuItem1;  // Delete Entry

  // Handlers.
  void FormCreate();
  void Button1Click();  // Disassemble
  void Button2Click();  // only Scan
  void Button3Click();  // Add to List
  void Button4Click();  // Reset
  void Button5Click();  // Load
  void Button6Click();  // Save
  void MenuItem1Click();  // Delete Entry
  void ComboBox1Change();

  // Sets the progress bar and repaints the whole window at once.
  void setProgress(int value);
  // Refills the exclude list's box from IGNORELIST; afterwards no line is selected.
  void refillExcludeBox();
  // Adds a line to IGNORELIST, which stays sorted, and refills the exclude list's box.
  void addExcludeLine(const QString& line);
  // The texts of the scan fields, for the scans.
  TSCANFIELDS scanFields() const;
  // Puts the built listing into the listing pane, replacing its whole text; the caret and the
  // view start at the first line.
  void showListing(std::shared_ptr<const korv::TextLines> listing);

  // Navigation: the bar click at a pixel column of the bar, "Jump to Selection    ", the two
  // colour themes and the font size (both spin edits).
  void Image1Click(int32_t column);
  void MenuItem2Click();
  void ComboBox2Change();
  void ComboBox3Change();
  void SpinEdit1Change();

  // The listing's tools: result-list jumps, the listing's events, Quicksearch, Copy, the jump
  // menus and bookmarks, Disable to Data and the shakers.
  void ListBox1SelectionChange();
  void RadioButton3Change();
  void SynEdit1Click();
  void SynEdit1DblClick();
  void SynEdit1KeyDown(int key);
  void SynEdit1KeyUp();
  void SynEdit1MouseDown();
  void MenuItem49Click();  // Quicksearch, RAM Address
  void MenuItem50Click();  // Quicksearch, RAM Range
  void MenuItem51Click();  // Copy
  void MenuItem44Click();  // Disable to Data, 1st Byte
  void MenuItem45Click();  // 1st and 2nd Byte
  void MenuItem46Click();  // 1st to 3rd Byte
  void MenuItem47Click();  // selected Range
  void MenuItem42Click();  // Code Shaker
  void MenuItem52Click();  // Illegal Shaker
  // The sixteen "Jump to RAM" entries, block 0 to 15.
  void jumpToRam(int block);
  std::array<QAction*, 16> ramJumpEntries() const;
  // The ten bookmark slots, 0 to 9: their two entries hold the slot's address as caption.
  struct BookmarkSlot {
    QAction* jump;  // in "Jump to Bookmark"
    QAction* set;   // in "Set Bookmark"
  };
  std::array<BookmarkSlot, 10> bookmarkSlots() const;
  void setBookmark(int slot);
  void jumpToBookmark(int slot);

 private:
  void connectNavigation();
  void connectListingTools();
  void buildLayout();
  QWidget* buildOptionsPage();
  QWidget* buildListingPage();
  void buildListingMenu();
  // The first and the last selected line, split through the clipboard and the hidden scratch
  // pane; no result without a selection.
  std::optional<std::pair<QString, QString>> selectedLinesThroughScratch();
  void showQuicksearch(const QStringList& found);
  void addDisabledData(const std::optional<korv::DisableEntry>& entry);
  std::optional<QString> positionInView() const;
};

extern TForm_diss* Form_diss;

// Puts the six default lines into the exclude list and refills its box; returns 0.
int32_t IGNORELISTRESET();
// The whole disassembly run: passes, listing, result-list display.
void DISASSEMBLEALL();
// Refills ListBox1 with the result list chosen in ComboBox1.
void UPDATESEARCHLISTDISPLAY();
