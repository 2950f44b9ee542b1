// The edit control's two hooks and events, the memo's line list and the
// bitmap button's picture, driven by real key and mouse events.
#include "TestSupport.h"

#include "widgets/BitBtn.h"
#include "widgets/Edit.h"
#include "widgets/Form.h"
#include "widgets/Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

// Notes the text at every call of the text-changed hook.
class TRecordingEdit : public TEdit {
public:
    using TEdit::TEdit;
    // One entry for each run of the hook, oldest first. The tests compare the whole list, so a
    // missing, doubled or misplaced run fails.
    QStringList ChangedTexts;

protected:
    void Change() override
    {
        TEdit::Change();
        ChangedTexts.append(Text());
    }
};

struct TEditWindow {
    // Edit takes the address of Form in its initialiser, so Form must stay declared before Edit:
    // members are built in the order of their declaration. Form is the parent and deletes the
    // control.
    TEditWindow()
        : Edit(new TRecordingEdit(&Form))
    {
        auto *layout = new QVBoxLayout(&Form);
        layout->addWidget(Edit);
        Form.show();
        // Activation is only requested here and may come later; a test that sends keys first waits
        // with qWaitForWindowActive.
        Form.activateWindow();
        Edit->SetFocus();
    }

    TForm Form;
    TRecordingEdit *Edit;
};

const QColor Olive(128, 128, 0);

// Two images of 2 × 2 side by side; the bottom-left pixel is olive, so olive
// is the transparent colour.
QPixmap TwoImagePicture()
{
    // RGB32 holds no alpha, so olive goes in as a plain opaque colour and any transparency on
    // screen comes from the button.
    QImage picture(4, 2, QImage::Format_RGB32);
    // Columns 0 and 1 are the left image (red, olive over olive, green), columns 2 and 3 the right
    // one (blue, olive over dark grey, olive). No colour but olive is in both, so one found pixel
    // tells which image was drawn.
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(1, 0, Olive);
    picture.setPixelColor(0, 1, Olive);
    picture.setPixelColor(1, 1, Qt::green);
    picture.setPixelColor(2, 0, Qt::blue);
    picture.setPixelColor(3, 0, Olive);
    picture.setPixelColor(2, 1, Qt::darkGray);
    picture.setPixelColor(3, 1, Olive);
    return QPixmap::fromImage(picture);
}

bool ContainsColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

} // namespace

class TControlsTest : public TWidgetSuite {
    Q_OBJECT

private slots:
    void changeHook_runsForTypedPastedAndAssignedText();
    void changeHook_notForTheTextAlreadyThere();
    void onChange_isRaisedForEveryChange();
    void onKeyPress_mayChangeOrDiscardTheCharacter();
    void onKeyPress_seesBackspaceButNotCaretKeys();

    void memo_appendsAndClearsLines();
    void memo_emptyFirstLineShowsNothing();
    void memo_longLineStaysOneLineWithoutWordWrap();
    void memo_readOnlyRefusesTyping();

    void bitBtn_showsTheLeftImageWhileEnabled();
    void bitBtn_showsTheRightImageWhileDisabled();
    void bitBtn_imageMovesWhileHeldDown();
};

void TControlsTest::changeHook_runsForTypedPastedAndAssignedText()
{
    TEditWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.Form));

    // Typing gives "a" and "ab", Backspace "a", Ctrl+V "axy", paste() "axyxy" and SetText "neu":
    // six changes, one run each. Replacing the whole text counts once, with no run for an emptied
    // field in between.
    QTest::keyClicks(window.Edit, QStringLiteral("ab"));
    QTest::keyClick(window.Edit, Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
    QTest::keyClick(window.Edit, Qt::Key_V, Qt::ControlModifier);
    window.Edit->paste();
    window.Edit->SetText(QStringLiteral("neu"));

    QCOMPARE(window.Edit->ChangedTexts,
             (QStringList{"a", "ab", "a", "axy", "axyxy", "neu"}));
}

void TControlsTest::changeHook_notForTheTextAlreadyThere()
{
    TRecordingEdit edit; // no window yet
    // Only the first "21" and the first empty text change anything; the three repeats are silent,
    // through SetText as well as through Qt's own setText. Five calls thus leave two entries.
    edit.SetText(QStringLiteral("21"));
    edit.SetText(QStringLiteral("21"));
    edit.setText(QStringLiteral("21"));
    edit.SetText(QString());
    edit.SetText(QString());

    QCOMPARE(edit.ChangedTexts, (QStringList{"21", ""}));
}

