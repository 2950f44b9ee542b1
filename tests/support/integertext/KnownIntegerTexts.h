// Integer texts whose reading is known: the valid forms with their values and
// the invalid ones. The field's test and the test of the independent reading
// both read this one table.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

struct TKnownIntegerText {
    const char *Name;
    QString Text;
    std::optional<std::int32_t> Value; // nothing for an invalid text
};

const QList<TKnownIntegerText> &KnownIntegerTexts();
