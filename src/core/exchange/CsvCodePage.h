#pragma once

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace pellor::CsvCodePage {

// The code page of CSV files: "System" is the locale's code page (the ANSI code page of
// the user), any other name one that QStringConverter knows ("windows-1252", "Shift_JIS").
QStringDecoder decoder(const QByteArray& name);
QStringEncoder encoder(const QByteArray& name);
// True when every byte below 0x40 is a character of its own in the code page, never part of
// a longer one (UTF-8, the Windows code pages, Shift_JIS, GBK, Big5; not UTF-16, not the
// ISO-2022 ones): text can be cut after such a byte and decoded piece by piece afresh.
bool lowBytesStandAlone(const QByteArray& name);
// The name as the user knows it ("UTF-8" for the locale's UTF-8, say).
QString displayName(const QByteArray& name);

} // namespace pellor::CsvCodePage
