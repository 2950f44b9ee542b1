#include "platform/Alerts.h"

#include "platform/Application.h"
#include "platform/OwnerWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

QMessageBox::Icon IconOf(TMessageKind kind)
{
    return kind == TMessageKind::mkNotice ? QMessageBox::NoIcon : QMessageBox::Critical;
}

// Everything of a label's width that is not text.
int SpaceAroundText(const QLabel &label)
{
    const QMargins margins = label.contentsMargins();
    return margins.left() + margins.right() + 2 * label.margin();
}

// The width of the label that shows its text word-wrapped at `limit` pixels:
// the widest wrapped line, or the whole line where it fits.
int WrappedLabelWidth(const QLabel &label, int limit)
{
    const int aroundText = SpaceAroundText(label);
    const QRect wrapped = label.fontMetrics().boundingRect(
        QRect(0, 0, std::max(limit - aroundText, 1), 0), Qt::TextWordWrap, label.text());
    return wrapped.width() + aroundText;
}

// Wide enough for the caption in the title bar, as QMessageBox reckons it.
int CaptionWidth(const QString &caption)
{
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + 50;
}

} // namespace

TMessageBox::TMessageBox(const TMessage &message)
    : QMessageBox(IconOf(message.Kind), message.Caption, message.Text, QMessageBox::Ok)
{
    // A fixed-size dialog: its title bar holds the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    // A plain "OK", without the picture some desktop styles put on it.
    QAbstractButton *ok = button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
}

bool TMessageBox::event(QEvent *event)
{
    // QMessageBox sizes itself anew at every layout request; the layout still
    // runs, and then the box takes its own size.
    if (event->type() == QEvent::LayoutRequest) {
        const bool handled = QDialog::event(event);
        FitToHalfTheScreen();
        return handled;
    }
    return QMessageBox::event(event);
}

void TMessageBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    FitToHalfTheScreen();
    // Centred again, now at its final size.
    if (!event->spontaneous()) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

void TMessageBox::FitToHalfTheScreen()
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *shownOn = screen();
    if (!label || !shownOn || !layout())
        return;
    const int halfScreen = shownOn->availableGeometry().width() / 2;
    label->setWordWrap(true);
    // The first pass learns the room that the icon and the margins take, the
    // second wraps the text in what is left.
    for (int pass = 0; pass < 2; ++pass) {
        const int besideText = layout()->totalMinimumSize().width() - label->minimumWidth();
        label->setFixedWidth(WrappedLabelWidth(*label, halfScreen - besideText));
    }
    const int width = std::max(layout()->totalMinimumSize().width(), CaptionWidth(windowTitle()));
    setFixedSize(width, layout()->totalHeightForWidth(width));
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
    FSound.Play();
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
