// Shared pieces of the widget tests: a recorder for message boxes and beeps,
// and a test main that runs under the program's own application object.
#pragma once

#include "platform/Alerts.h"
#include "platform/Application.h"

#include <QList>
#include <QTest>

#include <functional>

// Takes the place of the real boxes and the beep while it lives; every box
// counts as closed with "OK" at once.
class TRecordingAlerts final : public TUserAlerts {
public:
    TRecordingAlerts() { Application()->SetAlerts(this); }
    ~TRecordingAlerts() override { Application()->SetAlerts(nullptr); }
    TRecordingAlerts(const TRecordingAlerts &) = delete;
    TRecordingAlerts &operator=(const TRecordingAlerts &) = delete;

    void ShowMessage(const TMessage &message) override
    {
        Messages.append(message);
        if (OnMessage)
            OnMessage(message);
    }
    void Beep() override { ++Beeps; }

    QStringList Texts() const
    {
        QStringList texts;
        for (const auto &message : Messages)
            texts.append(message.Text);
        return texts;
    }

    QList<TMessage> Messages;
    int Beeps = 0;
    // Runs while a box "shows", as a person would act before pressing OK.
    std::function<void(const TMessage &)> OnMessage;
};

// Waits for the next real modal box, hands it to `inspect`, then presses Enter
// in it. The returned object must outlive the box.
void WhenModalBoxShows(const std::function<void(QWidget *box)> &inspect);

// Like QTEST_MAIN, under a TApplication on the offscreen platform unless a
// platform was chosen.
#define RUNDAL_TEST_MAIN(TestClass)                                                 \
    int main(int argc, char *argv[])                                                \
    {                                                                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                \
        TApplication application(argc, argv);                                       \
        TestClass test;                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return QTest::qExec(&test, argc, argv);                                     \
    }
