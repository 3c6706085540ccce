#pragma once
#include <QWidget>

class TForm_bitmaps : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_bitmaps(QWidget* parent = nullptr);
  void FormCreate();
};

extern TForm_bitmaps* Form_bitmaps;
