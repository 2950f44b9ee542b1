#include "desktop/XpmPictures.h"

#include <QFile>
#include <QImage>

#include <vector>

namespace {

// The quoted strings of an XPM text in order: the values line, the colours and
// the rows of pixels. A backslash takes the character after it literally.
QList<QByteArray> QuotedStrings(const QByteArray &text)
{
    QList<QByteArray> strings;
    QByteArray current;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (!inString) {
            inString = c == '"';
        } else if (c == '\\' && i + 1 < text.size()) {
            current += text.at(++i);
        } else if (c == '"') {
            strings.append(current);
            current.clear();
            inString = false;
        } else {
            current += c;
        }
    }
    return strings;
}

// Whether the strings hold as many colours and rows as the values line says;
// Qt's reader of XPM strings trusts that count.
bool IsComplete(const QList<QByteArray> &strings)
{
    if (strings.isEmpty())
        return false;
    const QList<QByteArray> values = strings.first().simplified().split(' ');
    if (values.size() < 4)
        return false;
    bool heightRead = false, coloursRead = false;
    const int height = values.at(1).toInt(&heightRead);
    const int colours = values.at(2).toInt(&coloursRead);
    return heightRead && coloursRead && height > 0 && colours > 0 && strings.size() >= 1 + colours + height;
}

} // namespace

QPixmap XpmPicture(const char *resource)
{
    QFile file(QString::fromUtf8(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> strings = QuotedStrings(file.readAll());
    if (!IsComplete(strings))
        return {};
    std::vector<const char *> lines;
    lines.reserve(static_cast<std::size_t>(strings.size()));
    for (const QByteArray &line : strings)
        lines.push_back(line.constData());
    return QPixmap::fromImage(QImage(lines.data()));
}
