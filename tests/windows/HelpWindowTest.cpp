// The help window: its text and layout, modal showing from the main window's
// help button, every way of closing it, and what it keeps between showings.
#include "ProgramKit.h"
#include "TestSupport.h"

#include <QApplication>

using namespace kit;

namespace {

// Both helpers look the control up by object name at every call, so no test keeps a pointer of its
// own. The suite uses them after StartProgram() in InitSuite.
TMemo *HelpText() { return Part<TMemo>(Form2, "Memo1"); }
TButton *CloseHelpButton() { return Part<TButton>(Form2, "BtnClose"); }

// Comes back only when the help window has closed again. Whatever is to happen while it shows must
// therefore be handed to WhenWindowShows before this call.
void ClickHelpButton() { QTest::mouseClick(HelpButton(), Qt::LeftButton); }

enum class TCloseWay { ByClickOnSchliessen, ByCloseOperation, ByEnterOnSchliessen };

void CloseHelp(TCloseWay way)
{
    // There is no default branch: a new enumerator needs its own case, otherwise nothing closes
    // the window and ClickHelpButton() keeps waiting.
    switch (way) {
    case TCloseWay::ByClickOnSchliessen:
        QTest::mouseClick(CloseHelpButton(), Qt::LeftButton);
        break;
    case TCloseWay::ByCloseOperation: // what the close box, Alt+F4 and the system menu do
        Form2->close();
        break;
    case TCloseWay::ByEnterOnSchliessen:
        // Tab has to move the focus on to the button and not enter a character. A tab left in the
        // memo would also spoil the exact comparison in typedTextIsThereAtNextShowing.
        QTest::keyClick(HelpText(), Qt::Key_Tab);
        QTest::keyClick(CloseHelpButton(), Qt::Key_Return);
        break;
    }
}

// Compared line by line and character by character, so the blanks at the line ends and the empty
// entries count. Qt reads these literals as UTF-8, so the umlauts depend on the encoding this
// source is saved in.
const QStringList HelpLines{
    "Das Programm Rundal untersucht die Elemente a der Modulomenge M zum ",
    "Modul n daraufhin, ob ihre Potenzen  a^k Zyklen bilden. Wenn es einen Wert für k ",
    "gibt, so dass a^(k+1) = a  mod n  ist, dann sagen wir:",
    "a bildet einen Zyklus der Länge k.",
    "",
    "Nach Eingabe eines Wertes für den Modul n berechnet das Programm die Zyklen ",
    "und listet sie im linken, großen Memofeld auf, z.B. liefert für n = 21 das Element ",
    "a = 12 den Zyklus:",
    "  (12, 18, 6, 9, 3, 15)",
    "",
    "Im rechten schmalen Memofeld wird eine Statistik geführt, wie oft welche Zyklen-",
    "länge auftritt: es wird die Länge des Zyklus angegeben, gefolgt von der in ",
    "Klammern gesetzten Anzahl, wie oft diese Zykluslänge auftritt. Für n = 21 erhält man ",
    "z.B. 8 Zyklen der Länge 6, also wird ausgegeben:",
    "  6 (8)",
    "",
    "Alle Elemente a von M, die teilerfremd zu n sind, bilden solche Zyklen. Die Menge ",
    "dieser Elemente nennt man die \"multiplikative Gruppe\" von M und bezeichnet sie ",
    "kurz mit M*. Ist n eine Primzahl, dann ist M* = M\\{0}.",
    "",
    "Manche der Elemente von M\\M* bilden keine Zyklen, d.h. es ist a^z <> a für alle ",
    "natürlichen Zahlen z. In diesem Fall bekommt man \"Schleifen\", z.B. zum Modul 12 ",
    "für  a = 2: [2, 4, 8, 4, 8, 4, 8, .....]. Falls es solche Schleifen gibt, werden sie ebenfalls ",
    "angezeigt in der Form:",
    "     --- Kein Zyklus: [2, 4, 8, 4....] ---",
    "",
    "Gibt es Schleifen, dann wird in der Zyklen-Längen-Statistik im rechten Memofeld als ",
    "letztes die Anzahl der Schleifen ausgegeben.",
};

} // namespace

// Lets the enum travel through the test data table. The macro specialises a Qt template, so it
// stands outside the unnamed namespace and ahead of addColumn and QFETCH.
Q_DECLARE_METATYPE(TCloseWay)

class THelpWindowTest : public TWidgetSuite {
    Q_OBJECT

