// The model-checked monkey in the suite: a fixed-seed run of generated user
// actions on the real main window, every step compared with the model, and
// the shrunk sequences of past findings replayed as regression rows.

#include "MonkeyGenerator.h"
#include "MonkeyRun.h"
#include "ProgramKit.h"
#include "TestSupport.h"

#include <cstdio>

using namespace monkey;

class TMonkeyTest : public TWidgetSuite {
    Q_OBJECT

protected:
    void InitSuite() override { QVERIFY(kit::StartProgram()); }

private slots:
    void printedActionsReadBack();
    void fixedSeedRunAgreesWithModel();
    void findingsStayFixed_data();
    void findingsStayFixed();
};

void TMonkeyTest::printedActionsReadBack()
{
    // A finding is reported in printed form and replayed from it, so every
    // generated action must read back as itself.
    TMonkeyGenerator generator(5);
    const TMonkeyModel model(QStringLiteral("rundal"), QString());
    for (int i = 0; i < 5000; ++i) {
        const TMonkeyAction action = generator.Next(model);
        const QString printed = ToString(action);
        const auto read = ParseAction(printed);
        QVERIFY2(read, qPrintable(printed));
        QCOMPARE(ToString(*read), printed);
    }
}

void TMonkeyTest::fixedSeedRunAgreesWithModel()
{
    constexpr std::uint32_t seed = 20261214;
    TMonkeyDriver driver;
    const TSeedResult result = RunSeed(driver, seed, 3000);
    if (result.Finding) {
        std::fputs(qPrintable(Describe(seed, result)), stdout);
        QFAIL(qPrintable(result.Finding->Differences.join(QStringLiteral("; "))));
    }
    // The run reached what matters: many actions, and runs of the command.
    QVERIFY(result.Figures.Actions > 2500);
    QVERIFY(result.Figures.AcceptedRuns > 10);
}

void TMonkeyTest::findingsStayFixed_data()
{
    QTest::addColumn<QStringList>("actions");
    // Each row: the shrunk sequence of a finding, as the monkey printed it.
    QTest::newRow("nothing done") << QStringList{};
    // The read-only cycle list took an accessibility client's text edit.
    QTest::newRow("accessible insert into the cycle list") << QStringList{
        QStringLiteral("atext Form1.Memo1 insert 0 1 \"-5\""),
    };
    // The statistics list took accessible text edits while a modal window
    // blocked the main window.
    QTest::newRow("accessible insert into the statistics list under the help window") << QStringList{
        QStringLiteral("click Form1.BtnHelp"),
        QStringLiteral("atext Form1.Memo2 insert 0 0 \"A+.2\""),
    };
    QTest::newRow("accessible insert into the statistics list under a box") << QStringList{
        QStringLiteral("click Form1.IntEdit1"),
        QStringLiteral("paste \"128\" ctrlv"),
        QStringLiteral("key Return"),
        QStringLiteral("atext Form1.Memo2 insert 1 1 \"2\""),
    };
    // Replacing the whole text of a list, as an accessibility client's
    // set-text does, is undone once that edit is over; undone inside it, the
    // document broke under the edit (a sanitizer report after 10^5 actions).
    QTest::newRow("accessible set text on both lists") << QStringList{
        QStringLiteral("click Form1.IntEdit1"),
        QStringLiteral("key Return"),
        QStringLiteral("atext Form1.Memo1 set 0 0 \"x\""),
        QStringLiteral("paste \"0\" ctrlv"),
        QStringLiteral("key Return"),
        QStringLiteral("atext Form1.Memo2 set 0 0 \"y\""),
        QStringLiteral("atext Form1.Memo1 replace 0 9 \"z\""),
        QStringLiteral("key Return"),
    };
    // Undoing such an edit must give back the text as it was, no-break spaces included.
    QTest::newRow("statistics list with a no-break space under a box") << QStringList{
        QStringLiteral("atext Form1.Memo2 replace 3 0 \" a-A.\\u00e4\\u00a0\""),
        QStringLiteral("atext Form1.IntEdit1 set 1 4 \"-0\""),
        QStringLiteral("click Form1.BtnCreateCycls"),
        QStringLiteral("atext Form1.Memo2 delete 4 0 \"\""),
    };
    // A word wider than the screen gave an error box wider than the screen,
    // its OK button off it; tens of thousands of characters of words gave
    // one taller than the screen.
    QTest::newRow("error box for a long word") << QStringList{
        QStringLiteral("click Form1.IntEdit1"),
        QStringLiteral("paste \"$\"+\"F\"*388 shiftinsert"),
        QStringLiteral("key Return"),
    };
    QTest::newRow("error box for a long text, entered while a run went on") << QStringList{
        QStringLiteral("click Form1.BtnCreateCycls"),
        QStringLiteral("paste \"ab \"*14560 ctrlv"),
        QStringLiteral("during enter: click Form1.IntEdit1"),
    };
    // The field's key filter let through a chord's digit, and the whole text
    // of a key event whose first character passed.
    QTest::newRow("Ctrl chord on a digit in the field") << QStringList{
        QStringLiteral("click Form1.IntEdit1"),
        QStringLiteral("type \"3\" +c"),
    };
    QTest::newRow("key event of several characters in the field") << QStringList{
        QStringLiteral("click Form1.IntEdit1"),
        QStringLiteral("type \"0b4\""),
    };
    // An input method's commit that the filter refused wholly still deleted
    // the characters it was to replace.
    QTest::newRow("refused commit with a replacement") << QStringList{
        QStringLiteral("click Form1.IntEdit1"),
        QStringLiteral("commit \"F\" -2 2"),
    };
    // The characters of one key event are changes of their own: the last
    // valid value passes "$ff219563", a negative one, on the way to a text
    // that is no integer, and the box after the error is the notice for it.
    QTest::newRow("several characters, each a change of its own") << QStringList{
        QStringLiteral("apress Form1.BtnCreateCycls"),
        QStringLiteral("paste \"$ff\" ctrlv"),
        QStringLiteral("paste \"21\" ctrlv"),
        QStringLiteral("type \"9\""),
        QStringLiteral("type \"5\""),
        QStringLiteral("type \"630\""),
        QStringLiteral("apress Form1.BtnCreateCycls"),
        QStringLiteral("type \" \""),
    };
    // Undo in the statistics list took away the lines that the run wrote.
    QTest::newRow("undo in the statistics list after a run") << QStringList{
        QStringLiteral("during click: type \"3\""),
        QStringLiteral("click Form1.Memo2"),
        QStringLiteral("key Z +c"),
    };
}

void TMonkeyTest::findingsStayFixed()
{
    QFETCH(QStringList, actions);
    const auto parsed = ParseActions(actions);
    QVERIFY(parsed);
    TMonkeyDriver driver;
    const auto finding = driver.Replay(*parsed);
    QVERIFY2(!finding, finding ? qPrintable(finding->Differences.join(QStringLiteral("; "))) : "");
}

RUNDAL_TEST_MAIN(TMonkeyTest)

#include "MonkeyTest.moc"