void TControlsTest::onChange_isRaisedForEveryChange()
{
    TEditWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.Form));
    QStringList seen;
    QObject *seenSender = nullptr;
    QObject::connect(window.Edit, &TEdit::OnChange, window.Edit,
                     [&seen, &seenSender, &window](QObject *sender) {
                         seenSender = sender;
                         seen.append(window.Edit->Text());
                     });

    QTest::keyClick(window.Edit, Qt::Key_7);
    window.Edit->SetText(QStringLiteral("8"));

    QCOMPARE(seen, (QStringList{"7", "8"}));
    QCOMPARE(seenSender, window.Edit);
}

void TControlsTest::onKeyPress_mayChangeOrDiscardTheCharacter()
{
    TEditWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.Form));
    // The handler gets the character by reference, so what it writes there is what the edit goes
    // on with: "a" is typed as "b", "x" becomes null and is dropped, "c" passes untouched.
    QObject::connect(window.Edit, &TEdit::OnKeyPress, window.Edit, [](QObject *, QChar &key) {
        if (key == u'a')
            key = u'b';
        else if (key == u'x')
            key = QChar();
    });

    QTest::keyClicks(window.Edit, QStringLiteral("axc"));

    QCOMPARE(window.Edit->Text(), QStringLiteral("bc"));
    QCOMPARE(window.Edit->ChangedTexts, (QStringList{"b", "bc"}));
}

void TControlsTest::onKeyPress_seesBackspaceButNotCaretKeys()
{
    TEditWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.Form));
    window.Edit->SetText(QStringLiteral("12"));
    QList<QChar> seen;
    QObject::connect(window.Edit, &TEdit::OnKeyPress, window.Edit,
                     [&seen](QObject *, QChar &key) { seen.append(key); });

    // The caret starts behind "12". Left puts it before "2", Delete removes that, Home and End
    // move about the "1", and Backspace removes it. Both deletions work, yet only Backspace comes
    // by as a character, code 8.
    QTest::keyClick(window.Edit, Qt::Key_Left);
    QTest::keyClick(window.Edit, Qt::Key_Delete);
    QTest::keyClick(window.Edit, Qt::Key_Home);
    QTest::keyClick(window.Edit, Qt::Key_End);
    QTest::keyClick(window.Edit, Qt::Key_Backspace);

    QCOMPARE(seen, QList<QChar>{QChar(8)});
    QCOMPARE(window.Edit->Text(), QString());
}

void TControlsTest::memo_appendsAndClearsLines()
{
    TMemo memo;
    // A new document already has one empty block, but the memo reports that as no lines.
    QCOMPARE(memo.Lines(), QStringList());

    memo.AppendLine(QStringLiteral("(1)"));
    // With "(1)" present, an empty line counts as a line of its own, which shows as two line
    // breaks in a row in the plain text.
    memo.AppendLine(QString());
    memo.AppendLine(QStringLiteral("  --- Kein Zyklus: [2, 4....] ---"));
    QCOMPARE(memo.Lines(), (QStringList{"(1)", "", "  --- Kein Zyklus: [2, 4....] ---"}));
    QCOMPARE(memo.toPlainText(), QStringLiteral("(1)\n\n  --- Kein Zyklus: [2, 4....] ---"));

    memo.ClearLines();
    QCOMPARE(memo.Lines(), QStringList());
    // ClearLines must leave the memo as new, or this line would come second, behind an empty one.
    memo.AppendLine(QStringLiteral("Länge"));
    QCOMPARE(memo.Lines(), QStringList{"Länge"});
}

void TControlsTest::memo_emptyFirstLineShowsNothing()
{
    // As with QPlainTextEdit::appendPlainText: an empty document takes the
    // first line into its one block, so an empty first line leaves it empty.
    TMemo memo;
    memo.AppendLine(QString());
    QCOMPARE(memo.Lines(), QStringList());
    // "zwei" fills the block that the empty line left empty, so the memo has one line, not two.
    memo.AppendLine(QStringLiteral("zwei"));
    QCOMPARE(memo.Lines(), QStringList{"zwei"});

    memo.ClearLines();
    memo.AppendLine(QStringLiteral("eins"));
    QCOMPARE(memo.Lines(), QStringList{"eins"});
}