    // The help window as start-up left it, and what its first showing looked like.
    struct TFirstShowing {
        // The defaults are values the tests reject: if the action below never ran, the flags stay
        // false and firstShowingIsModalWithFocusInHelpText fails.
        bool HiddenBefore = false;
        QStringList LinesBefore;
        bool Visible = false;
        bool Modal = false;
        bool MainBlocked = false;
        QString Focus;
        int Result = mrNone;
    } FFirst;

protected:
    // The first showing happens here, before any test can show the window.
    void InitSuite() override
    {
        // A failing QVERIFY returns from InitSuite here, before the next lines use Form2.
        QVERIFY(StartProgram());
        FFirst.HiddenBefore = !Form2->isVisible();
        // Copied now because the memo can be edited and keeps its text between showings.
        FFirst.LinesBefore = HelpText()->Lines();
        // Nothing is asserted inside the action. A failing QVERIFY would merely return from the
        // lambda, skip the closing click and leave ClickHelpButton() waiting, so results go into
        // FFirst and are judged later.
        WhenWindowShows(Form2, [this] {
            FFirst.Visible = Form2->isVisible();
            // Application modality blocks every other window of the program, while window modality
            // would block only the parent chain. Hence both conditions.
            FFirst.Modal = QApplication::activeModalWidget() == Form2
                           && Form2->windowModality() == Qt::ApplicationModal;
            FFirst.MainBlocked = !Form1->isActiveWindow();
            FFirst.Focus = FocusName();
            QTest::mouseClick(CloseHelpButton(), Qt::LeftButton);
        });
        ClickHelpButton();
        FFirst.Result = Form2->ModalResult();
        // The window system hands the activation back with a delay, so this polls instead of
        // checking once.
        QTRY_VERIFY(Form1->isActiveWindow());
    }

