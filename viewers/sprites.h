#pragma once
// The sprites window: the 64 sprites of a 4 KB area of the memory image in a labelled 8 x 8
// grid, as hires or multicolour sprites, and their export as a 192 x 168 sprite sheet.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QWidget>
#include <cstdint>

#include "platform/colorbox.h"
#include "viewers/spriterender.h"
#include "viewers/frame.h"

class TForm_sprites : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_sprites(QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // "Single Color"
  QWidget* TabSheet2;  // "Multi Color"
  QWidget* Panel1;
  QWidget* Panel2;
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
  korv::ColorBox* ColorBox1;  // hires background
  korv::ColorBox* ColorBox2;  // hires colour
  korv::ColorBox* ColorBox3;  // multicolour %01
  korv::ColorBox* ColorBox4;  // multicolour background %00
  korv::ColorBox* ColorBox5;  // multicolour %10
  korv::ColorBox* ColorBox6;  // multicolour %11
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QProgressBar* ProgressBar1;
  QProgressBar* ProgressBar2;
  QPushButton* Button1;
  QPushButton* Button2;

  void FormCreate();
  void ListBox1SelectionChange();
  void ListBox2SelectionChange();
  void ColorBox1Change();
  void ColorBox2Change();
  void ColorBox3Change();
  void ColorBox4Change();
  void ColorBox5Change();
  void ColorBox6Change();
  void Button1Click();
  void Button2Click();

  // Draw the grid view of an area onto Image1 or Image2.
  int MONODRAWAREA(int32_t DRAWAREAPOS);
  int MULTIDRAWAREA(int32_t DRAWAREAPOS);

  // The tab's colours as the boxes hold them now.
  korv::viewers::HiresColors monoColors() const;
  korv::viewers::MultiColors multiColors() const;

 private:
  void buildLayout();
};

extern TForm_sprites* Form_sprites;
