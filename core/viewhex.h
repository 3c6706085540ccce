#pragma once
// The hex window: the loaded bytes in a 16- and a 32-byte grid with a text column, the
// snapshot registers, and the BROV script tab.
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "platform/stringgrid.h"
#include "platform/textpane.h"

class Tform_viewhex : public QWidget {
  Q_OBJECT
 public:
  explicit Tform_viewhex(QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;
  QWidget* TabSheet4;
  korv::StringGrid* Grid1;  // cells of SemaphorGrid1
  korv::StringGrid* Grid2;  // cells of SemaphorGrid2
  korv::StringGridView* SemaphorGrid1;
  korv::StringGridView* SemaphorGrid2;
  QPlainTextEdit* Memo1;
  // BROV tab.
  korv::TextPane* SynEdit1;
  korv::TextPane* SynEdit2;
  QPushButton* Button1;  // Load
  QPushButton* Button2;  // Save
  QPushButton* Button4;  // Run
  QPushButton* Button3;  // Update Grids
  QPushButton* Button5;  // Clear
  // Save ends the script's lines with CR LF when the last loaded script held a CR LF pair.
  bool SCRIPT_CRLF = false;

  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

  // Register page text.
  void setRegisterPage(const QStringList& lines);
  QStringList registerPage() const;

 private:
  void buildLayout();
};

extern Tform_viewhex* form_viewhex;

// Grid fill from the raw file buffer after a load, and refresh from the memory image.
void FILL_HEXVIEW_GRID(korv::StringGrid& grid, int n);
void UPDATE_GRID(korv::StringGrid& grid, int n);
void FILL_HEXVIEW_GRID_16();
void FILL_HEXVIEW_GRID_32();
void DO_UPDATE_GRID16();
void DO_UPDATE_GRID32();

// Makes the cell tables of the two grids with their looks (columns, colours, markers).
korv::StringGrid* MAKE_HEX_GRID(int n, QObject* parent);

// The character a byte shows in the text column.
QChar SCREENCODE_CHAR(uint8_t byte);
