// The monkey's names for what it clicks, presses and edits, written once:
// a window's name and the control's object name from its layout, joined by a
// dot ("Form1.BtnHelp"), or "Box.OK" for the OK button of a message box.
#pragma once

#include <QString>

namespace monkey {

struct TTarget {
    static inline const QString Field = QStringLiteral("Form1.IntEdit1");
    static inline const QString CreateButton = QStringLiteral("Form1.BtnCreateCycls");
    static inline const QString HelpButton = QStringLiteral("Form1.BtnHelp");
    static inline const QString CloseButton = QStringLiteral("Form1.BtnClose");
    static inline const QString CycleList = QStringLiteral("Form1.Memo1");
    static inline const QString StatisticsList = QStringLiteral("Form1.Memo2");
    static inline const QString FieldCaption = QStringLiteral("Form1.Label1");
    static inline const QString CycleListCaption = QStringLiteral("Form1.Label2");
    static inline const QString StatisticsListCaption = QStringLiteral("Form1.Label3");
    static inline const QString MainPanel = QStringLiteral("Form1.Panel1");
    static inline const QString HelpText = QStringLiteral("Form2.Memo1");
    static inline const QString HelpCloseButton = QStringLiteral("Form2.BtnClose");
    static inline const QString HelpPanel = QStringLiteral("Form2.Panel1");
    static inline const QString BoxOk = QStringLiteral("Box.OK");

    // The windows' part of a name.
    static inline const QString MainWindow = QStringLiteral("Form1");
    static inline const QString HelpWindow = QStringLiteral("Form2");
    static inline const QString Box = QStringLiteral("Box");
};

} // namespace monkey
