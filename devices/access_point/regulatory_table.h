#pragma once
// The access point's regulatory table: the domains and transmit power levels each radio offers,
// and for each radio and domain the channels it may use, as numbers and as centre frequencies
// in MHz. The two lists of an entry name the same channels position by position.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

struct ChannelPlanEntry {
    QString radio;  // radio digit
    QString domain; // "America", "EMEA", ...
    QVector<int> numbers;
    QVector<int> frequencies; // MHz
};

// Every entry, radio 0's domains first, each radio in the order of its domain list.
const QVector<ChannelPlanEntry>& ChannelPlan();

// The items of the domain and power combos for a radio digit; empty for any other text.
QStringList RadioDomains(const QString& radio);
QStringList RadioPowerLevels(const QString& radio);

// "number", "frequency", "least-congested".
QStringList ChannelModeItems();

// The channel combo's items for a radio digit, a mode ("number" or "frequency") and a domain
// the radio offers, as decimal texts in ascending order; nothing for any other combination.
std::optional<QStringList> ChannelItems(const QString& radio, const QString& mode,
                                        const QString& domain);

// Whether the domain is one the other radio offers and this one does not (EMEA on radio 1,
// Taiwan on radio 0): such a domain falls back to America.
bool DomainOfOtherRadioOnly(const QString& radio, const QString& domain);
