#pragma once
// The charsets and screens window: a 40 x 25 text screen of the memory image drawn through a
// 2 KB character set of the same 16 KB bank, in hires or with every character in multicolour,
// and the BMP export of either view.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <cstdint>

#include "platform/colorbox.h"
#include "viewers/screenrender.h"
#include "viewers/frame.h"

class TForm_Screens : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_Screens(QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // "Screen and Charset / Single Color"
  QWidget* TabSheet2;  // "Screen and Charset / Multi Color"
  QWidget* Panel1;     // lists of the single-colour tab
  QWidget* Panel2;     // bank and colours of the single-colour tab
  QWidget* Panel3;     // bank and colours of the multicolour tab
  QWidget* Panel4;     // lists of the multicolour tab
  QSplitter* Splitter1;
  QSplitter* Splitter2;
  korv::viewers::PictureBox* Image1;
  korv::viewers::PictureBox* Image2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  korv::ColorBox* ColorBox1;  // hires background
  korv::ColorBox* ColorBox2;  // hires colour
  korv::ColorBox* ColorBox3;  // multicolour background %00
  korv::ColorBox* ColorBox4;  // %01
  korv::ColorBox* ColorBox5;  // %10
  korv::ColorBox* ColorBox6;  // %11
  QListWidget* ListBox1;  // screens, single colour
  QListWidget* ListBox2;  // charsets, single colour
  QListWidget* ListBox3;  // screens, multicolour
  QListWidget* ListBox4;  // charsets, multicolour
  QProgressBar* ProgressBar1;
  QProgressBar* ProgressBar2;
  QPushButton* Button2;
  QPushButton* Button3;

  void FormCreate();
  void ComboBox1Change();
  void ComboBox2Change();
  void ListBox1SelectionChange();
  void ListBox2Click();
  void ListBox3SelectionChange();
  void ListBox4SelectionChange();
  void ColorBox1Change();
  void ColorBox2Change();
  void ColorBox3Change();
  void ColorBox4Change();
  void ColorBox5Change();
  void ColorBox6Change();
  void Button2Click();
  void Button3Click();

  int MONODRAWSCREEN(int32_t MYBANK, int32_t MYSCREEN, int32_t MYCHARSET);
  int MULTIDRAWSCREEN(int32_t MYBANK, int32_t MYSCREEN, int32_t MYCHARSET);

  korv::viewers::HiresColors monoColors() const;
  korv::viewers::MultiColors multiColors() const;

 private:
  void buildLayout();
  void monoDraw();
  void multiDraw();
  void fillBankLists(int bank, QListWidget* screens, QListWidget* charsets);
};

extern TForm_Screens* Form_Screens;
