// A short soak of the real main window: 200 runs of the command with texts of
// every kind, each checked against the model of the field and a fresh
// computation of the lists. bench/ runs the same soak longer, with figures.

#include "tests/robustness/MainWindowSoak.h"

#include <memory>

using namespace robustness;

class TSoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgram(Form1)); }
    void everyRunEndsAsModelled();
};

void TSoakTest::everyRunEndsAsModelled()
{
    const TMainWindowParts parts(Form1);
    TMainWindowSoak soak(parts, 7);
    for (int run = 0; run < 200; ++run)
        soak.RunOnce();

    const TSoakFigures &figures = soak.Figures();
    QVERIFY2(figures.Failures == 0, qPrintable(figures.FirstFailures.join(u'\n')));
    // Every kind of run occurred.
    QVERIFY(figures.AcceptedRuns > 0);
    QVERIFY(figures.RefusedModuli > 0);
    QVERIFY(figures.InvalidTexts > 0);
}

RUNDAL_TEST_MAIN(TSoakTest)

#include "SoakTest.moc"
