#pragma once
#include <QWidget>

class TFormview_sine : public QWidget {
  Q_OBJECT
 public:
  explicit TFormview_sine(QWidget* parent = nullptr);
  void FormCreate();
};

extern TFormview_sine* Formview_sine;
