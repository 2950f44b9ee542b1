#include "platform/Alerts.h"

#include "platform/Application.h"
#include "platform/OwnerWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

QMessageBox::Icon IconOf(TMessageKind kind)
{
    return kind == TMessageKind::mkNotice ? QMessageBox::NoIcon : QMessageBox::Critical;
}

// Long messages wrap at half the screen's width.
void LimitTextWidth(QMessageBox &box)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (screen && label) {
        label->setWordWrap(true);
        label->setMaximumWidth(screen->availableGeometry().width() / 2);
    }
}

} // namespace

TMessageBox::TMessageBox(const TMessage &message)
    : QMessageBox(IconOf(message.Kind), message.Caption, message.Text, QMessageBox::Ok)
{
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    // A plain "OK", without the picture some desktop styles put on it.
    QAbstractButton *ok = button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
    LimitTextWidth(*this);
}

QString TMessageBox::PlainTextCopy() const
{
    const QString separator = QStringLiteral("---------------------------\n");
    QString copy = separator + windowTitle() + u'\n' + separator + text() + u'\n' + separator;
    const auto allButtons = buttons();
    for (const QAbstractButton *eachButton : allButtons)
        copy += eachButton->text() + QStringLiteral("   ");
    copy += u'\n' + separator;
    return copy;
}

void TMessageBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(PlainTextCopy());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void TScreenAlerts::ShowMessage(const TMessage &message)
{
    TMessageBox box(message);
    // A failure at start-up has no owner window; every other box belongs to the main window.
    if (message.Kind != TMessageKind::mkStartupFailure)
        NameMainWindowAsParent(box);
    Application()->RunModalLoop([&box] { box.exec(); });
}

void TScreenAlerts::Beep()
{
    QApplication::beep();
}

void ShowMessage(const QString &text)
{
    Application()->Alerts().ShowMessage({TMessageKind::mkNotice, Application()->Title(), text});
}

void ShowErrorBox(const QString &text)
{
    Application()->Alerts().ShowMessage({TMessageKind::mkError, QStringLiteral("Fehler"), text});
}

void MessageBeep(unsigned /*type*/)
{
    Application()->Alerts().Beep();
}
