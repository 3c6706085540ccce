#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QTest>
#include <QImage>

#include "core/base.h"
#include "disassembler/diss.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// A small program for $2018: LDA #$00, STA $D020, JSR $1000, JSR $2020 (to itself), RTS.
const QByteArray kProgram = bytes({0xA9, 0x00, 0x8D, 0x20, 0xD0, 0x20, 0x00, 0x10, 0x20, 0x20, 0x20, 0x60});

class DissRunTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form_diss->show();
  }
  void loadPrg(int address, const QByteArray& data) {
    ui->fileAnswers.push_back(dir.write(QString("p%1.prg").arg(++loads), makePrg(address, data)));
    QTest::mouseClick(Form1->ToolButton1, Qt::LeftButton);
  }
  void disassemble() { QTest::mouseClick(Form_diss->Button1, Qt::LeftButton); }
  void onlyScan() { QTest::mouseClick(Form_diss->Button2, Qt::LeftButton); }
  // Picks an item of the selector the way the user does: open the list, click the row.
  void choose(int index) {
    QComboBox* box = Form_diss->ComboBox1;
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    ASSERT_EQ(box->currentIndex(), index);
  }
  QStringList shown() const {
    QStringList out;
    for (int i = 0; i < Form_diss->ListBox1->count(); ++i) out << Form_diss->ListBox1->item(i)->text();
    return out;
  }
  QStringList listing() const { return Form_diss->SynEdit1->lines().toStringList(); }
  TempDir dir;
  int loads = 0;
};

}  // namespace

TEST_F(DissRunTest, BeforeTheFirstRun) {
  loadPrg(0x2018, kProgram);
  EXPECT_EQ(listing(), QStringList({"???"}));
  EXPECT_FALSE(Form_diss->SynEdit1->isEnabled());
  EXPECT_FALSE(Form_diss->Button2->isEnabled());
  choose(7);
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DissRunTest, DisassembleShowsTheListing) {
  loadPrg(0x2018, kProgram);
  disassemble();
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_TRUE(ui->messages.isEmpty());
  const QStringList lines = listing();
  EXPECT_TRUE(Form_diss->SynEdit1->isEnabled());
  EXPECT_TRUE(Form_diss->Button2->isEnabled());
  EXPECT_EQ(Form_diss->ProgressBar1->value(), 50);
  EXPECT_EQ(Form_diss->PageControl1->currentWidget(), Form_diss->TabSheet1);
  ASSERT_GT(lines.size(), 8000);
  EXPECT_TRUE(lines.first().startsWith("$0000"));
  EXPECT_TRUE(lines.contains("$2018  A9 00     LDA #$00"));
  EXPECT_TRUE(lines.contains("$201A  8D 20 D0  STA $D020 "));
  EXPECT_TRUE(lines.contains("$2023  60        RTS "));
  // The pane holds exactly the engine's listing for the options shown.
  EXPECT_EQ(lines, BUILDLISTING(false, true, true).toStringList());
  // A second run replaces the whole text.
  disassemble();
  EXPECT_EQ(listing(), lines);
}

