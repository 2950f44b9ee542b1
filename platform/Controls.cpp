/*
 * Sets up the label, panel and button widgets; a button's clicks reach OnClick through RunHandler,
 * which shows errors a handler lets escape.
 */
#include "platform/Controls.h"

#include "platform/Application.h"

TLabel::TLabel(QWidget *owner)
    : QLabel(owner)
{
}

TPanel::TPanel(QWidget *owner)
    : QFrame(owner)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

TButton::TButton(QWidget *owner)
    : QPushButton(owner)
{
    setAutoDefault(true);
    connect(this, &QAbstractButton::clicked, this, [this] {
        Application()->RunHandler([this] { emit OnClick(this); });
    });
}
