// Helpers for driving the two windows through real key and mouse events, on
// the windows that the program's own start-up sequence builds.
#pragma once

#include "cycles/CycleAnalysis.h"
#include "cycles/CycleReport.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/Controls.h"
#include "platform/Memo.h"
#include "ui/MathEdit.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace windowtest {

// Creates both windows as start-up does (main window first, help window
// hidden) and shows the main window as Run does before its event loop.
inline bool StartProgram()
{
    Application()->Initialize();
    Application()->CreateForm(Form1);
    Application()->CreateForm(Form2);
    Form1->show();
    return QTest::qWaitForWindowActive(Form1);
}

template <class TControl>
TControl *Part(QWidget *window, const char *name)
{
    return window->findChild<TControl *>(QString::fromLatin1(name));
}

inline TIntEdit *ModulusField() { return Part<TIntEdit>(Form1, "IntEdit1"); }
inline TButton *CreateButton() { return Part<TButton>(Form1, "BtnCreateCycls"); }
inline TMemo *CycleMemo() { return Part<TMemo>(Form1, "Memo1"); }
inline TMemo *StatisticsMemo() { return Part<TMemo>(Form1, "Memo2"); }

inline QString FocusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// Clicks into the modulus field, clears it and types `text` key by key.
inline void TypeModulus(const QString &text)
{
    TIntEdit *field = ModulusField();
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The ways of pressing "Zyklen erstellen".
enum class TPress { ByClick, ByEnterInField, ByEnterOnButton };

inline void PressCreateCycles(TPress press)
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

// Types `text` into the field and presses Enter there: one ordinary run.
inline void RunCommandFor(const QString &text)
{
    TypeModulus(text);
    PressCreateCycles(TPress::ByEnterInField);
}

struct TExpectedLists {
    QStringList CycleLines;
    QStringList StatisticsLines;
};

// What the report text gives for modulus `n`, straight from the analysis.
inline TExpectedLists ReportFor(std::int32_t n)
{
    TExpectedLists expected;
    const rundal::TCycleLengthCounts counts = rundal::AnalyseModulus(
        n, [&](const rundal::TPowerRun &run) {
            expected.CycleLines.append(QString::fromStdString(rundal::FormatRunLine(run)));
        });
    for (const std::string &line : rundal::FormatStatisticsLines(counts))
        expected.StatisticsLines.append(QString::fromStdString(line));
    return expected;
}

// Runs `act` once `window` shows modally and is active, from inside the modal
// loop that shows it. `act` is meant to end the showing; should it not, the
// window is closed right after, so that a failing test cannot hang.
inline void WhenWindowShows(TForm *window, const std::function<void()> &act)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QPointer<TForm> watched(window);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, watched, act, tries = 0]() mutable {
        if (!watched)
            return;
        const bool ready = watched->IsShowingModal() && watched->isActiveWindow();
        if (!ready && ++tries < 300)
            return;
        timer->stop();
        timer->deleteLater();
        act();
        if (watched && watched->IsShowingModal() && watched->ModalResult() == mrNone)
            watched->close();
    });
    timer->start();
}

} // namespace windowtest