TEST_F(DissRunTest, OptionsOnThePageReachTheRun) {
  loadPrg(0x2018, kProgram);
  struct Case {
    QRadioButton* comments;
    QRadioButton* beauty;
    QRadioButton* concat;
    bool c, b, j;
  };
  TForm_diss* f = Form_diss;
  const Case cases[] = {
      {f->RadioButton6, f->RadioButton8, f->RadioButton10, true, true, true},
      {f->RadioButton5, f->RadioButton7, f->RadioButton10, false, false, true},
      {f->RadioButton5, f->RadioButton8, f->RadioButton9, false, true, false},
      {f->RadioButton6, f->RadioButton7, f->RadioButton9, true, false, false},
  };
  for (const Case& c : cases) {
    c.comments->setChecked(true);
    c.beauty->setChecked(true);
    c.concat->setChecked(true);
    disassemble();
    const QStringList lines = listing();
    EXPECT_EQ(lines, BUILDLISTING(c.c, c.b, c.j).toStringList());
    bool commented = false;
    for (const QString& l : lines) commented |= l.startsWith("$201A  8D 20 D0  STA $D020 " + QString(25, ' ') + "// ");
    EXPECT_EQ(commented, c.c);
    EXPECT_EQ(lines.contains("$0000  00        .byte $00"), !c.j);
  }

  // The trap boxes: JSR $2020 is judged only when its box is unchecked.
  auto jsr2020Judged = [this] {
    for (const QString& l : listing())
      if (l.startsWith("$2020  20 20 20  JSR ")) return l.contains("L_");
    ADD_FAILURE() << "no JSR $2020 line";
    return false;
  };
  disassemble();
  EXPECT_FALSE(jsr2020Judged());
  f->CheckBox1->setChecked(false);
  disassemble();
  EXPECT_TRUE(jsr2020Judged());

  // The start field.
  f->CheckBox4->setChecked(true);
  f->MaskEdit3->setText("2018");
  choose(15);
  disassemble();
  ASSERT_FALSE(shown().isEmpty());
  EXPECT_EQ(shown().first(), "$2018_Programstart");
}

