#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTimer>

void WhenModalBoxShows(const std::function<void(QWidget *box)> &inspect)
{
    // Polls, because the box appears only once the code under test runs exec().
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        inspect(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    timer->start();
}
