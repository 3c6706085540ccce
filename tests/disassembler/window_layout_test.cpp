/*
 * Checks the disassembler window as it is built, while still hidden. This covers its title and
 * geometry, the list selection box and perception switch, the options page's group titles, mask
 * fields and choice buttons with their starting values, and the listing page's panes and splitter
 * handle. It also covers the popup menu tree, the global positions and colours set at creation,
 * and the word colouring. `spansOf` reads what the highlighter leaves on a text document, and the
 * highlighter test compares this with `DissHighlighter::colourRuns`, the runs the listing view
 * draws. The context-menu test sends the event straight to each viewport.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "disassembler/diss.h"
#include "disassembler/diss_highlighter.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// Unlike the exclude-list fixture, this one never shows the window, so the visibility checks see
// it hidden.
class DissLayoutTest : public WindowsTest {};

QStringList itemsOf(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// A submenu appears here as its `menuAction`, whose text is the submenu title.
QStringList titlesOf(const QMenu* menu) {
  QStringList out;
  for (const QAction* a : menu->actions()) out << a->text();
  return out;
}

// The coloured spans of one highlighted line: start, length, colour, bold.
struct Span {
  // Start and length count characters of the line. The colour is plain RGB without alpha, and bold
  // means the font weight is `QFont::Bold`.
  int start, length;
  QRgb color;
  bool bold;
  // Defaulted equality lets `EXPECT_EQ` compare whole span vectors.
  bool operator==(const Span&) const = default;
};

std::vector<Span> spansOf(const QString& line) {
  QTextDocument doc;
  doc.documentLayout();  // a document without a layout reports no changes to be coloured
  // The highlighter is attached before the text is set, so setting the text colours the block.
  DissHighlighter h(&doc);
  doc.setPlainText(line);
  std::vector<Span> out;
  // The first block's layout holds the ranges the highlighter applied. The colour is masked with
  // 0xFFFFFF so it compares with the plain RGB constants.
  for (const QTextLayout::FormatRange& r : doc.firstBlock().layout()->formats())
    out.push_back({r.start, r.length, r.format.foreground().color().rgb() & 0xFFFFFF,
                   r.format.fontWeight() == QFont::Bold});
  return out;
}

}  // namespace

TEST_F(DissLayoutTest, WindowAndLeftColumn) {
  EXPECT_EQ(Form_diss->windowTitle(), "Disassembler");
  EXPECT_EQ(Form_diss->pos(), QPoint(0, 210));
  EXPECT_EQ(Form_diss->size(), QSize(798, 525));
  EXPECT_FALSE(Form_diss->isVisible());
  EXPECT_EQ(Form_diss->Panel1->width(), 211);
  EXPECT_EQ(Form_diss->Panel3->height(), 98);

  const QString sep(20, '-');
  // The separators are twenty dashes at indices 6, 10, 14 and 16. "Graphics" sits at index 19, and
  // the 28 entries match `maxVisibleItems`, so all of them show at once.
  EXPECT_EQ(itemsOf(Form_diss->ComboBox1),
            QStringList({"JUMP JAMs",         "JUMP BADs",    "CALL JAMs",       "CALL BADs",   "Branch JAMs",
                         "Branch BADs",       sep,            "Interpreter 1",   "Interpreter 2", "Interpreter 3",
                         sep,                 "Sequence 1",   "Sequence 2",      "Sequence 3",  sep,
                         "Snippets / Startup", sep,           "CIA 1",           "CIA 2",       "Graphics",
                         "Interrups",         "Sprites",      "SID",             "Screen RAM ($0400)",
                         "Color RAM ($D800)", "Clear Screen", "Self References", "Quicksearch"}));
  // No entry is chosen at start, so the placeholder text shows.
  EXPECT_EQ(Form_diss->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(Form_diss->ComboBox1->placeholderText(), "Listselection");
  EXPECT_EQ(Form_diss->ComboBox1->maxVisibleItems(), 28);
  EXPECT_EQ(Form_diss->GroupBox3->title(), "Perception Switch:");
  EXPECT_TRUE(Form_diss->RadioButton3->isChecked());
  EXPECT_FALSE(Form_diss->RadioButton4->isChecked());
  EXPECT_EQ(Form_diss->ListBox1->count(), 0);
  EXPECT_EQ(Form_diss->ListBox1->font().pixelSize(), 12);
  EXPECT_TRUE(QFontInfo(Form_diss->ListBox1->font()).fixedPitch());

  EXPECT_EQ(Form_diss->PageControl1->count(), 2);
  EXPECT_EQ(Form_diss->PageControl1->tabText(0), "Options");
  EXPECT_EQ(Form_diss->PageControl1->tabText(1), "Disassembler");
  EXPECT_EQ(Form_diss->PageControl1->currentWidget(), Form_diss->TabSheet1);
}

TEST_F(DissLayoutTest, OptionsPageControlsAndInitialValues) {
  TForm_diss* f = Form_diss;
  EXPECT_EQ(f->Button1->text(), "Disassemble");
  EXPECT_EQ(f->Button2->text(), "only Scan ");
  EXPECT_TRUE(f->Button1->isEnabled());
  EXPECT_FALSE(f->Button2->isEnabled());

  struct Box {
    QGroupBox* box;
    const char* title;
  };
  for (const Box& b : {Box{f->GroupBox2, "Snippets / Start: "}, Box{f->GroupBox10, "Colorizer:"},
                       Box{f->GroupBox11, "Font-/Line Size"}, Box{f->GroupBox13, "Autobusy"},
                       Box{f->GroupBox5, "Linear Interpreter Scan:"}, Box{f->GroupBox6, "Byte Sequence Scan:"},
                       Box{f->GroupBox1, "Exclude Disassembly Memory:  "},
                       Box{f->GroupBox8, "Insert Beauty Blanklines:"}, Box{f->GroupBox9, "CONCAT Bad Bytes"},
                       Box{f->GroupBox4, "Ignore Trap Sequences: "}, Box{f->GroupBox7, "Autoadd Comments:"},
                       Box{f->GroupBox12, "Progress:"}})
    EXPECT_EQ(b.box->title(), b.title);

  struct Field {
    MaskEdit* edit;
    const char* mask;
    const char* text;
  };
  // `text()` holds only the typed characters, without the literal "$" or commas of the masks, as
  // the expected texts show. `MaskEdit3` starts empty.
  const char* addr = "$aaaa;0;_";
  const char* seq = "aa,aa,aa,aa,aa,aa,aa,aa,aa,aa;0;_";
  for (const Field& m :
       {Field{f->MaskEdit1, addr, "0000"}, Field{f->MaskEdit2, addr, "0000"}, Field{f->MaskEdit3, addr, ""},
        Field{f->MaskEdit4, addr, "0000"}, Field{f->MaskEdit5, addr, "FFFF"}, Field{f->MaskEdit6, addr, "0000"},
        Field{f->MaskEdit7, addr, "FFFF"}, Field{f->MaskEdit8, addr, "0000"}, Field{f->MaskEdit9, addr, "FFFF"},
        Field{f->MaskEdit10, addr, "0000"}, Field{f->MaskEdit11, addr, "FFFF"}, Field{f->MaskEdit12, addr, "0000"},
        Field{f->MaskEdit13, addr, "FFFF"}, Field{f->MaskEdit14, addr, "0000"}, Field{f->MaskEdit15, addr, "FFFF"},
        Field{f->MaskEdit16, seq, "A9008D20D08D21D0"}, Field{f->MaskEdit17, seq, "78A900"},
        Field{f->MaskEdit18, seq, "0158"}}) {
    EXPECT_EQ(m.edit->editMask(), m.mask);
    EXPECT_EQ(m.edit->text(), m.text);
  }
  EXPECT_EQ(f->Edit1->text(), "Little Comment");
  EXPECT_EQ(f->Edit2->text(), "JSR $1000");
  EXPECT_EQ(f->Edit3->text(), "($FB),Y");
  EXPECT_EQ(f->Edit4->text(), "JMP $08");

  struct Check {
    QAbstractButton* button;
    const char* text;
    bool checked;
  };
  // The Yes and No buttons come in pairs. In each pair exactly one starts checked.
  for (const Check& c : {Check{f->CheckBox3, "Snatch Snippets", true}, Check{f->CheckBox4, "Start:", false},
                         Check{f->RadioButton12, "Yes", true}, Check{f->RadioButton11, "No", false},
                         Check{f->RadioButton8, "Yes", true}, Check{f->RadioButton7, "No", false},
                         Check{f->RadioButton10, "Yes", true}, Check{f->RadioButton9, "No", false},
                         Check{f->CheckBox1, "JSR $2020", true}, Check{f->CheckBox2, "JMP $4C4C", true},
                         Check{f->RadioButton6, "Yes", false}, Check{f->RadioButton5, "No", true}}) {
    EXPECT_EQ(c.button->text(), c.text);
    EXPECT_EQ(c.button->isChecked(), c.checked) << c.text;
  }
  // Each pair is one choice.
  f->RadioButton6->setChecked(true);
  EXPECT_FALSE(f->RadioButton5->isChecked());
  EXPECT_TRUE(f->RadioButton8->isChecked());

  EXPECT_EQ(itemsOf(f->ComboBox2), QStringList({"Black on White", "White on Black", "White on Blue",
                                                "White on Olive", "White on Pink", "White on Cold"}));
  EXPECT_EQ(itemsOf(f->ComboBox3),
            QStringList({"Blue", "Cold", "Latte", "Olive", "Pink", "Chocolate", "Lemon"}));
  // Both colour boxes start with nothing chosen and show their placeholders.
  EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
  EXPECT_EQ(f->ComboBox3->currentIndex(), -1);
  EXPECT_EQ(f->ComboBox2->placeholderText(), "DisColors");
  EXPECT_EQ(f->ComboBox3->placeholderText(), "NaviColors");
  EXPECT_EQ(f->SpinEdit1->minimum(), 6);
  EXPECT_EQ(f->SpinEdit1->maximum(), 14);
  EXPECT_EQ(f->SpinEdit1->value(), 9);
  EXPECT_EQ(f->SpinEdit2->minimum(), 1);
  EXPECT_EQ(f->SpinEdit2->maximum(), 3);
  EXPECT_EQ(f->SpinEdit2->value(), 2);
  EXPECT_EQ(f->ProgressBar1->minimum(), 0);
  EXPECT_EQ(f->ProgressBar1->maximum(), 50);
  EXPECT_EQ(f->ProgressBar1->value(), 0);

  EXPECT_EQ(f->Button3->text(), "Add to List");
  EXPECT_EQ(f->Button4->text(), "Reset");
  EXPECT_EQ(f->Button5->text(), "Load");
  EXPECT_EQ(f->Button6->text(), "Save");
  // The exclude box uses 13 pixel text, while the result list and both panes use 12.
  EXPECT_EQ(f->ListBox2->font().pixelSize(), 13);
  // The exclude box menu holds only `MenuItem1`, the Delete that the exclude-list tests trigger.
  EXPECT_EQ(titlesOf(f->PopupMenu1), QStringList({"Delete Entry"}));
  EXPECT_EQ(f->PopupMenu1->actions().first(), f->MenuItem1);
}

TEST_F(DissLayoutTest, ListingPageAndPanes) {
  TForm_diss* f = Form_diss;
  EXPECT_EQ(f->Panel2->height(), 42);
  EXPECT_EQ(f->Image1->geometry(), QRect(0, 0, 512, 50));
  EXPECT_EQ(f->Splitter3->handleWidth(), 7);
  EXPECT_EQ(f->Splitter3->orientation(), Qt::Vertical);
  EXPECT_EQ(f->Splitter3->widget(0), f->SynEdit1);
  EXPECT_EQ(f->Splitter3->widget(1), f->SynEdit2);
  {
    // The handle between the panes shows the highlight colour across its seven rows.
    f->resize(798, 525);
    // The form is resized and the listing tab brought forward so the splitter lays out its handle
    // before it is grabbed. Column 2 of each of the seven rows must then show the palette's
    // highlight colour.
    f->PageControl1->setCurrentWidget(f->TabSheet2);
    const QImage handle = f->Splitter3->handle(1)->grab().toImage();
    ASSERT_EQ(handle.height(), 7);
    const QColor highlight = f->Splitter3->palette().color(QPalette::Highlight);
    for (int y = 0; y < 7; ++y) EXPECT_EQ(handle.pixelColor(2, y), highlight) << y;
  }

  ListingView* l = f->SynEdit1;
  EXPECT_EQ(l->lines().toStringList(), QStringList({"???"}));
  EXPECT_FALSE(l->isEnabled());
  EXPECT_EQ(l->gutterWidth(), 124);
  EXPECT_EQ(l->gutterColor(), QColor(Qt::white));
  EXPECT_EQ(l->fontSize(), 9);
  EXPECT_EQ(l->rowHeight(), 16);
  EXPECT_EQ(l->font().pixelSize(), 12);
  EXPECT_TRUE(QFontInfo(l->font()).fixedPitch());
  EXPECT_EQ(l->palette().color(QPalette::Text), QColor(Qt::black));

  // The preview pane starts with one "Preview:" line, can be edited, has no gutter and shows a
  // pointing hand. `SynMemo1` stays hidden.
  TextPane* p = f->SynEdit2;
  EXPECT_EQ(p->lines(), QStringList({"Preview:"}));
  EXPECT_FALSE(p->isReadOnly());
  EXPECT_TRUE(p->isEnabled());
  EXPECT_EQ(p->gutterWidth(), 0);
  EXPECT_EQ(p->font().pixelSize(), 12);
  EXPECT_EQ(p->viewport()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(f->SynMemo1->isVisibleTo(f));

  // Both panes colour the same words.
  p->setPlainText("Shaking: JAM");
  // Only "JAM" at offset 9 is coloured. As the highlighter cases below show, a word followed by a
  // colon, like "Shaking:", stays plain.
  const QList<QTextLayout::FormatRange> formats = p->document()->firstBlock().layout()->formats();
  ASSERT_EQ(formats.size(), 1);
  EXPECT_EQ(formats[0].start, 9);
  EXPECT_EQ(formats[0].format.foreground().color(), QColor(0xFF, 0x80, 0x00));
}

TEST_F(DissLayoutTest, ListingMenuEntriesInOrder) {
  TForm_diss* f = Form_diss;
  // The submenus "Jump to RAM", "Jump to Bookmark", "Set Bookmark", "Disable to Data" and
  // "Quicksearch" stand in the top menu as their `menuAction`s.
  EXPECT_EQ(titlesOf(f->PopupMenu2),
            QStringList({"Jump to Selection    ", "Jump to RAM", "Jump to Bookmark", "Set Bookmark", "Code Shaker",
                         "Illegal Shaker", "Disable to Data", "Quicksearch", "Copy"}));
  const QList<QAction*> top = f->PopupMenu2->actions();
  EXPECT_EQ(top[0], f->MenuItem2);
  EXPECT_EQ(top[1], f->MenuItem3->menuAction());
  EXPECT_EQ(top[2], f->MenuItem20->menuAction());
  EXPECT_EQ(top[3], f->MenuItem31->menuAction());
  EXPECT_EQ(top[4], f->MenuItem42);
  EXPECT_EQ(top[5], f->MenuItem52);
  EXPECT_EQ(top[6], f->MenuItem43->menuAction());
  EXPECT_EQ(top[7], f->MenuItem48->menuAction());
  EXPECT_EQ(top[8], f->MenuItem51);

  EXPECT_EQ(titlesOf(f->MenuItem3),
            QStringList({"RAM $0000", "RAM $1000", "RAM $2000", "RAM $3000", "RAM $4000", "RAM $5000", "RAM $6000",
                         "RAM $7000", "RAM $8000", "RAM $9000", "RAM $A000", "RAM $B000", "RAM $C000", "RAM $D000",
                         "RAM $E000", "RAM $F000"}));
  EXPECT_EQ(f->MenuItem3->actions().first(), f->MenuItem4);
  EXPECT_EQ(f->MenuItem3->actions().last(), f->MenuItem19);
  // Both bookmark submenus start with ten "<empty>" captions. The jump slots are `MenuItem21` to
  // `MenuItem30` and the set slots `MenuItem32` to `MenuItem41`, so `MenuItem23` and `MenuItem34`
  // are both slot 3.
  const QStringList empty10(10, "<empty>");
  EXPECT_EQ(titlesOf(f->MenuItem20), empty10);
  EXPECT_EQ(titlesOf(f->MenuItem31), empty10);
  EXPECT_EQ(f->MenuItem20->actions().first(), f->MenuItem21);
  EXPECT_EQ(f->MenuItem20->actions().last(), f->MenuItem30);
  EXPECT_EQ(f->MenuItem31->actions().first(), f->MenuItem32);
  EXPECT_EQ(f->MenuItem31->actions().last(), f->MenuItem41);
  EXPECT_EQ(titlesOf(f->MenuItem43), QStringList({"1st Byte", "1st and 2nd Byte", "1st to 3rd Byte", "selected Range"}));
  EXPECT_EQ(f->MenuItem43->actions()[0], f->MenuItem44);
  EXPECT_EQ(f->MenuItem43->actions()[3], f->MenuItem47);
  EXPECT_EQ(titlesOf(f->MenuItem48), QStringList({"RAM Address", "RAM Range"}));
  EXPECT_EQ(f->MenuItem48->actions()[0], f->MenuItem49);
  EXPECT_EQ(f->MenuItem48->actions()[1], f->MenuItem50);
}

TEST_F(DissLayoutTest, CreationSetsPositionsColoursAndEmptyLists) {
  EXPECT_EQ(NAVIBITMAP, "$0000");
  EXPECT_EQ(NAVIBITMAPPREVIEW, "$0000");
  EXPECT_EQ(LINECOLOR, 0x000000u);
  EXPECT_EQ(GROUNDCOLOR, 0xFFFFFFu);
  EXPECT_EQ(NAVICOLOR1, 0x748B45u);
  EXPECT_EQ(NAVICOLOR2, 0xAACD66u);
  EXPECT_EQ(NAVICOLOR3, 0xC6EE76u);
  EXPECT_EQ(NAVICOLOR4, 0x808080u);
  EXPECT_EQ(NAVICOLOR5, 0x000000u);
}

TEST(DissCreation, StartsWithEmptyResultLists) {
  ScopedUi ui;
  // The window is created after four result lists are filled, so creation is seen to empty them.
  for (QStringList* list : {&JMP_JAMLIST, &SEQUENCELIST3, &SELFJUMP_LIST, &QUICKSEARCH}) *list << "$1000_NOP ";
  CREATE_ALL_WINDOWS();
  for (int i = 0; i < 28; ++i) {
    // Indices for which `RESULTLIST` gives a null pointer are skipped.
    if (const QStringList* list = RESULTLIST(i)) {
      EXPECT_TRUE(list->isEmpty()) << i;
    }
  }
  EXPECT_TRUE(JMP_JAMLIST.isEmpty());
  EXPECT_TRUE(SEQUENCELIST3.isEmpty());
  EXPECT_TRUE(SELFJUMP_LIST.isEmpty());
  EXPECT_TRUE(QUICKSEARCH.isEmpty());
  // Windows created here without the fixture are destroyed here as well.
  DESTROY_ALL_WINDOWS();
}

TEST(DissHighlighter, WordsOfTheListsOnly) {
  struct Case {
    const char* line;
    std::vector<Span> spans;
  };
  const QRgb green = 0x008000, orange = 0xFF8000;
  // Whole words JAM, BAD, ILLEGAL, PREVIEW and SHAKING are bold orange and OK is bold green, in
  // any case. Parts of longer words (OKAY, BADS, xJAM) and words followed by a colon stay plain.
  // In the first line, "L_JMP_($1000)_($0810)" is 21 characters, so with the space "OK" starts at
  // 22.
  const Case cases[] = {
      {"L_JMP_($1000)_($0810) OK", {{22, 2, green, true}}},
      {"L_JSR_($1003)_($0810) bad", {{22, 3, orange, true}}},
      {"$0812  A7 12     LAX $12  ILLEGAL", {{26, 7, orange, true}}},
      {"jam,Jam-JAM", {{0, 3, orange, true}, {4, 3, orange, true}, {8, 3, orange, true}}},
      {"Preview: Shaking: OKAY BADS xJAM", {}},
      {"PREVIEW shaking ok", {{0, 7, orange, true}, {8, 7, orange, true}, {16, 2, green, true}}},
      {"$0810  4C 00 10  JMP L_JMP_($1000)_($0810) OK // JAM", {{43, 2, green, true}, {49, 3, orange, true}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(spansOf(c.line), c.spans) << c.line;
    // The listing view colours the same pieces in the same colours.
    std::vector<ColourRun> runs;
    // `colourRuns` is static and needs no document, so the listing view path is checked on the
    // bare line.
    DissHighlighter::colourRuns(QString(c.line), runs);
    std::vector<Span> viewSpans;
    for (const ColourRun& r : runs)
      viewSpans.push_back({static_cast<int>(r.start), static_cast<int>(r.length), r.colour.rgb() & 0xFFFFFF, r.bold});
    EXPECT_EQ(viewSpans, c.spans) << c.line;
  }
}

TEST_F(DissLayoutTest, ContextMenusOpenWhereTheyBelong) {
  Form_diss->show();
  // The event carries the Mouse reason, the local point and its global position, as a real right
  // click would.
  auto rightClick = [](QWidget* w) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(20, 10), w->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(w, &e);
  };
  // The listing takes no input until the first run enables it.
  rightClick(Form_diss->SynEdit1->viewport());
  // While the listing is disabled it ignores the event and its menu stays closed.
  EXPECT_FALSE(Form_diss->PopupMenu2->isVisible());
  Form_diss->SynEdit1->setEnabled(true);
  rightClick(Form_diss->SynEdit1->viewport());
  EXPECT_TRUE(Form_diss->PopupMenu2->isVisible());
  Form_diss->PopupMenu2->hide();
  // The exclude list box opens its own menu, `PopupMenu1`, not the listing's.
  rightClick(Form_diss->ListBox2->viewport());
  EXPECT_TRUE(Form_diss->PopupMenu1->isVisible());
  Form_diss->PopupMenu1->hide();
}
