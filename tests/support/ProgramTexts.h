// The texts of the boxes that the tests meet along the way, taken from the
// product where it keeps them. The tests that own a text (those of the
// command, of the field and of the boxes) spell it out instead.
#pragma once

#include "CycleCommand.h"
#include "IntegerText.h" // InvalidIntegerTextMessage
#include "kernel/BoxCaptions.h"

#include <QString>

namespace kit {

inline QString NoticeNotPositive() { return QString::fromUtf8(rundal::NoticeModulusNotPositive); }
inline QString NoticeTooLarge() { return QString::fromUtf8(rundal::NoticeModulusTooLarge); }
inline const QString ErrorCaption = QString::fromUtf8(ErrorBoxCaption);
inline const QString StartupFailureBoxCaption = QString::fromUtf8(StartupFailureCaption);

} // namespace kit
