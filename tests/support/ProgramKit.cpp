/*
 * Starts the program's windows, sends them Qt Test input and reads back what they show.
 * RunCommandFor chains TypeModulus and PressCreateCycles; ListsShown then gives a TLists that can
 * be compared with the one ReportFor computes without a window. Controls are looked up through
 * Form1, so StartProgram must have run first. WhenWindowShows must be called before the step that
 * opens the modal window, since that step blocks.
 */
#include "ProgramKit.h"

#include "CycleReportFor.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

namespace kit {

namespace {

QStringList ToQt(const std::vector<std::string> &lines)
{
    QStringList result;
    result.reserve(qsizetype(lines.size()));
    for (const std::string &line : lines)
        result.append(QString::fromStdString(line));
    return result;
}

} // namespace

int RunWithProgram(int argc, char *argv[], const std::function<int()> &body)
{
    // Qt reads the platform choice while the application object is constructed, so this has to
    // come first.
    UseOffscreenUnlessChosen();
    TApplication application(argc, argv);
    CompleteApplication();
    if (!StartProgram()) {
        std::fprintf(stderr, "the main window did not become active within %d ms\n", MainWindowActivationMs());
        return 2;
    }
    return body();
}

QString FocusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

QStringList TabOrder(const QWidget *window)
{
    QStringList order;
    // The focus chain is a ring, so the walk ends on returning to the window, which is itself
    // never listed.
    for (const QWidget *control = window->nextInFocusChain(); control != window;
         control = control->nextInFocusChain()) {
        // isVisibleTo, unlike isVisible, also holds for controls of a window that is still hidden.
        if (control->window() == window && (control->focusPolicy() & Qt::TabFocus) &&
            control->isEnabled() && control->isVisibleTo(window))
            order.append(control->objectName());
    }
    return order;
}

void ClearField(TIntEdit *field)
{
    // Without the selection, Backspace would remove a single character.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
}

void PasteIntoField(TIntEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void TypeModulus(const QString &text)
{
    TIntEdit *field = ModulusField();
    QTest::mouseClick(field, Qt::LeftButton);
    ClearField(field);
    QTest::keyClicks(field, text);
}

void PressCreateCycles(TPress press)
{
    switch (press) {
    case TPress::ByClick:
        QTest::mouseClick(CreateButton(), Qt::LeftButton);
        break;
    case TPress::ByEnterInField:
        QTest::keyClick(ModulusField(), Qt::Key_Return);
        break;
    case TPress::ByEnterOnButton:
        QTest::keyClick(ModulusField(), Qt::Key_Tab);
        QTest::keyClick(CreateButton(), Qt::Key_Return);
        break;
    }
}

void RunCommandFor(const QString &text)
{
    TypeModulus(text);
    PressCreateCycles(TPress::ByEnterInField);
}

TLists ListsShown()
{
    return {CycleMemo()->Lines(), StatisticsMemo()->Lines()};
}

TLists ReportFor(std::int32_t modulus)
{
    // Throws std::out_of_range for a modulus such as 0 or 256.
    const TCycleReport report = CycleReportFor(modulus);
    return {ToQt(report.CycleLines), ToQt(report.StatisticsLines)};
}

void WhenWindowShows(TForm *window, const std::function<void()> &act)
{
    auto *poll = new QTimer(TWidgetSuite::PendingWaits());
    poll->setInterval(10);
    QPointer<TForm> watched(window);
    // The deadline starts counting here, at registration, not when the window is opened.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, watched, act, giveUp = QDeadlineTimer(WaitDeadline)] {
        // A destroyed window leaves the wait unacted, which the fixture reports.
        if (!watched)
            return;
        const bool ready = IsShowingModal(*watched) && watched->isActiveWindow();
        if (!ready && !giveUp.hasExpired())
            return;
        // Stopped before act runs, because act may handle events and the timer would fire again.
        poll->stop();
        TWidgetSuite::Acted(poll);
        act();
        if (watched && IsShowingModal(*watched))
            watched->close();
    });
    poll->start();
}

} // namespace kit
