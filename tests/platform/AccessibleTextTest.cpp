// A memo's and an edit's text as screen readers read and edit it through the
// accessibility interface, at offsets from before a refill with a shorter
// text: a screen reader asks in several calls, and the program may refill a
// list or the field between them. Each offset gets an answer from the text as
// it is now, without a Qt warning (the suite fails on any). A read-only text
// takes no edit.
#include "TestSupport.h"

#include "widgets/Edit.h"
#include "widgets/Memo.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>

namespace {

// Joined with newlines, the four lines have 3 + 17 + 6 + 37 characters and 3 line breaks, so
// OldEnd below is 66. These constants are initialized in the order they stand here, so each must
// follow the ones it is built from.
const QStringList LongLines{"(1)", "(2, 4, 8, 16, 11)", "(3, 9)", "  --- Kein Zyklus: [6, 15, 6....] ---"};
// The first line equals the first of LongLines, so offset 4, the start of the second line, means
// the same place before and after the refill. ShortText then has 3 + 1 + 6 = 10 characters, and
// offsets 11 to 66 lie past its end.
const QStringList ShortLines{"(1)", "(2, 4)"};
const QString ShortText = ShortLines.join(u'\n');
// The end of the long text: the length a screen reader learnt before the refill.
const int OldEnd = int(LongLines.join(u'\n').size());

// A memo that held the long lines and now holds the short ones.
struct TRefilledMemo {
    TRefilledMemo()
    {
        for (const QString &line : LongLines)
            Memo.AppendLine(line);
        Memo.ClearLines();
        for (const QString &line : ShortLines)
            Memo.AppendLine(line);
    }

    // Qt keeps the interface in its own cache and frees it with the widget, so callers must not
    // delete it or use it after the memo is gone.
    QAccessibleInterface *Accessible() { return QAccessible::queryAccessibleInterface(&Memo); }
    QAccessibleTextInterface *Text() { return Accessible()->textInterface(); }
    QAccessibleEditableTextInterface *Editable() { return Accessible()->editableTextInterface(); }

    TMemo Memo;
};

// Picks which of the interface's three unit queries a table row runs.
enum class TAsk { At, Before, After };

// Acts on `widget` through its accessibility interface as a screen reader
// would: "caret", "selection", "insert", "delete" or "replace", from `start`
// to `end`.
void ActAccessibly(QWidget *widget, const QString &act, int start, int end)
{
    // A failed QVERIFY here returns from this helper only; the calling test goes on to its own
    // comparisons, though the failure is recorded.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface *text = accessible->textInterface();
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(text && editable);
    // A caret move and an insertion use `end` alone, and "set" uses neither offset because it
    // replaces the whole value. The last branch takes every other word as "replace", so a new kind
    // of edit needs a branch of its own before it.
    if (act == QLatin1String("caret"))
        text->setCursorPosition(end);
    else if (act == QLatin1String("selection"))
        text->setSelection(0, start, end);
    else if (act == QLatin1String("set"))
        accessible->setText(QAccessible::Value, QStringLiteral("(3)"));
    else if (act == QLatin1String("insert"))
        editable->insertText(end, QStringLiteral("(3)"));
    else if (act == QLatin1String("delete"))
        editable->deleteText(start, end);
    else
        editable->replaceText(start, end, QStringLiteral("(3)"));
}

} // namespace

// Lets a test table store TAsk in a column. The macro has to stand outside any namespace and
// before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(TAsk)

class TAccessibleTextTest : public TWidgetSuite {
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added, so the two names must stay in step.
    void textUpToAnOldOffset_isTheTextAsItIsNow_data();
    void textUpToAnOldOffset_isTheTextAsItIsNow();
    void unitAtAnOldOffset_isNone_data();
    void unitAtAnOldOffset_isNone();
    void unitBeforeTheFirst_isNone();
    void characterAtAnOldOffset_hasNoPlaceAndNoAttributes();
    void editAtAnOldOffset_landsInTheText_data();
    void editAtAnOldOffset_landsInTheText();
    void fieldEditAtAnOldOffset_landsInTheText_data();
    void fieldEditAtAnOldOffset_landsInTheText();
    void fieldUnitAtAnOldOffset_isNone();
    void readOnlyText_takesNoEdit_data();
    void readOnlyText_takesNoEdit();
};

void TAccessibleTextTest::textUpToAnOldOffset_isTheTextAsItIsNow_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the old whole text") << 0 << OldEnd << ShortText;
    QTest::newRow("from within to the old end") << 4 << OldEnd << QStringLiteral("(2, 4)");
    // Both offsets, 63 and 66, come down to the end at 10, which leaves an empty range.
    QTest::newRow("wholly after the end") << OldEnd - 3 << OldEnd << QString();
    // Offsets in the wrong order count as the same range, here 4 to 10.
    QTest::newRow("the old end first") << OldEnd << 4 << QStringLiteral("(2, 4)");
    // The start is raised from -2 to 0 and the end stays at 3.
    QTest::newRow("from before the start") << -2 << 3 << QStringLiteral("(1)");
}

