#pragma once
#include <QWidget>

class TForm_Screens : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_Screens(QWidget* parent = nullptr);
  void FormCreate();
};

extern TForm_Screens* Form_Screens;
