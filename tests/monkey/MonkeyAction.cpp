/*
 * Turns actions into one-line texts and reads such lines back, with the same small grammar in both
 * directions: a verb, its arguments, and for typed input a last word of modifier letters behind a
 * plus sign. ToString puts free text through Quoted; ParseAction splits the line with Words, which
 * keeps a quoted text whole, and decodes it with TextOf. An action inside a "during" line goes
 * through the same two functions by recursion. A changed verb, argument order or escape has to
 * change on both sides, or printed lines stop replaying.
 */
#include "MonkeyAction.h"

#include <QRegularExpression>

#include <utility>

namespace monkey {

namespace {

// Plain ASCII stays as it is; quotes, backslashes and every other character
// are written as escapes, so that a printed line survives any terminal.
QString QuotedPiece(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            quoted += c;
        else
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    return quoted + u'"';
}

// A text as quoted pieces, a piece repeated at least eight times written once
// with its count: a paste of 60,000 characters stays one readable line.
QString Quoted(const QString &text)
{
    constexpr qsizetype MinimumRepeats = 8;
    QStringList pieces;
    QString literal;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype bestUnit = 0;
        qsizetype bestCount = 0;
        // Tries repeated pieces of one to four units at this place. For "ab" eight times over,
        // unit 2 counts 8 and covers 16 characters, while unit 4 counts 4 and falls short of the
        // minimum.
        for (qsizetype unit = 1; unit <= 4 && at + unit <= text.size(); ++unit) {
            const QStringView piece = QStringView(text).mid(at, unit);
            qsizetype count = 1;
            // The bound keeps the compared piece wholly inside the text; past it, mid would return
            // a shortened one.
            while (at + (count + 1) * unit <= text.size() && QStringView(text).mid(at + count * unit, unit) == piece)
                ++count;
            // The greatest covered length wins, and a tie keeps the shorter unit: 32 times "a"
            // stays "a"*32 and does not become "aa"*16.
            if (count >= MinimumRepeats && count * unit > bestCount * bestUnit) {
                bestUnit = unit;
                bestCount = count;
            }
        }
        // No repeat starts here, so one character joins the pending literal and the search resumes
        // at the next.
        if (bestCount == 0) {
            literal += text[at++];
            continue;
        }
        // The pending literal comes before the repeat in the text, so it has to be written first;
        // exchange also empties it for what follows.
        if (!literal.isEmpty())
            pieces.append(QuotedPiece(std::exchange(literal, QString())));
        pieces.append(QStringLiteral("%1*%2").arg(QuotedPiece(text.mid(at, bestUnit)), QString::number(bestCount)));
        at += bestUnit * bestCount;
    }
    // An empty text still yields one piece, "", because the parser needs a word in its place.
    if (!literal.isEmpty() || pieces.isEmpty())
        pieces.append(QuotedPiece(literal));
    return pieces.join(u'+');
}

// Reads one quoted piece at `at` and moves `at` behind it.
std::optional<QString> UnquotedPiece(const QString &line, qsizetype &at)
{
    // On failure `at` stays where reading stopped; the callers then give up the whole text and do
    // not use it.
    if (at >= line.size() || line[at] != u'"')
        return std::nullopt;
    QString text;
    for (++at; at < line.size(); ++at) {
        const QChar c = line[at];
        if (c == u'"') {
            ++at;
            return text;
        }
        if (c != u'\\') {
            text += c;
            continue;
        }
        if (++at >= line.size())
            return std::nullopt;
        if (line[at] == u'u') {
            bool ok = false;
            // `at` is on the "u" here. Adding 4 below puts it on the last hex digit, and the
            // loop's own step moves past that.
            const ushort code = line.mid(at + 1, 4).toUShort(&ok, 16);
            if (!ok)
                return std::nullopt;
            text += QChar(code);
            at += 4;
        } else {
            text += line[at];
        }
    }
    // The line ended before the closing quote.
    return std::nullopt;
}

// Reads a quoted text of pieces, each with an optional count, at `at` and
// moves `at` behind it.
std::optional<QString> Unquoted(const QString &line, qsizetype &at)
{
    QString text;
    while (true) {
        auto piece = UnquotedPiece(line, at);
        if (!piece)
            return std::nullopt;
        qsizetype count = 1;
        if (at < line.size() && line[at] == u'*') {
            qsizetype end = ++at;
            while (end < line.size() && line[end].isDigit())
                ++end;
            // Without digits after the star the conversion gets an empty string and fails, so "a"*
            // is refused just as a count of 0 is.
            bool ok = false;
            count = line.mid(at, end - at).toLongLong(&ok);
            if (!ok || count < 1 || count > 1000000)
                return std::nullopt;
            at = end;
        }
        text += piece->repeated(count);
        // A plus sign continues the text when a quote follows directly, as in "a"*8+"x". Otherwise
        // it is left unread for the caller.
        if (at + 1 >= line.size() || line[at] != u'+' || line[at + 1] != u'"')
            return text;
        ++at;
    }
}

QString WithModifiers(const QString &printed, const QString &modifiers)
{
    return modifiers.isEmpty() ? printed : printed + QStringLiteral(" +") + modifiers;
}

// These words must match the ones ParseAction compares in its "atext" branch.
const char *EditName(TTextEdit edit)
{
    switch (edit) {
    case TTextEdit::SetText: return "set";
    case TTextEdit::Insert: return "insert";
    case TTextEdit::Replace: return "replace";
    case TTextEdit::Delete: return "delete";
    }
    return "set";
}

// The words of a line, a quoted text counting as one word (kept quoted).
std::optional<QStringList> Words(const QString &line)
{
    QStringList words;
    qsizetype at = 0;
    while (at < line.size()) {
        if (line[at] == u' ') {
            ++at;
            continue;
        }
        if (line[at] == u'"') {
            const qsizetype start = at;
            // The decoded text is dropped: the call serves to find the end of the quoted text,
            // whose blanks must not split it. TextOf decodes the word later.
            if (!Unquoted(line, at))
                return std::nullopt;
            words.append(line.mid(start, at - start));
            continue;
        }
        // Without a further blank indexOf gives -1, and the word runs to the end of the line.
        const qsizetype end = line.indexOf(u' ', at);
        words.append(line.mid(at, end < 0 ? -1 : end - at));
        at = end < 0 ? line.size() : end;
    }
    return words;
}

std::optional<QString> TextOf(const QString &word)
{
    qsizetype at = 0;
    auto text = Unquoted(word, at);
    // The whole word must be one quoted text; a bare word such as abc fails for want of an opening
    // quote.
    if (!text || at != word.size())
        return std::nullopt;
    return text;
}

} // namespace

