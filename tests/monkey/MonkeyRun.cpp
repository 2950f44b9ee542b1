/*
 * Drives generated actions through the driver until the count is used up or a finding comes back,
 * then cuts the finding's action list down by replaying candidates on the same driver. Describe
 * turns the resulting TSeedResult into text.
 */
#include "MonkeyRun.h"

#include "MonkeyGenerator.h"
#include "MonkeyShrink.h"

namespace monkey {

namespace {

// What kind of difference a finding is: its first one, up to the colon.
QString KindOf(const TFinding &finding)
{
    // Without a colon indexOf gives -1, and left(-1) keeps the whole text; an empty list gives an
    // empty kind.
    const QString first = finding.Differences.value(0);
    return first.left(first.indexOf(u':'));
}

} // namespace

TSeedResult RunSeed(TMonkeyDriver &driver, std::uint32_t seed, int count)
{
    TMonkeyGenerator generator(seed);
    int given = 0;
    TSeedResult result;
    result.Finding = driver.Run([&](const TMonkeyModel &model) -> std::optional<TMonkeyAction> {
        if (given >= count)
            return std::nullopt;
        ++given;
        return generator.Next(model);
    });
    // Read before shrinking, whose replays go through the same driver.
    result.Figures = driver.Figures();
    if (!result.Finding)
        return result;
    const QString kind = KindOf(*result.Finding);
    // A candidate that fails in another way counts as passing, so the shrunk list keeps the kind
    // of difference first found.
    result.Shrunk = Shrink(result.Finding->Actions, [&](const std::vector<TMonkeyAction> &candidate) {
        const auto again = driver.Replay(candidate);
        return again && KindOf(*again) == kind;
    });
    return result;
}

QString Describe(std::uint32_t seed, const TSeedResult &result)
{
    if (!result.Finding)
        return QString();
    QString text = QStringLiteral("Finding with seed %1 after %2 actions:\n")
                       .arg(seed)
                       .arg(result.Finding->Actions.size());
    for (const QString &difference : result.Finding->Differences)
        text += QStringLiteral("  %1\n").arg(difference);
    text += QStringLiteral("Shrunk to %1 actions:\n").arg(result.Shrunk.size());
    text += AsDataRow(QStringLiteral("seed %1").arg(seed), result.Shrunk) + u'\n';
    return text;
}

} // namespace monkey
