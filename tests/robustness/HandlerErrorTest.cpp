// Errors raised inside the create-cycles command of the real main window: each
// one is shown in the handler error box, what the run had already changed stays
// changed, and the program takes input again, so that the next run repairs the
// lists.

#include "WaitingInput.h"
#include "ProgramKit.h"
#include "TestSupport.h"

#include <any>
#include <bitset>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

using namespace kit;
using namespace robustness;

namespace {

// A line list that raises an error instead of adding its line number
// `ThrowAtLine` (counted from 1 after each emptying), while armed.
class TFaultyLineList final : public rundal::TLineList {
public:
    explicit TFaultyLineList(rundal::TLineList &real) : FReal(real) {}

    void ClearLines() override
    {
        FAdded = 0;
        FReal.ClearLines();
    }
    void AppendLine(const std::string &line) override
    {
        if (ThrowAtLine > 0 && ++FAdded == ThrowAtLine) {
            if (Raise)
                Raise();
            throw std::runtime_error(Message);
        }
        FReal.AppendLine(line);
    }
    void BeginUpdate() override { FReal.BeginUpdate(); }
    void EndUpdate() override { FReal.EndUpdate(); }

    int ThrowAtLine = 0;
    std::string Message;
    // Raises an error of its own instead, when set.
    std::function<void()> Raise;

private:
    rundal::TLineList &FReal;
    int FAdded = 0;
};

// The program's main window, with lists that can be made to fail: the
// command is handed lists of its own around the window's two memos.
class TFaultyForm1 final : public TForm1 {
public:
    explicit TFaultyForm1(QWidget *owner = nullptr)
        : TForm1(owner)
        , FaultyCycles(RealCycles)
        , FaultyStatistics(RealStatistics)
    {
        RealCycles.Attach(findChild<TMemo *>(QStringLiteral("Memo1")));
        RealStatistics.Attach(findChild<TMemo *>(QStringLiteral("Memo2")));
    }

    rundal::TLineList &CycleList() override { return FaultyCycles; }
    rundal::TLineList &StatisticsList() override { return FaultyStatistics; }

    TMemoLineList RealCycles;
    TMemoLineList RealStatistics;
    TFaultyLineList FaultyCycles;
    TFaultyLineList FaultyStatistics;
};

TFaultyForm1 *FaultyForm1 = nullptr;

} // namespace

class THandlerErrorTest : public TWidgetSuite {
    Q_OBJECT

protected:
    void InitSuite() override;
    void InitTest() override;

private slots:
    void errorsInRunLeaveWhatChanged_data();
    void errorsInRunLeaveWhatChanged();
    void errorInEventHandledDuringRun();
    void runtimeErrorsInRun_showGermanTexts_data();
    void runtimeErrorsInRun_showGermanTexts();

private:
    void Press() { QTest::keyClick(ModulusField(), Qt::Key_Return); }
};

void THandlerErrorTest::InitSuite()
{
    QVERIFY(StartProgram(FaultyForm1));
}

void THandlerErrorTest::InitTest()
{
    // A valid run for 12 first, so that the lists hold something to lose.
    FaultyForm1->FaultyCycles.ThrowAtLine = 0;
    FaultyForm1->FaultyStatistics.ThrowAtLine = 0;
    FaultyForm1->FaultyCycles.Raise = nullptr;
    TRecordingAlerts alerts;
    ModulusField()->SetText(QStringLiteral("12"));
    Press();
    QVERIFY(alerts.Messages.isEmpty());
    QCOMPARE(ListsShown(), ReportFor(12));
}

void THandlerErrorTest::errorsInRunLeaveWhatChanged_data()
{
    QTest::addColumn<bool>("inStatistics");
    QTest::addColumn<int>("atLine");
    QTest::addColumn<int>("modulus");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownText");

    const QString outOfMemory = QStringLiteral("Speicher reicht nicht aus");
    const QString withDot = outOfMemory + u'.';
    QTest::newRow("first cycle line") << false << 1 << 21 << outOfMemory << withDot;
    QTest::newRow("middle cycle line") << false << 10 << 21 << outOfMemory << withDot;
    QTest::newRow("last cycle line") << false << 254 << 255 << outOfMemory << withDot;
    QTest::newRow("first statistics line") << true << 1 << 21 << QStringLiteral("Halt!")
                                           << QStringLiteral("Halt!");
    QTest::newRow("last statistics line") << true << 5 << 255 << QStringLiteral("Fehler 7")
                                          << QStringLiteral("Fehler 7.");
}