    void CleanupTest() override
    {
        QVERIFY(!Form2->isVisible());
        QVERIFY(!Application()->Terminated());
        QTRY_VERIFY(Form1->isActiveWindow()); // the main window takes input again
    }

private slots:
    // Text and hidden state are judged from the copies taken in InitSuite. The live isVisible()
    // check adds that the window is hidden again after its first showing.
    void startsHiddenWithHelpTextFromStoredLayout()
    {
        QVERIFY(FFirst.HiddenBefore);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Hilfe zu Rundal"));
        const QStringList &lines = FFirst.LinesBefore;
        // The sizes must agree before the loop, which uses the same index for both lists.
        QCOMPARE(lines.size(), HelpLines.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i] == HelpLines[i],
                     qPrintable(QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(lines[i])));
    }

    void layoutFromStoredLayout()
    {
        QCOMPARE(Form2->size(), QSize(514, 394));
        QCOMPARE(Form2->frameGeometry().topLeft(), QPoint(351, 108));
        // pointSize() gives -1 for a font set in pixels, so this also fixes the unit.
        QCOMPARE(Form2->font().pointSize(), 8);

        TMemo *text = HelpText();
        QCOMPARE(text->font().pointSize(), 10);
        QVERIFY(!text->font().bold());
        QVERIFY(!text->isReadOnly());
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Excludes just the policy that hides the bar for good; a bar shown as needed passes as
        // well as a permanent one.
        QVERIFY(text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);

        TButton *close = CloseHelpButton();
        QCOMPARE(close->text(), QStringLiteral("Schließen"));
        QCOMPARE(close->font().pointSize(), 10);
        QVERIFY(close->font().bold());
        QVERIFY(!close->isDefault());
        // With no default button, Enter in the memo stays a line break and does not press
        // Schließen. typedTextIsThereAtNextShowing builds on that.
        QCOMPARE(Form2->DefaultButton(), nullptr);
    }

    void firstShowingIsModalWithFocusInHelpText()
    {
        QVERIFY(FFirst.Visible);
        QVERIFY(FFirst.Modal);
        QVERIFY(FFirst.MainBlocked);
        QCOMPARE(FFirst.Focus, QStringLiteral("Memo1"));
        // A click on Schließen gives mrCancel, the same result the close box gives in the test
        // below.
        QCOMPARE(FFirst.Result, mrCancel);
    }

    void everyWayOfClosingReturnsToUsableMainWindow_data()
    {
        QTest::addColumn<TCloseWay>("way");
        QTest::newRow("click on Schließen") << TCloseWay::ByClickOnSchliessen;
        QTest::newRow("close box, Alt+F4") << TCloseWay::ByCloseOperation;
        QTest::newRow("Enter on Schließen") << TCloseWay::ByEnterOnSchliessen;
    }

    // After each way of closing, a real run for 12 proves that the main window works again, beyond
    // merely being active.
    void everyWayOfClosingReturnsToUsableMainWindow()
    {
        QFETCH(TCloseWay, way);
        bool shown = false;
        WhenWindowShows(Form2, [&] {
            shown = Form2->isVisible();
            CloseHelp(way);
        });
        ClickHelpButton();

        QVERIFY(shown);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form2->ModalResult(), mrCancel);
        QVERIFY(!Application()->Terminated());
        QTRY_VERIFY(Form1->isActiveWindow());
        // Asked only after the activation is back, since an inactive window has no focus widget to
        // name.
        QCOMPARE(FocusName(), QStringLiteral("BtnHelp"));

        TRecordingAlerts alerts;
        RunCommandFor(QStringLiteral("12"));
        QCOMPARE(CycleMemo()->Lines(), ReportFor(12).CycleLines);
        QVERIFY(alerts.Messages.isEmpty());
    }

    // Escape is sent to both places the focus can be, the memo and the button.
    void escapeDoesNotClose()
    {
        bool stillShownAfterEscape = false;
        WhenWindowShows(Form2, [&] {
            QTest::keyClick(HelpText(), Qt::Key_Escape);
            QTest::keyClick(HelpText(), Qt::Key_Tab);
            QTest::keyClick(CloseHelpButton(), Qt::Key_Escape);
            // Gives a close that was merely queued time to take effect before the window is looked
            // at.
            QTest::qWait(20);
            stillShownAfterEscape = IsShowingModal(*Form2);
            QTest::mouseClick(CloseHelpButton(), Qt::LeftButton);
        });
        ClickHelpButton();
        QVERIFY(stillShownAfterEscape);
    }

    void typedTextIsThereAtNextShowing()
    {
        WhenWindowShows(Form2, [&] {
            // Mouse events of a text edit belong to its viewport, not to the frame around it.
            QTest::mouseClick(HelpText()->viewport(), Qt::LeftButton);
            // The click put the caret somewhere inside the text; Ctrl+End moves it behind the last
            // line, so the note becomes one extra line.
            QTest::keyClick(HelpText(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(HelpText(), Qt::Key_Return); // a line break in the help text
            QTest::keyClicks(HelpText(), QStringLiteral("Notiz"));
            QTest::mouseClick(CloseHelpButton(), Qt::LeftButton);
        });
        ClickHelpButton();
        QTRY_VERIFY(Form1->isActiveWindow());

        QStringList linesAtNextShowing;
        WhenWindowShows(Form2, [&] {
            linesAtNextShowing = HelpText()->Lines();
            QTest::mouseClick(CloseHelpButton(), Qt::LeftButton);
        });
        ClickHelpButton();
        QCOMPARE(linesAtNextShowing, HelpLines + QStringList{QStringLiteral("Notiz")});
    }

    void resizingKeepsStripAndButton_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(700, 520);
        // At width 300 the button, spanning 200 to 345, reaches past the right edge and must still
        // keep its place.
        QTest::newRow("smaller") << QSize(300, 200);
    }

    void resizingKeepsStripAndButton()
    {
        QFETCH(QSize, size);
        QRect text, strip, button;
        bool resized = false;
        WhenWindowShows(Form2, [&] {
            // Form2 is the same object in every showing, so the size has to be put back for the
            // next row.
            const QSize designed = Form2->size();
            Form2->resize(size);
            resized = QTest::qWaitFor([&] { return Form2->size() == size; }, 2000);
            text = HelpText()->geometry();
            strip = Part<TPanel>(Form2, "Panel1")->geometry();
            button = CloseHelpButton()->geometry();
            Form2->resize(designed);
            // The wait stands on the left of && so that it runs even when the first resize failed.
            resized = QTest::qWaitFor([&] { return Form2->size() == designed; }, 2000) && resized;
            QTest::mouseClick(CloseHelpButton(), Qt::LeftButton);
        });
        ClickHelpButton();

        QVERIFY(resized);
        // For 700 x 520 the memo is 700 x 470 and the strip starts at y = 470. The button is
        // measured within its parent, so its numbers stay the same.
        QCOMPARE(text, QRect(0, 0, size.width(), size.height() - 50));
        QCOMPARE(strip, QRect(0, size.height() - 50, size.width(), 50));
        QCOMPARE(button, QRect(200, 8, 145, 33));
    }
};

RUNDAL_TEST_MAIN(THelpWindowTest)
#include "HelpWindowTest.moc"
