#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace pellor {

// A text with one number field that counts through a series of items:
//   "D{100}"       D100, D101, D102, ...   (start, step 1)
//   "D{100+2}"     D100, D102, D104, ...   (start and step; "-2" counts down)
//   "Line {1:03}"  Line 001, Line 002, ... (at least three digits, zeros in front)
// The field is "{" start [("+" | "-") step] [":" width] "}": start a whole number with an
// optional "-", step and width digits only. A negative number keeps its minus sign in front
// of its padded digits ("{-5:03}" gives -005). "{{" and "}}" stand for the braces themselves.
// Every number of a series stays within the 32-bit range (-2147483648 to 2147483647).
class SeriesPattern {
public:
    enum class Error {
        None,
        NoField,      // no number field
        SecondField,  // more than one
        Unclosed,     // "{" without its "}"
        StrayBrace,   // a "}" outside a field
        BadField,     // the field is not start[+step][:width]
        NumberTooLarge, // start or step beyond the 32-bit range
        WidthTooLarge   // more than kMaxWidth digits
    };
    static constexpr int kMaxWidth = 32;
    static constexpr qint64 kMinNumber = -2147483648LL;
    static constexpr qint64 kMaxNumber = 2147483647LL;

    static std::optional<SeriesPattern> parse(QStringView text, Error* error = nullptr);

    qint64 start() const { return m_start; }
    qint64 step() const { return m_step; }
    int width() const { return m_width; }

    // The number of the index-th value (0 for the first); std::nullopt when it leaves the
    // 32-bit range.
    std::optional<qint64> number(qsizetype index) const;
    // The index-th value; std::nullopt when its number leaves the range.
    std::optional<QString> value(qsizetype index) const;
    // The first index below count whose number leaves the range; -1 when none does.
    qsizetype firstOutOfRange(qsizetype count) const;

private:
    SeriesPattern() = default;
    QString m_before;
    QString m_after;
    qint64 m_start = 0;
    qint64 m_step = 1;
    int m_width = 0;
};

} // namespace pellor
