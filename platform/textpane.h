#pragma once
// A fixed-pitch text pane with an optional gutter on the left: line numbers counted from 1,
// or a blank strip that the owner paints (marks, arrows). Serves as log, script editor,
// message pane and listing.
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>

namespace korv {

class TextPane;

class TextPaneGutter : public QWidget {
 public:
  explicit TextPaneGutter(TextPane* pane);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TextPane* pane_;
};

class TextPane : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TextPane(QWidget* parent = nullptr);

  // Gutter: width 0 hides it. With line numbers on, the width grows to fit the numbers.
  void setGutter(int width, bool lineNumbers, QColor color = QColor(Qt::white));
  int gutterWidth() const;
  bool showsLineNumbers() const { return lineNumbers_; }
  QColor gutterColor() const { return gutterColor_; }
  // Extra gutter painting, called at every paint of the gutter after its background and line
  // numbers: the painter on the gutter and the rectangle being repainted, in gutter
  // coordinates. The pane's lineRect() and firstVisibleLine() tell where the lines stand.
  using GutterPainter = std::function<void(QPainter&, const QRect&)>;
  void setGutterPainter(GutterPainter painter) { gutterPainter_ = std::move(painter); }
  QWidget* gutter() const { return gutter_; }

  // Lines, 0-based.
  QStringList lines() const;
  int lineCount() const;
  QString line(int index) const;
  void setLines(const QStringList& lines);
  void addLine(const QString& line);
  void clearLines();
  // Moves the caret to the start of a 0-based line and scrolls it into view.
  void moveCaretToLine(int index);
  int caretLine() const;

  // Geometry of visible lines for gutter painters: first visible block and its top.
  int firstVisibleLine() const;
  QRectF lineRect(int index) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TextPaneGutter;
  void paintGutter(QPaintEvent* event);
  void updateGutterWidth();
  void updateGutter(const QRect& rect, int dy);

  TextPaneGutter* gutter_;
  int gutterWidth_ = 0;
  bool lineNumbers_ = false;
  QColor gutterColor_ = Qt::white;
  GutterPainter gutterPainter_;
};

}  // namespace korv
