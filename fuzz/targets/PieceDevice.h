#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>

namespace pellor::fuzz {

// A device that hands its bytes over in pieces of one size (the last one shorter), as a pipe
// or a slow disk may: readers must give the same result as from the whole bytes.
class PieceDevice : public QIODevice {
public:
    PieceDevice(const QByteArray& bytes, qint64 piece) : m_bytes(bytes), m_piece(piece) {
        open(ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min({maxSize, m_piece, qint64(m_bytes.size()) - m_pos});
        std::copy(m_bytes.constData() + m_pos, m_bytes.constData() + m_pos + n, data);
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_pos = 0;
};

} // namespace pellor::fuzz
