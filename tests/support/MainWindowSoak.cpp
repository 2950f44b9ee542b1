/*
 * Feeds Form1 random modulus texts and compares what it shows with a model that runs alongside.
 * RunOnce draws a text, Enter puts it into the field and moves FLastValidValue in step, and
 * PressWith predicts the boxes before the Return key is sent. FLastValidValue and FExpectedLists
 * carry over from run to run, as the window's own state does, so the outcome of a run can depend
 * on the runs before it.
 */
#include "MainWindowSoak.h"

#include "PressModel.h"

#include <array>

namespace kit {

namespace {

QString Describe(const TMessage &message)
{
    // Indexed by the numeric value of Kind: the names must stand in the order of the enumerators,
    // and a value above 3 would read past the end.
    static constexpr std::array<const char *, 4> kinds = {"notice", "error", "handler error",
                                                          "start-up failure"};
    return QStringLiteral("%1 [%2] %3")
        .arg(QString::fromLatin1(kinds[std::size_t(message.Kind)]), message.Caption,
             message.Text.left(80));
}

bool SameMessages(const QList<TMessage> &actual, const QList<TMessage> &expected)
{
    // Must come before the loop, which indexes both lists up to the size of `actual`. The same
    // boxes in another order count as a mismatch.
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (actual[i].Kind != expected[i].Kind || actual[i].Caption != expected[i].Caption ||
            actual[i].Text != expected[i].Text)
            return false;
    }
    return true;
}

} // namespace

TMainWindowSoak::TMainWindowSoak(std::uint32_t seed)
    : FRandom(seed)
    , FExpectedLists(ListsShown())
{
    // Must agree with the initial FLastValidValue: a first run that types "-" falls back on 21.
    ModulusField()->SetText(QStringLiteral("21"));
}

TMainWindowSoak::TInput TMainWindowSoak::NextInput()
{
    static const std::array<QString, 12> pastedInvalid = {
        QStringLiteral("21 "),      QStringLiteral("1.5"),  QStringLiteral("$"),
        QStringLiteral("0x15"),     QStringLiteral("\u0662\u0661"), QStringLiteral("abc"),
        QStringLiteral("\t21"),     QStringLiteral("- 5"),  QStringLiteral("$100000000"),
        QStringLiteral("-$15"),     QStringLiteral("2147483648"), QStringLiteral("\u05E9 21")};
    const auto modulus = [this] { return int(1 + Below(255)); };

    // Cases 8 and 9 share the default, so about two runs in ten paste from the table and three in
    // ten type a plain modulus.
    switch (Below(10)) {
    case 0:
    case 1:
    case 2: // a modulus as people type it
        return {QString::number(modulus()), TEntry::Typed};
    case 3: // with a sign or leading zeros
        return {(Below(2) ? QStringLiteral("+") : QStringLiteral("00")) + QString::number(modulus()),
                TEntry::Typed};
    case 4: // other forms of a modulus, pasted
        return {Below(2) ? QStringLiteral("$") + QString::number(modulus(), 16).toUpper()
                         : QStringLiteral("  ") + QString::number(modulus()),
                TEntry::Pasted};
    case 5: // zero or negative
        // Below(100000) can give 0, so "-0" occurs as well as "0".
        return {Below(3) == 0 ? QStringLiteral("0") : QStringLiteral("-") + QString::number(Below(100000)),
                TEntry::Typed};
    case 6: // too large, up to the largest integer
        // Below stays under its bound, so the values run from 256 to 2147483646.
        return {QString::number(256 + Below(2147483647u - 256u)), TEntry::Typed};
    case 7: { // typed, but no integer: empty, a sign alone, too many digits
        static const std::array<QString, 4> texts = {QString(), QStringLiteral("-"),
                                                     QStringLiteral("+"),
                                                     QStringLiteral("99999999999")};
        return {texts[Below(unsigned(texts.size()))], TEntry::Typed};
    }
    default:
        return {pastedInvalid[Below(unsigned(pastedInvalid.size()))], TEntry::Pasted};
    }
}

void TMainWindowSoak::Enter(const TInput &input)
{
    ClearField(ModulusField());
    if (input.Entry == TEntry::Pasted) {
        PasteIntoField(ModulusField(), input.Text);
        FLastValidValue = LastValidValueAfter(input.Text, FLastValidValue);
        return;
    }
    // Each typed character is a change of the text: every valid prefix moves
    // the last valid value.
    for (qsizetype length = 1; length <= input.Text.size(); ++length) {
        // toLatin1() gives 0 for a character outside Latin-1, so texts with such characters have
        // to be pasted.
        QTest::keyClick(ModulusField(), input.Text[length - 1].toLatin1());
        // For "99999999999" the first nine digits still fit, so the value ends at 999999999; the
        // press then brings the error box and the too-large notice.
        FLastValidValue = LastValidValueAfter(input.Text.left(length), FLastValidValue);
    }
}

void TMainWindowSoak::Fail(const QString &what, const QString &text)
{
    // Counts mismatches, not runs: one run can add up to three, for boxes, lists and beeps.
    ++FFigures.Failures;
    if (FFigures.FirstFailures.size() < 10)
        FFigures.FirstFailures.append(
            QStringLiteral("run %1, text \"%2\": %3").arg(FFigures.Runs).arg(text.left(40), what));
}

void TMainWindowSoak::RunOnce()
{
    ++FFigures.Runs;
    const TInput input = NextInput();
    Enter(input);
    if (ModulusField()->Text() != input.Text) {
        // Without the intended text the prediction would be pointless, so Return is not pressed
        // and the expected lists stay as they were.
        Fail(QStringLiteral("the field shows \"%1\"").arg(ModulusField()->Text()), input.Text);
        return;
    }

    // What the run must show, by the model.
    const TPressOutcome expected = PressWith(input.Text, FLastValidValue, Application()->Title());
    const std::int32_t modulus = expected.Modulus;
    // Counted on top of the accepted or refused run, since the command goes on with the last valid
    // value.
    if (!ReadFieldText(input.Text))
        ++FFigures.InvalidTexts;
    if (expected.FillsLists) {
        ++FFigures.AcceptedRuns;
        // Replaced only here: after a refused modulus the lists must still show the last accepted
        // run.
        FExpectedLists = ReportFor(modulus);
    } else {
        ++FFigures.RefusedModuli;
    }
    const QList<TMessage> &expectedMessages = expected.Boxes;

    // Drops boxes that came up while the text was entered, so that only those of the press are
    // compared. Beeps are kept and count from entry too.
    FAlerts.Messages.clear();
    QTest::keyClick(ModulusField(), Qt::Key_Return);

    if (!SameMessages(FAlerts.Messages, expectedMessages)) {
        QStringList shown;
        for (const auto &message : FAlerts.Messages)
            shown.append(Describe(message));
        Fail(QStringLiteral("boxes shown: {%1}, modulus by the model %2")
                 .arg(shown.join(QStringLiteral("; ")))
                 .arg(modulus),
             input.Text);
    }
    if (ListsShown() != FExpectedLists)
        Fail(QStringLiteral("the lists differ from those for %1").arg(modulus), input.Text);
    if (FAlerts.Beeps != 0)
        Fail(QStringLiteral("%1 beeps").arg(FAlerts.Beeps), input.Text);
}

} // namespace kit
