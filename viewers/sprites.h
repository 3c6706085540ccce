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
#include "viewers/frame.h"

namespace korv::sprites {

using viewers::HiresColors;
using viewers::MultiColors;
using viewers::Progress;

constexpr int GRID_WIDTH = 441;
constexpr int GRID_HEIGHT = 388;  // one row more than the picture; the last is never drawn
constexpr int SHEET_WIDTH = 192;
constexpr int SHEET_HEIGHT = 168;

// The list item of area a: "$A000 - $AFFF".
QString AREA_ITEM(int a);

// The silver field, its border, the grid lines and the column and row heads of area a.
void DRAWGRID(QImage& TEMPBMP, int32_t DRAWAREAPOS);

// One sprite whose data starts at MYSTART, top-left corner at (XDRAW, YDRAW): hires pixels as
// 2 x 2 blocks, multicolour pixels as 4 x 2 blocks.
int MONODATATOSPRITE(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors);
int MULTIDATATOSPRITE(QImage& TEMPBMP, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors);

// The whole grid view of area a (441 x 388 work bitmap), reporting each sprite drawn.
QImage renderMonoArea(int32_t DRAWAREAPOS, const HiresColors& colors, const Progress& progress = {});
QImage renderMultiArea(int32_t DRAWAREAPOS, const MultiColors& colors, const Progress& progress = {});

// The sprite sheet: the 64 sprites of area a at 1:1, sprite n at
// (24 * ((n - 1) mod 8), 21 * ((n - 1) div 8)).
int SAVEMONODATATOSPRITE(QImage& sheet, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const HiresColors& colors);
int SAVEMULTIDATATOSPRITE(QImage& sheet, int32_t XDRAW, int32_t YDRAW, int32_t MYSTART, const MultiColors& colors);
int SAVEMONODRAWAREA(QImage& sheet, int32_t DRAWAREAPOS, const HiresColors& colors);
int SAVEMULTIDRAWAREA(QImage& sheet, int32_t DRAWAREAPOS, const MultiColors& colors);

}  // namespace korv::sprites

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