TEST_F(DissRunTest, SelectorShowsEveryListWhole) {
  loadPrg(0x2018, kProgram);
  choose(7);
  disassemble();
  // The run refills the list chosen before it.
  EXPECT_EQ(shown(), QStringList({"$201D_JSR $1000"}));
  QUICKSEARCH = {"$201A_STA $D020 ", "$201A_STA $D020 "};
  for (int i = 0; i < 28; ++i) {
    choose(i);
    const QStringList* list = RESULTLIST(i);
    EXPECT_EQ(shown(), list ? *list : QStringList()) << i;
    EXPECT_EQ(list == nullptr, i == 6 || i == 10 || i == 14 || i == 16) << i;
    EXPECT_TRUE(Form_diss->ListBox1->selectedItems().isEmpty());
  }
  choose(19);
  EXPECT_TRUE(shown().contains("$201A_STA $D020 "));
  choose(27);
  EXPECT_EQ(shown(), QUICKSEARCH);
  choose(10);
  EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DissRunTest, OnlyScanUsesOldEntriesAndNewBytes) {
  // First program: JSR $1000 at $1000, NOPs, and LDA $1234 at $1FFF covering $2000-$2001.
  QByteArray first(0x1002, char(0xEA));
  first[0] = char(0x20);
  first[1] = char(0x00);
  first[2] = char(0x10);
  first[0x0FFF] = char(0xAD);
  first[0x1000] = char(0x34);
  first[0x1001] = char(0x12);
  loadPrg(0x1000, first);
  disassemble();
  const QStringList before = listing();
  choose(11);
  EXPECT_TRUE(shown().isEmpty());

  // Second program: the zero stores to $D020 and $D021 at $2000, without disassembling.
  loadPrg(0x2000, bytes({0xA9, 0x00, 0x8D, 0x20, 0xD0, 0x8D, 0x21, 0xD0}));
  onlyScan();
  EXPECT_EQ(shown(), QStringList({"$1FFF_$2000"}));
  choose(7);
  EXPECT_EQ(shown(), QStringList({"$1000_JSR $1000"}));
  EXPECT_EQ(listing(), before);
  EXPECT_EQ(Form_diss->ProgressBar1->value(), 50);
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(DissRunTest, RejectedScanFieldStopsOnlyTheScans) {
  loadPrg(0x2018, kProgram);
  disassemble();
  choose(7);
  ASSERT_EQ(shown(), QStringList({"$201D_JSR $1000"}));
  Form_diss->MaskEdit4->setText("12");
  Form_diss->Edit2->setText("LDA");
  disassemble();
  EXPECT_EQ(ui->messages, QStringList({"Please enter a valid memory address."}));
  EXPECT_EQ(shown(), QStringList({"$201D_JSR $1000"}));
  EXPECT_EQ(Form_diss->ProgressBar1->value(), 50);
  EXPECT_EQ(listing(), BUILDLISTING(false, true, true).toStringList());
  onlyScan();
  EXPECT_EQ(ui->messages.size(), 2);
  EXPECT_EQ(ui->messages[1], "Please enter a valid memory address.");
}

TEST_F(DissRunTest, DamagedExcludeLineEndsEveryRunUntilDeleted) {
  loadPrg(0x2018, kProgram);
  Form_diss->MaskEdit1->setText("C0");
  QTest::mouseClick(Form_diss->Button3, Qt::LeftButton);
  ASSERT_EQ(IGNORELIST[4], "$C0 - $0000   Little Comment");
  const QString failure = errorBoxText("\"$C0 -\" is an invalid integer");

  // Before any run: the pane stays as laid out.
  disassemble();
  ASSERT_EQ(ui->errors, QStringList({failure}));
  EXPECT_EQ(ui->errorTitles, QStringList({applicationTitle()}));
  EXPECT_EQ(listing(), QStringList({"???"}));
  EXPECT_FALSE(Form_diss->SynEdit1->isEnabled());
  EXPECT_FALSE(Form_diss->Button2->isEnabled());
  EXPECT_EQ(Form_diss->ProgressBar1->value(), 0);

  // After a good run: the listing and the bar keep what the failed run left.
  Form_diss->ListBox2->item(4)->setSelected(true);
  Form_diss->MenuItem1->trigger();
  disassemble();
  EXPECT_EQ(ui->errors.size(), 1);
  const QStringList good = listing();
  EXPECT_EQ(Form_diss->ProgressBar1->value(), 50);
  QTest::mouseClick(Form_diss->Button3, Qt::LeftButton);
  disassemble();
  ASSERT_EQ(ui->errors.size(), 2);
  EXPECT_EQ(ui->errors[1], failure);
  EXPECT_EQ(listing(), good);
  EXPECT_EQ(Form_diss->ProgressBar1->value(), 0);
  disassemble();
  EXPECT_EQ(ui->errors.size(), 3);
  // "only Scan " after a failed run works on what the failed decode left, without a fault.
  choose(11);
  onlyScan();
  EXPECT_EQ(ui->errors.size(), 3);
  EXPECT_EQ(listing(), good);
  // Reset lets the next run pass.
  QTest::mouseClick(Form_diss->Button4, Qt::LeftButton);
  disassemble();
  EXPECT_EQ(ui->errors.size(), 3);
  EXPECT_EQ(Form_diss->ProgressBar1->value(), 50);
}

TEST_F(DissRunTest, ListingIsColouredWhereItIsShown) {
  // A JSR to itself at $2020, judged once its trap box is off, gives the label
  // L_JSR_($2020)_($2020) OK above its line; its "OK" is painted bold green.
  loadPrg(0x2018, kProgram);
  Form_diss->CheckBox1->setChecked(false);
  disassemble();
  Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form_diss));
  ListingView* pane = Form_diss->SynEdit1;
  const QStringList lines = listing();
  const int label = static_cast<int>(lines.indexOf(QRegularExpression("^L_JSR_.* OK$")));
  ASSERT_GE(label, 0);
  auto greenPixels = [pane](int row) {
    const QImage shot = pane->viewport()->grab().toImage();
    int n = 0;
    for (int y = row * pane->rowHeight(); y < (row + 1) * pane->rowHeight() && y < shot.height(); ++y)
      for (int x = pane->gutterWidth(); x < shot.width(); ++x) n += (shot.pixel(x, y) & 0xFFFFFF) == 0x008000;
    return n;
  };
  pane->setTopLine(label);
  ASSERT_EQ(pane->topLine(), label);
  EXPECT_GT(greenPixels(0), 10);
  EXPECT_EQ(greenPixels(1), 0);  // the entry line below has no word of the lists
  // A new run shows the new text, coloured where it is shown.
  disassemble();
  EXPECT_EQ(pane->topLine(), 0);
  pane->setTopLine(label);
  EXPECT_GT(greenPixels(0), 10);
}
