#include "dialogs/MessageBox.h"

#include "desktop/LastFrame.h"
#include "dialogs/MessageText.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>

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

// True where the text, wrapped at half the screen's width, needs more lines
// than the screen has room for: a bound from the text's width alone, since
// laying out a text of thousands of lines in a label takes seconds.
bool FarTooLong(const QLabel &label, const QScreen &screen)
{
    const QRect available = screen.availableGeometry();
    const QFontMetrics metrics = label.fontMetrics();
    const qreal wrappedLines = metrics.horizontalAdvance(label.text()) / qreal(available.width() / 2);
    const qreal lines = std::max(wrappedLines, qreal(label.text().count(u'\n') + 1));
    return lines * metrics.lineSpacing() > available.height();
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
    // The text is plain, so the links a style lets the keyboard reach are
    // none. Without them the label keeps no editing machinery of its own,
    // which would tell screen readers of a text change at each relayout, on
    // a label that offers them no text to read (Qt 6.8 warns for each).
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWindowModality(Qt::ApplicationModal);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    // A plain "OK", without the picture some desktop styles put on it.
    QAbstractButton *ok = button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
    if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        label && screen() && FarTooLong(*label, *screen()))
        ShowTextInsteadOf(label);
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
    const QRect available = shownOn->availableGeometry();
    const int halfScreen = available.width() / 2;
    const int highest = available.height() - TitleBarHeight();
    if (!FLongText) {
        label->setWordWrap(true);
        // The first pass learns the room that the icon and the margins take, the
        // second wraps the text in what is left.
        int room = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const int besideText = layout()->totalMinimumSize().width() - label->minimumWidth();
            room = halfScreen - besideText;
            label->setFixedWidth(WrappedLabelWidth(*label, room));
        }
        const int width = std::max(layout()->totalMinimumSize().width(), CaptionWidth(windowTitle()));
        const int height = layout()->totalHeightForWidth(width);
        const bool fits = label->minimumWidth() <= room && height <= highest;
        if (fits || !ShowTextInsteadOf(label)) {
            setFixedSize(width, height);
            return;
        }
    }
    // The same two passes, for the height as well.
    for (int pass = 0; pass < 2; ++pass) {
        const QSize aroundText = layout()->totalMinimumSize() - FLongText->minimumSize();
        FLongText->FitInto(halfScreen - aroundText.width(), highest - aroundText.height());
    }
    // The text is of fixed size now: the height does not hang on the width.
    setFixedSize(std::max(layout()->totalMinimumSize().width(), CaptionWidth(windowTitle())),
                 layout()->totalMinimumSize().height());
}

bool TMessageBox::ShowTextInsteadOf(QLabel *label)
{
    auto *grid = qobject_cast<QGridLayout *>(layout());
    const int index = grid ? grid->indexOf(label) : -1;
    if (index < 0)
        return false;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    FLongText = new TMessageText(label->text(), label->textInteractionFlags(), this);
    grid->addWidget(FLongText, row, column, rowSpan, columnSpan);
    // At once, not later from the event loop: the layout counts only the shown.
    FLongText->show();
    label->hide();
    return true;
}

// Room for the window manager's title bar above the box: the frame the box
// had when last shown, or the height a title bar has in the style.
int TMessageBox::TitleBarHeight() const
{
    return std::max(frameGeometry().height() - height(),
                    style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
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

void TMessageBox::setVisible(bool visible)
{
    if (!visible)
        AwaitLastFrame(*this);
    QMessageBox::setVisible(visible);
}

void TMessageBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(PlainTextCopy());
        event->accept();
        return;
    }
    if (FLongText && ScrollLongText(event->key()))
        return;
    QMessageBox::keyPressEvent(event);
}

// The text never takes the focus, so the box scrolls it for the keyboard.
bool TMessageBox::ScrollLongText(int key)
{
    QScrollBar *scrollBar = FLongText->verticalScrollBar();
    switch (key) {
    case Qt::Key_Up: scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    default: return false;
    }
}