void TControlsTest::memo_longLineStaysOneLineWithoutWordWrap()
{
    // The repeated piece has 11 characters: 103 × 11 + 9 = 1142.
    const QString longLine = QStringLiteral("(1, 2, 3), ").repeated(103) + QStringLiteral("(9, 9, 9)");
    QCOMPARE(longLine.size(), 1142);

    // Returns how many rows the long line takes on screen, or -1 when the memo's lines are no
    // longer the two appended ones. -1 fails both checks below, the equality with 1 and the
    // comparison above 1.
    auto laidOutLines = [&longLine](QPlainTextEdit::LineWrapMode wrap) {
        TMemo memo;
        memo.resize(505, 353);
        memo.setLineWrapMode(wrap);
        memo.AppendLine(QStringLiteral("(1)"));
        memo.AppendLine(longLine);
        memo.show();
        // Painting the memo makes it lay out its text; before that the block's layout may have no
        // rows to count.
        memo.grab();
        const QStringList lines = memo.Lines();
        const bool kept = lines == QStringList{"(1)", longLine};
        return kept ? memo.document()->lastBlock().layout()->lineCount() : -1;
    };

    QCOMPARE(laidOutLines(QPlainTextEdit::NoWrap), 1);
    // The same line does wrap where word wrap is on.
    QVERIFY(laidOutLines(QPlainTextEdit::WidgetWidth) > 1);
}

void TControlsTest::memo_readOnlyRefusesTyping()
{
    TForm form;
    auto *memo = new TMemo(&form);
    auto *layout = new QVBoxLayout(&form);
    layout->addWidget(memo);
    memo->setReadOnly(true);
    // Read-only binds the user, not the program: AppendLine still adds the line.
    memo->AppendLine(QStringLiteral("(12, 18, 6, 9, 3, 15)"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    memo->setFocus();

    QTest::keyClicks(memo, QStringLiteral("abc 1"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Return);
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(memo->Lines(), QStringList{"(12, 18, 6, 9, 3, 15)"});
}

void TControlsTest::bitBtn_showsTheLeftImageWhileEnabled()
{
    TBitBtn button;
    button.SetGlyph(TwoImagePicture());
    // 33 − 2 leaves 31, and half of it rounded down is 15, the left and top offset of the 2 × 2
    // image.
    button.resize(33, 33);
    button.show();
    const QImage painted = button.grab().toImage();

    // The left image, centred; its olive pixels let the face show through.
    const QPoint corner(15, 15);
    QCOMPARE(painted.pixelColor(corner), QColor(Qt::red));
    QCOMPARE(painted.pixelColor(corner + QPoint(1, 1)), QColor(Qt::green));
    QVERIFY(!ContainsColour(painted, Olive));
    QVERIFY(!ContainsColour(painted, Qt::blue));
}

void TControlsTest::bitBtn_showsTheRightImageWhileDisabled()
{
    TBitBtn button;
    button.SetGlyph(TwoImagePicture());
    button.setEnabled(false);
    button.resize(33, 33);
    button.show();
    const QImage painted = button.grab().toImage();

    // The right image in the same place; its olive pixels let the face show through.
    const QPoint corner(15, 15);
    QCOMPARE(painted.pixelColor(corner), QColor(Qt::blue));
    QCOMPARE(painted.pixelColor(corner + QPoint(0, 1)), QColor(Qt::darkGray));
    QVERIFY(!ContainsColour(painted, Olive));
    QVERIFY(!ContainsColour(painted, Qt::red));
}

void TControlsTest::bitBtn_imageMovesWhileHeldDown()
{
    TForm form;
    auto *button = new TBitBtn(&form);
    button->SetGlyph(TwoImagePicture());
    button->setGeometry(8, 8, 33, 33);
    int clicks = 0;
    QObject::connect(button, &TButton::OnClick, button, [&clicks] { ++clicks; });
    form.resize(60, 60);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Held down, the image moves right and down by one pixel.
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->isDown());
    const QImage pressed = button->grab().toImage();
    // The red corner has gone from (15, 15) to (16, 16), where green sits while the button is up.
    // Checking the old place too shows that the picture moved and was not drawn twice.
    QCOMPARE(pressed.pixelColor(16, 16), QColor(Qt::red));
    QVERIFY(pressed.pixelColor(15, 15) != QColor(Qt::red));

    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->isDown());
    QCOMPARE(button->grab().toImage().pixelColor(15, 15), QColor(Qt::red));
    QCOMPARE(clicks, 1);
}

RUNDAL_TEST_MAIN(TControlsTest)
#include "ControlsTest.moc"