QString ToString(const TMonkeyAction &action)
{
    switch (action.Kind) {
    case TActionKind::Type:
        return WithModifiers(QStringLiteral("type ") + Quoted(action.Text), action.Modifiers);
    case TActionKind::Key:
        return WithModifiers(QStringLiteral("key ") + action.Key, action.Modifiers);
    case TActionKind::Paste:
        // Both values go into a single arg call, so a "%2" inside the pasted text is not taken for
        // a place marker.
        return QStringLiteral("paste %1 %2").arg(Quoted(action.Text),
                                                 action.Number == 1 ? QStringLiteral("shiftinsert")
                                                                    : QStringLiteral("ctrlv"));
    case TActionKind::Click:
        return QStringLiteral("click ") + action.Target;
    case TActionKind::ClickAt:
        return QStringLiteral("clickat %1 %2").arg(action.X).arg(action.Y);
    case TActionKind::Wheel:
        return QStringLiteral("wheel %1 %2").arg(action.Target).arg(action.Number);
    case TActionKind::Close:
        return action.Number == 1 ? QStringLiteral("close system") : QStringLiteral("close box");
    case TActionKind::MinimiseRestore:
        return QStringLiteral("minimise");
    case TActionKind::Resize:
        return QStringLiteral("resize %1 %2").arg(action.X).arg(action.Y);
    case TActionKind::AccessiblePress:
        return QStringLiteral("apress ") + action.Target;
    case TActionKind::AccessibleText:
        // The five arguments are printed for each kind of edit, even where the edit has no use for
        // the offsets or the text, because the parser expects exactly five. The text is filled in
        // last, so that percent signs in it are not replaced.
        return QStringLiteral("atext %1 %2 %3 %4 %5")
            .arg(action.Target, QString::fromLatin1(EditName(action.Edit)))
            .arg(action.X)
            .arg(action.Y)
            .arg(Quoted(action.Text));
    case TActionKind::Commit:
        return QStringLiteral("commit %1 %2 %3").arg(Quoted(action.Text), QString::number(action.X), QString::number(action.Y));
    // Without an inner action nothing follows the colon, and ParseAction refuses such a line.
    case TActionKind::DuringRun:
        return QStringLiteral("during %1: %2")
            .arg(action.Number == 1 ? QStringLiteral("enter") : QStringLiteral("click"),
                 action.Inner ? ToString(*action.Inner) : QString());
    }
    return QString();
}

