/*
 * Forms the subnetting report in two ways: as a list of strings, and as finished bytes written
 * through a moving pointer. Both go through heading, rows and closing lines in the same order. The
 * field widths, gaps and the dash for small subnets stand in both, so a change to one must be made
 * in the other.
 */
#include "calculators/subnet_report.h"

#include <QByteArray>
#include <charconv>

namespace {

// The report's fixed lines, before and after the rows.
const char* const kHeading[] = {
    "Sub #  Network IP           Host Range                  Broadcast IP",
    "--------------------------------------------------------------------", " "};
const char* const kClosing[] = {" ", " ", "/**", " *\t\tsubnetting provided by Veyo NOSKA QTV v.5",
                                " */"};

QString Filled(const QString& text, int width) {
    return text.size() < width ? text.leftJustified(width, QLatin1Char(' ')) : text;
}

// Writes into a buffer made large enough beforehand, one pointer moving on.
class Writer {
public:
    explicit Writer(char* at) : at_(at) {}
    char* At() const { return at_; }
    void Text(const char* text) {
        while (*text)
            *at_++ = *text++;
    }
    void Char(char c) { *at_++ = c; }
    // Twenty characters hold any 64-bit value with its sign. to_chars writes no closing zero and
    // returns the place after the last digit, where the next write goes on.
    void Number(long long value) { at_ = std::to_chars(at_, at_ + 20, value).ptr; }
    void Dotted(quint32 address) {
        // Highest octet first, with a dot after all but the last: 0xC0A80140 gives 192.168.1.64.
        for (int shift = 24; shift >= 0; shift -= 8) {
            Number((address >> shift) & 0xFF);
            if (shift > 0)
                Char('.');
        }
    }
    // Fills what was written since start with blanks up to width.
    void FillFrom(const char* start, int width) {
        while (at_ - start < width)
            *at_++ = ' ';
    }
    void Line(const char* line) {
        Text(line);
        Text("\r\n");
    }

private:
    char* at_;
};

} // namespace

QString SubnetReportLine(const SubnetRow& row) {
    const QLatin1String gap("     ");
    return row.NumberText() + QLatin1Char('.') + gap + Filled(row.NetworkText(), 12) + gap +
           Filled(row.HostRangeText(), 26) + gap + row.BroadcastText();
}

QStringList SubnetReportLines(const std::vector<SubnetRow>& rows) {
    QStringList lines;
    // The eight are the three heading lines and the five closing ones.
    lines.reserve(int(rows.size()) + 8);
    for (const char* line : kHeading)
        lines << QLatin1String(line);
    for (const SubnetRow& row : rows)
        lines << SubnetReportLine(row);
    for (const char* line : kClosing)
        lines << QLatin1String(line);
    return lines;
}

QByteArray SubnetReportBytes(const std::vector<SubnetRow>& rows) {
    // A row's line is at most 92 bytes with its CR LF (an eleven-digit number, the longest
    // addresses); the fixed lines take less than 200.
    QByteArray bytes(qsizetype(rows.size()) * 96 + 256, Qt::Uninitialized);
    // Writer checks no bounds, so a longer row or fixed line needs the buffer size above raised
    // with it.
    Writer out(bytes.data());
    for (const char* line : kHeading)
        out.Line(line);
    for (const SubnetRow& row : rows) {
        out.Number(row.Number);
        out.Text(".     ");
        // Marks where the field begins, so that FillFrom can count what Dotted wrote.
        const char* start = out.At();
        out.Dotted(row.Network);
        out.FillFrom(start, 12);
        out.Text("     ");
        start = out.At();
        // The same limit as in SubnetRow::HostRangeText: sizes 1 and 2 (/32 and /31) leave no host
        // between network and broadcast.
        if (row.Size < 3) {
            out.Char('-');
        } else {
            out.Dotted(row.Network + 1);
            out.Text(" - ");
            out.Dotted(row.Network + row.Size - 2);
        }
        out.FillFrom(start, 26);
        out.Text("     ");
        out.Dotted(row.Network + row.Size - 1);
        out.Text("\r\n");
    }
    for (const char* line : kClosing)
        out.Line(line);
    // Cuts off the unused end of the buffer, which was never initialized.
    bytes.truncate(out.At() - bytes.constData());
    return bytes;
}