void TAccessibleTextTest::textUpToAnOldOffset_isTheTextAsItIsNow()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);
    TRefilledMemo refilled;

    QCOMPARE(refilled.Text()->characterCount(), int(ShortText.size()));
    QCOMPARE(refilled.Text()->text(start, end), expected);
}

void TAccessibleTextTest::unitAtAnOldOffset_isNone_data()
{
    QTest::addColumn<TAsk>("ask");
    // The boundary travels as an int and is cast back in the test, so TAsk is the one enum here
    // that needs a metatype declaration.
    QTest::addColumn<int>("boundaryValue");

    const QList<std::pair<const char *, QAccessible::TextBoundaryType>> boundaries{
        {"character", QAccessible::CharBoundary},
        {"word", QAccessible::WordBoundary},
        {"line", QAccessible::LineBoundary},
        {"paragraph", QAccessible::ParagraphBoundary},
    };
    // Four boundaries with three questions each give twelve rows, named for instance "word
    // before".
    for (const auto &[name, boundary] : boundaries) {
        QTest::addRow("%s at", name) << TAsk::At << int(boundary);
        QTest::addRow("%s before", name) << TAsk::Before << int(boundary);
        QTest::addRow("%s after", name) << TAsk::After << int(boundary);
    }
}

void TAccessibleTextTest::unitAtAnOldOffset_isNone()
{
    QFETCH(TAsk, ask);
    QFETCH(int, boundaryValue);
    const auto boundary = QAccessible::TextBoundaryType(boundaryValue);
    TRefilledMemo refilled;
    QAccessibleTextInterface *text = refilled.Text();

    // Both start at 0, a valid offset, so the -1 expected below must have been written by the
    // call.
    int start = 0;
    int end = 0;
    const QString unit = ask == TAsk::At       ? text->textAtOffset(OldEnd, boundary, &start, &end)
                         : ask == TAsk::Before ? text->textBeforeOffset(OldEnd, boundary, &start, &end)
                                               : text->textAfterOffset(OldEnd, boundary, &start, &end);
    QCOMPARE(unit, QString());
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);
}

void TAccessibleTextTest::unitBeforeTheFirst_isNone()
{
    TRefilledMemo refilled;
    QAccessibleTextInterface *text = refilled.Text();
    int start = 0;
    int end = 0;

    // Offset 1 lies in the first line, which has no line before it.
    QCOMPARE(text->textBeforeOffset(1, QAccessible::LineBoundary, &start, &end), QString());
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);
    // The line before the second is the first.
    QCOMPARE(text->textBeforeOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("(1)"));
    // The line runs from 0 to 3: its line break is not part of it.
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);
}

void TAccessibleTextTest::characterAtAnOldOffset_hasNoPlaceAndNoAttributes()
{
    TRefilledMemo refilled;
    // The memo needs a size and a shown window, because a character's rectangle comes from the
    // laid-out text on the screen.
    refilled.Memo.resize(300, 200);
    refilled.Memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&refilled.Memo));
    QAccessibleTextInterface *text = refilled.Text();

    QCOMPARE(text->characterRect(OldEnd), QRect());
    // Offset 10 is the end of the text, one past the last character at 9, so it has no rectangle
    // either.
    QCOMPARE(text->characterRect(int(ShortText.size())), QRect());
    // Proves that the memo does report rectangles, without which the two empty ones above would
    // mean nothing.
    QVERIFY(!text->characterRect(0).isEmpty());
    int start = 0;
    int end = 0;
    QCOMPARE(text->attributes(OldEnd, &start, &end), QString());
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);
    // At the end itself a screen reader learns the last character's.
    QVERIFY(text->attributes(int(ShortText.size()), &start, &end).contains(QStringLiteral("font-family:")));
    // The run with these attributes starts at 4, after the line break, and so covers the second
    // line without the first.
    QCOMPARE(start, 4);
    QCOMPARE(end, int(ShortText.size()));
}

void TAccessibleTextTest::editAtAnOldOffset_landsInTheText_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedEnd");

    // The caret and the selection go to the end; an edit moves the caret,
    // which the refill left at the end, with the text.
    const int end = int(ShortText.size());
    QTest::newRow("caret") << "caret" << ShortText << end << end;
    QTest::newRow("selection") << "selection" << ShortText << 4 << end;
    // Offset 66 comes down to 10; the three new characters push the caret to 13.
    QTest::newRow("insertion") << "insert" << ShortText + "(3)" << end + 3 << end + 3;
    // The range 4 to 66 becomes 4 to 10, so the line break at 3 stays and the caret ends on an
    // empty second line.
    QTest::newRow("deletion") << "delete" << QStringLiteral("(1)\n") << 4 << 4;
    // The four characters that remain plus the three inserted put the caret at 7.
    QTest::newRow("replacement") << "replace" << QStringLiteral("(1)\n(3)") << 7 << 7;
}

