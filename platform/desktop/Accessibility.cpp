#include "desktop/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace {

// A caption such as "Modul : ", read by its words alone: the colon only
// parts caption and control on screen, and a screen reader would speak it
// ("Modul colon text").
class TAccessibleCaption : public QAccessibleWidget {
public:
    explicit TAccessibleCaption(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto *label = static_cast<const QLabel *>(widget());
        if (!label->accessibleName().isEmpty())
            return label->accessibleName();
        static const QRegularExpression separator(QStringLiteral("\\s*:?\\s*$"));
        return label->text().remove(separator);
    }

    // The control that the caption names, as Qt's own labels report it.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        const auto *label = static_cast<const QLabel *>(widget());
        if ((match & QAccessible::Labelled) && label->buddy())
            if (QAccessibleInterface *control = QAccessible::queryAccessibleInterface(label->buddy()))
                found.append({control, QAccessible::Labelled});
        return found;
    }
};

} // namespace

QAccessibleInterface *AccessibleCaption(QLabel *label)
{
    return new TAccessibleCaption(label);
}
