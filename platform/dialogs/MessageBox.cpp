#include "dialogs/MessageBox.h"

#include "desktop/LastFrame.h"
#include "dialogs/MessageText.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// The text wrapped at `width` pixels needs more than `height` pixels: a bound
// from the text's width alone, as laying out a text of thousands of lines
// takes seconds. False says nothing yet.
bool FarTooLong(const QString &text, const QFontMetrics &metrics, int width, int height)
{
    const qreal wrappedLines = metrics.horizontalAdvance(text) / qreal(std::max(width, 1));
    const qreal lines = std::max(wrappedLines, qreal(text.count(u'\n') + 1));
    return lines * metrics.lineSpacing() > height;
}

// Wide enough for the caption in the title bar, as window managers draw it.
int CaptionWidth(const QString &caption)
{
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + 50;
}

} // namespace

TMessageBox::TMessageBox(const TMessage &message)
    : FText(message.Text)
{
    setWindowTitle(message.Caption);
    // A fixed-size dialog: its title bar holds the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);

    // Laid out as Qt's own message boxes are: the icon, a small indent, the
    // text, and the button centred or to the right below them all.
    auto *grid = new QGridLayout(this);
    if (message.Kind != TMessageKind::mkNotice) {
        FIcon = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        FIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                             .pixmap(QSize(size, size), devicePixelRatio()));
        grid->addWidget(FIcon, 0, 0, 2, 1, Qt::AlignTop);
    }
    grid->addItem(new QSpacerItem(FIcon ? 7 : 15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
    // Plain text that takes no input: the label keeps no editing machinery of
    // its own, which would tell screen readers of text changes on a label
    // that offers them no text to read.
    FLabel = new QLabel(FText, this);
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    FLabel->setWordWrap(true);
    FLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(FLabel, 0, 2);

    FButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    FButtons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    // A plain "OK", without the mnemonic or the picture some desktops give it.
    FOk = FButtons->button(QDialogButtonBox::Ok);
    FOk->setText(QStringLiteral("OK"));
    FOk->setIcon(QIcon());
    FOk->setDefault(true);
    connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    grid->addWidget(FButtons, 2, 0, 1, 3);
}

void TMessageBox::setVisible(bool visible)
{
    // Sized before it shows, so that the dialog centres itself at its final size.
    if (visible && !isVisible() && screen())
        FitTo(*screen());
    if (!visible)
        AwaitLastFrame(*this);
    QDialog::setVisible(visible);
}

void TMessageBox::FitTo(const QScreen &screen)
{
    const QRect available = screen.availableGeometry();
    const int widest = available.width() / 2;
    // The room the box takes besides its text, seen with the text as large as
    // it may be, so that neither the button's row nor the icon's column
    // counts for more than it adds.
    QWidget *shown = FLongText ? static_cast<QWidget *>(FLongText) : FLabel;
    const QSize largest(widest, available.height());
    shown->setFixedSize(largest);
    const QSize besideText = layout()->totalMinimumSize() - largest;
    const int textWidth = widest - besideText.width();
    const int textHeight = available.height() - TitleBarHeight() - besideText.height();

    bool inLabel = !FLongText && !FarTooLong(FText, FLabel->fontMetrics(), textWidth, textHeight);
    if (inLabel) {
        const QRect wrapped = FLabel->fontMetrics().boundingRect(
            QRect(0, 0, std::max(textWidth, 1), 0), Qt::TextWordWrap, FText);
        // A word wider than the room sticks out of it.
        inLabel = wrapped.width() <= textWidth && wrapped.height() <= textHeight;
        if (inLabel)
            FLabel->setFixedSize(wrapped.size());
    }
    if (!inLabel)
        ShowLongText(textWidth, textHeight);

    // The caption widens the box, up to its limit; a longer one the window
    // manager shortens.
    const QSize content = layout()->totalMinimumSize();
    setFixedSize(std::max(content.width(), std::min(CaptionWidth(windowTitle()), widest)), content.height());
}

void TMessageBox::ShowLongText(int maxWidth, int maxHeight)
{
    if (!FLongText) {
        FLongText = new TMessageText(FText, Qt::NoTextInteraction, this);
        // The layout hands back the label's place holder for us to free.
        delete layout()->replaceWidget(FLabel, FLongText);
        FLabel->hide();
    }
    FLongText->FitInto(maxWidth, maxHeight);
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
    return separator + windowTitle() + u'\n' + separator + FText + u'\n' + separator + FOk->text()
         + QStringLiteral("   \n") + separator;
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
    QDialog::keyPressEvent(event);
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
