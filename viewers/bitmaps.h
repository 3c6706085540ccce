#pragma once
// The bitmaps window: an 8000-byte C64 bitmap from one of the eight 8 KB slots of the memory
// image as a 320 x 200 picture, in hires, in multicolour and as a Koala picture coloured from a
// screen, the last snapshot's colour RAM and its background register; BMP export of each view
// and the Koala Painter file of a bitmap and screen.
#include <QByteArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QWidget>
#include <cstdint>

#include "platform/colorbox.h"
#include "viewers/bitmaprender.h"
#include "viewers/frame.h"

class TForm_bitmaps : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_bitmaps(QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // "Bitmaps Single Color"
  QWidget* TabSheet2;  // "Bitmaps Multicolor Char "
  QWidget* TabSheet3;  // "Bitmaps Multicolor (Koala)"
  QWidget* Panel1;
  QWidget* Panel2;
  QWidget* Panel3;
  QSplitter* Splitter1;
  QSplitter* Splitter2;
  QSplitter* Splitter3;
  korv::viewers::PictureBox* Image1;
  korv::viewers::PictureBox* Image2;
  korv::viewers::PictureBox* Image3;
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
  korv::ColorBox* ColorBox1;  // hires background
  korv::ColorBox* ColorBox2;  // hires colour
  korv::ColorBox* ColorBox3;  // multicolour background %00
  korv::ColorBox* ColorBox4;  // %01
  korv::ColorBox* ColorBox5;  // %10
  korv::ColorBox* ColorBox6;  // %11
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QListWidget* ListBox3;  // Koala bitmap slot
  QListWidget* ListBox4;  // Koala screen
  QProgressBar* ProgressBar1;
  QProgressBar* ProgressBar2;
  QProgressBar* ProgressBar3;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;  // "Make KOALA"

  void FormCreate();
  void ListBox1SelectionChange();
  void ListBox2SelectionChange();
  void ListBox3SelectionChange();  // serves ListBox4 too
  void ColorBox1Change();
  void ColorBox2Change();
  void ColorBox3Change();
  void ColorBox4Change();
  void ColorBox5Change();
  void ColorBox6Change();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

  int MONODRAWAREA(int32_t DRAWAREAPOS);
  int MULTIDRAWAREA(int32_t DRAWAREAPOS);
  int MULTIKOALAAREA(int32_t DRAWAREAPOS, int32_t SCREENPOS);

  korv::viewers::HiresColors monoColors() const;
  korv::viewers::MultiColors multiColors() const;

 private:
  void buildLayout();
};

extern TForm_bitmaps* Form_bitmaps;
