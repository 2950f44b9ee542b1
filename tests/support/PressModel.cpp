/*
 * Predicts a press from three plain values, the field's text, its last valid value and the program
 * title, without touching a window. PressWith joins the other functions, and the caller keeps the
 * last valid value up to date through LastValidValueAfter.
 */
#include "PressModel.h"

#include "CycleAnalysis.h"
#include "IntegerTextOracle.h"
#include "ProgramTexts.h"

#include <string_view>

namespace kit {

std::optional<std::int32_t> ReadFieldText(const QString &text)
{
    // The view borrows the UTF-16 data of `text`, which outlives the call.
    return rundal::oracle::ReadIntegerText(
        std::u16string_view(QStringView(text).utf16(), std::size_t(text.size())));
}

std::int32_t LastValidValueAfter(const QString &text, std::int32_t lastValidValue)
{
    return ReadFieldText(text).value_or(lastValidValue);
}

TMessage FieldErrorFor(const QString &text)
{
    return {TMessageKind::mkError, ErrorCaption, InvalidIntegerTextMessage(text)};
}

std::optional<TMessage> NoticeFor(std::int32_t modulus, const QString &programTitle)
{
    if (modulus < rundal::MinModulus)
        return TMessage{TMessageKind::mkNotice, programTitle, NoticeNotPositive()};
    if (modulus > rundal::MaxModulus)
        return TMessage{TMessageKind::mkNotice, programTitle, NoticeTooLarge()};
    return std::nullopt;
}

TPressOutcome PressWith(const QString &fieldText, std::int32_t lastValidValue, const QString &programTitle)
{
    TPressOutcome outcome;
    const auto reading = ReadFieldText(fieldText);
    if (!reading)
        outcome.Boxes.append(FieldErrorFor(fieldText));
    // With "-" and a last valid value of 21, the error box shows and the lists fill for 21; with
    // 300, the too-large notice follows the error box.
    outcome.Modulus = reading.value_or(lastValidValue);
    if (const auto notice = NoticeFor(outcome.Modulus, programTitle))
        outcome.Boxes.append(*notice);
    else
        outcome.FillsLists = true;
    return outcome;
}

} // namespace kit