void TAccessibleTextTest::editAtAnOldOffset_landsInTheText()
{
    QFETCH(QString, edit);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedEnd);
    TRefilledMemo refilled;

    ActAccessibly(&refilled.Memo, edit, 4, OldEnd);

    QCOMPARE(refilled.Memo.toPlainText(), expectedText);
    // Without a selection both ends equal the caret's position, so one pair of columns serves the
    // caret rows and the selection row.
    QTextCursor caret = refilled.Memo.textCursor();
    QCOMPARE(caret.selectionStart(), expectedStart);
    QCOMPARE(caret.selectionEnd(), expectedEnd);
}

void TAccessibleTextTest::fieldEditAtAnOldOffset_landsInTheText_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedEnd");

    // The field read "12345" and now reads "21"; an edit sets the whole
    // text, which leaves the caret at its end.
    QTest::newRow("caret") << "caret" << "21" << 2 << 2;
    // The range 1 to 5 is cut to 1 to 2, which selects the "1".
    QTest::newRow("selection") << "selection" << "21" << 1 << 2;
    // Offset 5 comes down to 2, and the text grows from 2 to 5 characters.
    QTest::newRow("insertion") << "insert" << "21(3)" << 5 << 5;
    QTest::newRow("deletion") << "delete" << "2" << 1 << 1;
    QTest::newRow("replacement") << "replace" << "2(3)" << 4 << 4;
}

void TAccessibleTextTest::fieldEditAtAnOldOffset_landsInTheText()
{
    QFETCH(QString, edit);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedEnd);
    TEdit field;
    // The first text makes offset 5 a valid end; the second leaves it three past the end.
    field.SetText(QStringLiteral("12345"));
    field.SetText(QStringLiteral("21"));

    ActAccessibly(&field, edit, 1, 5);

    QCOMPARE(field.Text(), expectedText);
    // A line edit reports -1 for both ends of a selection it does not have, so the caret stands in
    // for them.
    const int start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    const int end = field.hasSelectedText() ? field.selectionEnd() : field.cursorPosition();
    QCOMPARE(start, expectedStart);
    QCOMPARE(end, expectedEnd);
}

void TAccessibleTextTest::fieldUnitAtAnOldOffset_isNone()
{
    TEdit field;
    field.SetText(QStringLiteral("21"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    QVERIFY(text);

    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->text(0, 5), QStringLiteral("21"));
    // In a range, -2 is an offset before the start and counts as 0; compare the word query at the
    // end of this test.
    QCOMPARE(text->text(-2, 1), QStringLiteral("2"));
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(5, QAccessible::CharBoundary, &start, &end), QString());
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);
    QCOMPARE(text->characterRect(5), QRect());
    // The word at the caret (-2).
    field.setCursorPosition(1);
    // Here -2 is the interface's special offset for the caret. With the caret between the two
    // digits, the word around it spans 0 to 2.
    QCOMPARE(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), QStringLiteral("21"));
    QCOMPARE(start, 0);
    QCOMPARE(end, 2);
}

void TAccessibleTextTest::readOnlyText_takesNoEdit_data()
{
    QTest::addColumn<bool>("memo");
    QTest::addColumn<QString>("edit");
    // The four acts that would change a text, on both widgets, give eight rows. "caret" and
    // "selection" are left out because they change no text.
    for (const char *edit : {"set", "insert", "delete", "replace"}) {
        QTest::addRow("memo, %s", edit) << true << QString::fromLatin1(edit);
        QTest::addRow("edit, %s", edit) << false << QString::fromLatin1(edit);
    }
}

void TAccessibleTextTest::readOnlyText_takesNoEdit()
{
    QFETCH(bool, memo);
    QFETCH(QString, edit);
    TMemo list;
    list.AppendLine(QStringLiteral("(1)"));
    list.AppendLine(QStringLiteral("(2, 4)"));
    TEdit field;
    field.SetText(QStringLiteral("21"));
    // The cast gives both branches a common type; TMemo * and TEdit * have none that the
    // conditional operator would find by itself.
    QWidget *text = memo ? static_cast<QWidget *>(&list) : &field;
    list.setReadOnly(true);
    field.setReadOnly(true);

    // The range 1 to 2 holds a character in either text, so an edit that got through would show in
    // the comparisons below.
    ActAccessibly(text, edit, 1, 2);

    QCOMPARE(list.Lines(), (QStringList{"(1)", "(2, 4)"}));
    QCOMPARE(field.Text(), QStringLiteral("21"));
    // The refusal must also be announced: the state tells a screen reader beforehand that the text
    // takes no edit.
    QVERIFY(QAccessible::queryAccessibleInterface(text)->state().readOnly);
}

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included here,
// after the class.
RUNDAL_TEST_MAIN(TAccessibleTextTest)
#include "AccessibleTextTest.moc"
