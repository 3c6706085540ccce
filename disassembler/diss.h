#pragma once
#include <QWidget>

class TForm_diss : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_diss(QWidget* parent = nullptr);
  void FormCreate();
};

extern TForm_diss* Form_diss;
