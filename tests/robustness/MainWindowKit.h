// Drives the real main window of the program for the robustness tests and the
// soak benchmark: start-up as the program does it, the window's parts, input
// through key events and the clipboard, and the lists as a fresh computation
// gives them.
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

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace robustness {

// Builds the main window (into `mainWindow`, which must outlive the
// application) and the hidden help window as start-up does, and shows the main
// window as the event loop would. `TMainWindow` may be a test subclass of TForm1.
template <class TMainWindow>
bool StartProgram(TMainWindow *&mainWindow, bool show = true)
{
    Application()->Initialize();
    Application()->CreateForm(mainWindow);
    Form1 = mainWindow;
    Application()->CreateForm(Form2);
    if (!show)
        return true;
    mainWindow->show();
    return QTest::qWaitForWindowActive(mainWindow);
}

template <class TControl>
TControl *Part(const QWidget *window, const char *name)
{
    auto *control = window->findChild<TControl *>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "The main window has no control %s\n", name);
        std::abort();
    }
    return control;
}

// The controls of the main window that the tests work with.
struct TMainWindowParts {
    explicit TMainWindowParts(const QWidget *window)
        : Field(Part<TIntEdit>(window, "IntEdit1"))
        , CycleMemo(Part<TMemo>(window, "Memo1"))
        , StatisticsMemo(Part<TMemo>(window, "Memo2"))
        , CreateButton(Part<TButton>(window, "BtnCreateCycls"))
        , HelpButton(Part<TBitBtn>(window, "BtnHelp"))
        , CloseButton(Part<TBitBtn>(window, "BtnClose"))
    {
    }

    TIntEdit *Field;
    TMemo *CycleMemo;
    TMemo *StatisticsMemo;
    TButton *CreateButton;
    TBitBtn *HelpButton;
    TBitBtn *CloseButton;
};

// What both lists hold.
struct TListContent {
    QStringList Cycles;
    QStringList Statistics;

    friend bool operator==(const TListContent &, const TListContent &) = default;
};

inline TListContent ListsOf(const TMainWindowParts &parts)
{
    return {parts.CycleMemo->Lines(), parts.StatisticsMemo->Lines()};
}

// The lists as one fresh computation for `modulus` (1 … 255) gives them.
inline TListContent FreshLists(int modulus)
{
    TListContent lists;
    const rundal::TCycleLengthCounts counts =
        rundal::AnalyseModulus(modulus, [&lists](const rundal::TPowerRun &run) {
            lists.Cycles.append(QString::fromStdString(rundal::FormatRunLine(run)));
        });
    for (const auto &line : rundal::FormatStatisticsLines(counts))
        lists.Statistics.append(QString::fromStdString(line));
    return lists;
}

// The error box text for a field text that is no valid integer.
inline QString InvalidIntegerText(const QString &text)
{
    return u'"' + text + QStringLiteral("\" stellt keine gültige Integerzahl dar.");
}

// Empties the field with key strokes: select all, Backspace.
inline void ClearField(TIntEdit *field)
{
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
}

// Replaces the field's whole text by `text` through the clipboard: select all, Ctrl+V.
inline void PasteIntoField(TIntEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace robustness