void THandlerErrorTest::errorsInRunLeaveWhatChanged()
{
    QFETCH(bool, inStatistics);
    QFETCH(int, atLine);
    QFETCH(int, modulus);
    QFETCH(QString, message);
    QFETCH(QString, shownText);
    TFaultyLineList &faulty = inStatistics ? FaultyForm1->FaultyStatistics : FaultyForm1->FaultyCycles;
    faulty.ThrowAtLine = atLine;
    faulty.Message = message.toStdString();

    // What a failing run leaves: the lines added before the error.
    const TLists fresh = ReportFor(modulus);
    const TLists leftOver =
        inStatistics ? TLists{fresh.CycleLines, fresh.StatisticsLines.mid(0, atLine - 1)}
                     : TLists{fresh.CycleLines.mid(0, atLine - 1), {}};

    TRecordingAlerts alerts;
    ClearField(ModulusField());
    QTest::keyClicks(ModulusField(), QString::number(modulus));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        Press();
        QCOMPARE(alerts.Messages.size(), attempt);
        const TMessage &shown = alerts.Messages.last();
        QCOMPARE(shown.Kind, TMessageKind::mkHandlerError);
        QCOMPARE(shown.Caption, Application()->Title());
        QCOMPARE(shown.Text, shownText);
        QCOMPARE(CycleMemo()->Lines(), leftOver.CycleLines);
        QCOMPARE(StatisticsMemo()->Lines(), leftOver.StatisticsLines);
        QCOMPARE(ModulusField()->Text(), QString::number(modulus));
    }

    // The field takes typed input again, and the next run repairs both lists.
    faulty.ThrowAtLine = 0;
    ClearField(ModulusField());
    QTest::keyClicks(ModulusField(), QString::number(modulus));
    Press();
    QCOMPARE(alerts.Messages.size(), 3);
    QCOMPARE(alerts.Beeps, 0);
    QCOMPARE(ListsShown(), fresh);
    QCOMPARE(ModulusField()->selectedText(), QString::number(modulus));
}

void THandlerErrorTest::errorInEventHandledDuringRun()
{
    TRecordingAlerts alerts;
    ModulusField()->SetText(QStringLiteral("21"));
    WhenEventsAreHandled([] { throw std::runtime_error("Ereignis fehlgeschlagen"); });

    Press();

    QCOMPARE(alerts.Messages.size(), 1);
    QCOMPARE(alerts.Messages[0].Kind, TMessageKind::mkHandlerError);
    QCOMPARE(alerts.Messages[0].Caption, Application()->Title());
    QCOMPARE(alerts.Messages[0].Text, QStringLiteral("Ereignis fehlgeschlagen."));
    // The error belonged to that event alone: the command ran to its end.
    QCOMPARE(ListsShown(), ReportFor(21));
    QCOMPARE(ModulusField()->selectedText(), QStringLiteral("21"));
}

using TRaise = std::function<void()>;

void THandlerErrorTest::runtimeErrorsInRun_showGermanTexts_data()
{
    QTest::addColumn<TRaise>("raise");
    QTest::addColumn<QString>("shownText");

    // The errors as the C++ runtime raises them, each with its English text.
    QTest::newRow("out of memory") << TRaise([] { throw std::bad_alloc(); })
                                   << QStringLiteral("Speicher reicht nicht aus.");
    QTest::newRow("negative array length") << TRaise([] {
        volatile int length = -1;
        delete[] new int[length];
    }) << QStringLiteral("Ungültige Feldlänge.");
    QTest::newRow("vector index") << TRaise([] { (void)std::vector<int>().at(3); })
                                  << QStringLiteral("Index außerhalb des gültigen Bereichs.");
    QTest::newRow("string too long") << TRaise([] {
        std::string text;
        text.reserve(text.max_size() + 1);
    }) << QStringLiteral("Zulässige Länge überschritten.");
    QTest::newRow("bit set too wide") << TRaise([] { (void)std::bitset<128>().set().to_ulong(); })
                                      << QStringLiteral("Arithmetischer Überlauf.");
    QTest::newRow("number text") << TRaise([] { (void)std::stoi("x"); })
                                 << QStringLiteral("Ungültiges Argument.");
    QTest::newRow("empty function") << TRaise([] { std::function<void()>()(); })
                                    << QStringLiteral("Aufruf einer leeren Funktion.");
    QTest::newRow("any cast") << TRaise([] { (void)std::any_cast<int>(std::any()); })
                              << QStringLiteral("Ungültige Typumwandlung.");
    QTest::newRow("empty optional") << TRaise([] { (void)std::optional<int>().value(); })
                                    << QStringLiteral("Zugriff auf einen fehlenden Wert.");
    QTest::newRow("variant") << TRaise([] { (void)std::get<int>(std::variant<int, double>(1.0)); })
                             << QStringLiteral("Zugriff auf eine Variante mit anderem Inhalt.");

    // A message that the program's code wrote itself is shown as it is.
    QTest::newRow("own text in a standard error") << TRaise([] { throw std::out_of_range("Index 7 fehlt"); })
                                                  << QStringLiteral("Index 7 fehlt.");
    QTest::newRow("own English text") << TRaise([] { throw std::runtime_error("Disk full"); })
                                      << QStringLiteral("Disk full.");
}

void THandlerErrorTest::runtimeErrorsInRun_showGermanTexts()
{
    QFETCH(TRaise, raise);
    QFETCH(QString, shownText);
    FaultyForm1->FaultyCycles.ThrowAtLine = 1;
    FaultyForm1->FaultyCycles.Raise = raise;

    TRecordingAlerts alerts;
    Press();

    QCOMPARE(alerts.Messages.size(), 1);
    QCOMPARE(alerts.Messages[0].Kind, TMessageKind::mkHandlerError);
    QCOMPARE(alerts.Messages[0].Caption, Application()->Title());
    QCOMPARE(alerts.Messages[0].Text, shownText);
}

RUNDAL_TEST_MAIN(THandlerErrorTest)

#include "HandlerErrorTest.moc"
