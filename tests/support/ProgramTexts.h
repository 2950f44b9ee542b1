// The texts of the boxes that a press of "Zyklen erstellen" may show, for the
// tests that meet them along the way, taken from the product where it keeps
// them. The tests that own a text (those of the command and of the field)
// spell it out instead.
#pragma once

#include "CycleCommand.h"
#include "IntegerText.h" // InvalidIntegerTextMessage

#include <QString>

namespace kit {

inline QString NoticeNotPositive() { return QString::fromUtf8(rundal::NoticeModulusNotPositive); }
inline QString NoticeTooLarge() { return QString::fromUtf8(rundal::NoticeModulusTooLarge); }
// The caption of the field's error box, which the box's own test spells out.
inline const QString ErrorCaption = QStringLiteral("Fehler");

} // namespace kit
