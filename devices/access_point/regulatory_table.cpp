/*
 * Keeps the channel plan as one constant list, built on first use, and answers the domain and
 * channel questions by scanning it. Power levels and channel modes are separate fixed lists, so a
 * further radio would need changes there and in DomainOfOtherRadioOnly as well as in the plan.
 */
#include "devices/access_point/regulatory_table.h"

namespace {

// Both ends are included when the step meets them: Range(36, 64, 4) gives the eight values 36, 40
// and so on to 64. The step must be positive or the loop would not advance.
QVector<int> Range(int from, int to, int step) {
    QVector<int> values;
    for (int v = from; v <= to; v += step)
        values.append(v);
    return values;
}

// The result points into the static plan, so it stays valid after the call; null means the radio
// does not offer the domain.
const ChannelPlanEntry* Find(const QString& radio, const QString& domain) {
    for (const ChannelPlanEntry& entry : ChannelPlan())
        if (entry.radio == radio && entry.domain == domain)
            return &entry;
    return nullptr;
}

} // namespace

const QVector<ChannelPlanEntry>& ChannelPlan() {
    static const QVector<ChannelPlanEntry> plan = [] {
        const QString r0 = QStringLiteral("0");
        const QString r1 = QStringLiteral("1");
        // Channel 14 breaks the 5 MHz spacing, as 2472 + 5 would be 2477, so its 2484 is appended
        // by hand.
        QVector<int> japan = Range(2412, 2472, 5);
        japan.append(2484);
        // The two ranges of an entry must have equal length: Israel's 3 to 9 and 2422 to 2452 both
        // give seven values.
        return QVector<ChannelPlanEntry>{
            {r0, QStringLiteral("America"), Range(1, 11, 1), Range(2412, 2462, 5)},
            {r0, QStringLiteral("EMEA"), Range(1, 13, 1), Range(2412, 2472, 5)},
            {r0, QStringLiteral("Japan"), Range(1, 14, 1), japan},
            {r0, QStringLiteral("Israel"), Range(3, 9, 1), Range(2422, 2452, 5)},
            {r0, QStringLiteral("China"), Range(1, 11, 1), Range(2412, 2462, 5)},
            {r1, QStringLiteral("America"), Range(36, 64, 4), Range(5180, 5320, 20)},
            {r1, QStringLiteral("Japan"), Range(34, 46, 4), Range(5170, 5230, 20)},
            {r1, QStringLiteral("Singapore"), Range(36, 48, 4), Range(5180, 5240, 20)},
            {r1, QStringLiteral("Taiwan"), Range(52, 64, 4), Range(5260, 5320, 20)},
        };
    }();
    return plan;
}

QStringList RadioDomains(const QString& radio) {
    QStringList domains;
    for (const ChannelPlanEntry& entry : ChannelPlan())
        if (entry.radio == radio)
            domains << entry.domain;
    return domains;
}

QStringList RadioPowerLevels(const QString& radio) {
    if (radio == QLatin1String("0"))
        return {QStringLiteral("1"),  QStringLiteral("5"),  QStringLiteral("20"),
                QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("100"),
                QStringLiteral("max")};
    if (radio == QLatin1String("1"))
        return {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                QStringLiteral("40"), QStringLiteral("max")};
    return {};
}

QStringList ChannelModeItems() {
    return {QStringLiteral("number"), QStringLiteral("frequency"),
            QStringLiteral("least-congested")};
}

std::optional<QStringList> ChannelItems(const QString& radio, const QString& mode,
                                        const QString& domain) {
    const ChannelPlanEntry* entry = Find(radio, domain);
    if (!entry)
        return std::nullopt;
    // "least-congested" ends in the last branch, as it has no channels to list.
    const QVector<int>* values = nullptr;
    if (mode == QLatin1String("number"))
        values = &entry->numbers;
    else if (mode == QLatin1String("frequency"))
        values = &entry->frequencies;
    else
        return std::nullopt;
    QStringList items;
    for (int v : *values)
        items << QString::number(v);
    return items;
}

bool DomainOfOtherRadioOnly(const QString& radio, const QString& domain) {
    QString other;
    if (radio == QLatin1String("0"))
        other = QStringLiteral("1");
    else if (radio == QLatin1String("1"))
        other = QStringLiteral("0");
    else
        return false;
    // EMEA on radio 1 gives true; Japan gives false on either radio because both offer it, and an
    // unknown domain gives false because neither does.
    return !Find(radio, domain) && Find(other, domain);
}
