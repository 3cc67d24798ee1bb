#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace pellor {

// One record read from a CSV file: its fields kept end to end in one text (one allocation
// per record, however many fields it has) and the line the record starts on.
class CsvRecord {
public:
    void clear() {
        m_text.clear();
        m_ends.clear();
        m_line = 0;
    }
    void appendToField(QChar c) { m_text.append(c); }
    void appendToField(QStringView s) { m_text.append(s); }
    // Drops trailing spaces of the field being read (at least down to its start).
    void trimFieldEnd() {
        const qsizetype start = m_ends.empty() ? 0 : m_ends.back();
        qsizetype end = m_text.size();
        while (end > start && m_text[end - 1] == u' ')
            --end;
        m_text.truncate(end);
    }
    void endField() { m_ends.push_back(m_text.size()); }

    qsizetype size() const { return qsizetype(m_ends.size()); }
    QStringView field(qsizetype i) const {
        const qsizetype start = i == 0 ? 0 : m_ends[size_t(i - 1)];
        return QStringView(m_text).mid(start, m_ends[size_t(i)] - start);
    }
    // The length of the field being read (after the last endField()).
    qsizetype openFieldLength() const {
        return m_text.size() - (m_ends.empty() ? 0 : m_ends.back());
    }
    QStringList fields() const {
        QStringList list;
        for (qsizetype i = 0; i < size(); ++i)
            list << field(i).toString();
        return list;
    }
    // True for a record that is one empty field: the record of an empty line.
    bool isBlank() const { return m_ends.size() == 1 && m_text.isEmpty(); }

    qint64 line() const { return m_line; }
    void setLine(qint64 line) { m_line = line; }

private:
    QString m_text;
    std::vector<qsizetype> m_ends;
    qint64 m_line = 0;
};

} // namespace pellor