std::optional<TMonkeyAction> ParseAction(const QString &line)
{
    TMonkeyAction action;
    // Handled before the split into words, since the rest of the line is an action with its own
    // quotes and modifiers.
    if (line.startsWith(QStringLiteral("during "))) {
        // The first colon counts, so later ones stay with the inner action: in during click: type
        // "a: b" it is at 12, the press is the 5 characters from 7 on, and the inner line starts
        // at 14.
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (colon < 0)
            return std::nullopt;
        const QString press = line.mid(7, colon - 7);
        if (press != QStringLiteral("click") && press != QStringLiteral("enter"))
            return std::nullopt;
        auto inner = ParseAction(line.mid(colon + 2));
        // A "during" inside a "during" is refused, so a parsed inner action has no inner one
        // itself.
        if (!inner || inner->Kind == TActionKind::DuringRun)
            return std::nullopt;
        action.Kind = TActionKind::DuringRun;
        action.Number = press == QStringLiteral("enter") ? 1 : 0;
        action.Inner = std::make_shared<const TMonkeyAction>(*inner);
        return action;
    }

    auto words = Words(line);
    if (!words || words->isEmpty())
        return std::nullopt;
    const QString verb = words->takeFirst();
    // A quoted text that begins with a plus sign is not mistaken for modifiers, as its word begins
    // with the quote. The word is removed before the arguments are counted.
    if (!words->isEmpty() && words->last().startsWith(u'+')) {
        action.Modifiers = words->takeLast().mid(1);
        static const QRegularExpression modifierLetters(QStringLiteral("^[scag]+$"));
        if (!modifierLetters.match(action.Modifiers).hasMatch())
            return std::nullopt;
    }
    // Gives false and stores 0 when the word is missing or is no int.
    const auto number = [&](int index, int &into) {
        bool ok = false;
        into = index < words->size() ? words->at(index).toInt(&ok) : 0;
        return ok;
    };
    // The branches below ask for an exact count, so a known verb with too few or too many
    // arguments ends in the last branch and reads as nothing.
    const qsizetype count = words->size();

    if (verb == QStringLiteral("type") && count == 1) {
        // Typing needs at least one character; "paste", "commit" and "atext" accept an empty text.
        auto text = TextOf(words->at(0));
        if (!text || text->isEmpty())
            return std::nullopt;
        action.Kind = TActionKind::Type;
        action.Text = *text;
    } else if (verb == QStringLiteral("key") && count == 1) {
        action.Kind = TActionKind::Key;
        action.Key = words->at(0);
    } else if (verb == QStringLiteral("paste") && count == 2) {
        auto text = TextOf(words->at(0));
        if (!text)
            return std::nullopt;
        action.Kind = TActionKind::Paste;
        action.Text = *text;
        // For "ctrlv" `Number` keeps its default of 0; a third word is refused.
        if (words->at(1) == QStringLiteral("shiftinsert"))
            action.Number = 1;
        else if (words->at(1) != QStringLiteral("ctrlv"))
            return std::nullopt;
    } else if ((verb == QStringLiteral("click") || verb == QStringLiteral("apress")) && count == 1) {
        action.Kind = verb == QStringLiteral("click") ? TActionKind::Click : TActionKind::AccessiblePress;
        action.Target = words->at(0);
    } else if (verb == QStringLiteral("clickat") && count == 2) {
        action.Kind = TActionKind::ClickAt;
        if (!number(0, action.X) || !number(1, action.Y))
            return std::nullopt;
    } else if (verb == QStringLiteral("wheel") && count == 2) {
        action.Kind = TActionKind::Wheel;
        action.Target = words->at(0);
        if (!number(1, action.Number))
            return std::nullopt;
    } else if (verb == QStringLiteral("close") && count == 1) {
        action.Kind = TActionKind::Close;
        if (words->at(0) == QStringLiteral("system"))
            action.Number = 1;
        else if (words->at(0) != QStringLiteral("box"))
            return std::nullopt;
    } else if (verb == QStringLiteral("commit") && count == 3) {
        auto text = TextOf(words->at(0));
        action.Kind = TActionKind::Commit;
        if (!text || !number(1, action.X) || !number(2, action.Y))
            return std::nullopt;
        action.Text = *text;
    } else if (verb == QStringLiteral("minimise") && count == 0) {
        action.Kind = TActionKind::MinimiseRestore;
    } else if (verb == QStringLiteral("resize") && count == 2) {
        action.Kind = TActionKind::Resize;
        if (!number(0, action.X) || !number(1, action.Y))
            return std::nullopt;
    } else if (verb == QStringLiteral("atext") && count == 5) {
        action.Kind = TActionKind::AccessibleText;
        action.Target = words->at(0);
        const QString edit = words->at(1);
        if (edit == QStringLiteral("set"))
            action.Edit = TTextEdit::SetText;
        else if (edit == QStringLiteral("insert"))
            action.Edit = TTextEdit::Insert;
        else if (edit == QStringLiteral("replace"))
            action.Edit = TTextEdit::Replace;
        else if (edit == QStringLiteral("delete"))
            action.Edit = TTextEdit::Delete;
        else
            return std::nullopt;
        auto text = TextOf(words->at(4));
        if (!number(2, action.X) || !number(3, action.Y) || !text)
            return std::nullopt;
        action.Text = *text;
    } else {
        return std::nullopt;
    }
    return action;
}

QStringList ToStrings(const std::vector<TMonkeyAction> &actions)
{
    QStringList lines;
    for (const TMonkeyAction &action : actions)
        lines.append(ToString(action));
    return lines;
}

// One unreadable line discards the whole sequence, since a replay with a step left out would be a
// different sequence.
std::optional<std::vector<TMonkeyAction>> ParseActions(const QStringList &lines)
{
    std::vector<TMonkeyAction> actions;
    for (const QString &line : lines) {
        auto action = ParseAction(line);
        if (!action)
            return std::nullopt;
        actions.push_back(*action);
    }
    return actions;
}

QString AsDataRow(const QString &name, const std::vector<TMonkeyAction> &actions)
{
    const auto literal = [](const QString &text) {
        QString escaped = text;
        escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        return QStringLiteral("QStringLiteral(\"%1\")").arg(escaped);
    };
    // The name goes in as it is, so it must be valid inside a C++ string literal.
    QString row = QStringLiteral("    QTest::newRow(\"%1\") << QStringList{\n").arg(name);
    for (const TMonkeyAction &action : actions)
        row += QStringLiteral("        %1,\n").arg(literal(ToString(action)));
    return row + QStringLiteral("    };");
}

} // namespace monkey
