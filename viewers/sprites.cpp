#include "viewers/sprites.h"

TForm_sprites* Form_sprites = nullptr;

TForm_sprites::TForm_sprites(QWidget* parent) : QWidget(parent) {
  setWindowTitle("Sprites");
  resize(640, 480);
  FormCreate();
}

void TForm_sprites::FormCreate() { move(0, 210); }
