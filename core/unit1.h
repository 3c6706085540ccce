#pragma once
// The main window: the two loaders, the six tool-window toggles, the menu, the log and the
// little ripper.
#include <QAction>
#include <QByteArray>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <cstdint>

#include "platform/maskedit.h"
#include "platform/textpane.h"

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  QToolBar* ToolBar1;
  QToolButton* ToolButton1;  // .PRG
  QToolButton* ToolButton2;  // VICE
  QToolButton* ToolButton4;  // HEX
  QToolButton* ToolButton5;  // DIS
  QToolButton* ToolButton6;  // SPR
  QToolButton* ToolButton7;  // BMP
  QToolButton* ToolButton8;  // C&S
  QToolButton* ToolButton9;  // SINE
  QGroupBox* GroupBox1;
  korv::MaskEdit* MaskEdit1;  // start
  korv::MaskEdit* MaskEdit2;  // end
  korv::MaskEdit* MaskEdit3;  // save address
  QRadioButton* RadioButton1;  // PRG
  QRadioButton* RadioButton2;  // BIN
  QPushButton* Button1;        // Export
  korv::TextPane* SynMemo1;    // log
  QMenu* MenuItem1;            // File
  QAction* MenuItem2;          // Open PRG File
  QAction* MenuItem3;          // Open VICE Snap
  QAction* MenuItem8;          // Exit
  QMenu* MenuItem5;            // Information
  QAction* MenuItem6;          // Help
  QAction* MenuItem7;          // About

  void FormCreate();
  void ToolButton1Click();  // program-file loader
  void ToolButton2Click();  // snapshot loader
  void ToolButton4Click();
  void ToolButton5Click();
  void ToolButton6Click();
  void ToolButton7Click();
  void ToolButton8Click();
  void ToolButton9Click();
  void MenuItem6Click();
  void MenuItem7Click();
  void MenuItem8Click();
  void RadioButton2Change();
  void Button1Click();  // little ripper "Export"

  // The log's lines.
  QStringList logLines() const { return SynMemo1->lines(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildLayout();
  void toggle(QToolButton* button, QWidget* window);
  void enableToolButtons();
};

extern TForm1* Form1;

// Creates the windows in start-up order (main window, then the tool windows hidden). Used by
// the program's entry and by tests.
void CREATE_MAIN_WINDOW();
void CREATE_TOOL_WINDOWS();
void CREATE_ALL_WINDOWS();
void DESTROY_ALL_WINDOWS();

