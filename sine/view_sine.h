#pragma once
// The "Sine Analysis" window: one 16 KB bank of the memory image drawn as a wave over a framed,
// labelled grid, in colours of the user's choice, and any address range played or saved as an
// 8-bit mono WAV sound.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QWidget>
#include <cstdint>

#include "platform/clickablepicture.h"
#include "platform/colorbox.h"
#include "platform/maskedit.h"
#include "sine/plot.h"

// Redraws the selected bank into the window's picture; does nothing when no bank is selected.
void DRAWGRIDMAIN();

// Builds the WAV image of the window's range and rate; PLAYSAVE 0 plays it, 1 saves it.
int32_t MYSOUND(int32_t PLAYSAVE);

class TFormview_sine : public QWidget {
  Q_OBJECT
 public:
  explicit TFormview_sine(QWidget* parent = nullptr);

  QSplitter* Splitter1;  // top panel above, the rest below
  QWidget* Panel2;
  QLabel* Label6;
  QComboBox* ComboBox2;  // colour theme
  QLabel* Label3;
  QComboBox* ComboBox1;  // sample rate
  QLabel* Label4;
  korv::MaskEdit* MaskEdit1;  // Begin
  QLabel* Label5;
  korv::MaskEdit* MaskEdit2;  // End
  QPushButton* Button1;       // Play Data as Wave
  QPushButton* Button2;       // Save Data as Wave
  QSplitter* Splitter2;       // left panel beside the picture
  QWidget* Panel1;
  QLabel* Label1;
  QListWidget* ListBox1;  // RAM bank
  QLabel* Label2;
  korv::ColorBox* ColorBox1;  // dots
  korv::ColorBox* ColorBox2;  // background
  korv::ColorBox* ColorBox3;  // plot area
  korv::ColorBox* ColorBox4;  // grid lines
  korv::ColorBox* ColorBox5;  // label text
  QScrollArea* ScrollBox1;
  korv::ClickablePicture* Image1;  // the plot, its picture stretched to the control's size

  void FormCreate();
  void ListBox1SelectionChange();
  void ColorBox1Change();
  void ColorBox2Change();
  void ColorBox3Change();
  void ColorBox4Change();
  void ColorBox5Change();
  void ComboBox2Change();
  void Button1Click();
  void Button2Click();

  // The selected bank, 0 to 3, or -1 when none is selected.
  int bankIndex() const;
  // The colours the five boxes hold now.
  TSINECOLORS colors() const;
  // Complete redraws so far (to tell a redraw from none).
  int redrawCount() const { return redraws_; }

 private:
  friend void DRAWGRIDMAIN();
  void buildLayout();
  int redraws_ = 0;
};

extern TFormview_sine* Formview_sine;
