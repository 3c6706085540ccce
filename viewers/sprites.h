#pragma once
#include <QWidget>

class TForm_sprites : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_sprites(QWidget* parent = nullptr);
  void FormCreate();
};

extern TForm_sprites* Form_sprites;
