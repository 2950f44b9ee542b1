/*
 * Sets up the basic controls and routes a button's click, focus and Enter key through the
 * program's own rules. A click passes the modal check first and then reaches OnClick inside
 * RunHandler. The focus handlers keep the default mark steady, because TForm::DefaultButton
 * searches for that mark.
 */
#include "widgets/Controls.h"

#include "desktop/FocusFrame.h"
#include "kernel/Application.h"
#include "kernel/Modality.h"
#include "widgets/Keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
}

TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    // QPushButton answers Enter only when it is auto-default or default, and outside a dialog
    // auto-default starts switched off.
    setAutoDefault(true);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A click can come without input (the accessibility interface's press).
        if (IsBlockedByModalWindow(this))
            return;
        Application()->RunHandler([this] { emit OnClick(this); });
    });
}

void TButton::focusInEvent(QFocusEvent *event)
{
    // Read before the base handler runs, since that handler may change the mark.
    const bool isDefaultButton = isDefault();
    QPushButton::focusInEvent(event);
    setDefault(isDefaultButton);
}

void TButton::focusOutEvent(QFocusEvent *event)
{
    const bool isDefaultButton = isDefault();
    QPushButton::focusOutEvent(event);
    setDefault(isDefaultButton);
}

void TButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    PaintFocus(painter);
}

void TButton::PaintFocus(QPainter &painter)
{
    if (!hasFocus())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawButtonFocus(painter, *this, style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this));
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // QPushButton clicks on Enter whatever modifiers are held; Shift+Enter,
    // Ctrl+Enter and Alt+Enter press nothing.
    if (IsEnterKey(event) && !IsPlainEnter(event)) {
        // An ignored key travels on to the parent widgets; TForm turns down Enter with modifiers
        // as well.
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}
