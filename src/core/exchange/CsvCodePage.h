#pragma once

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace pellor::CsvCodePage {

// The code page of CSV files: "System" is the locale's code page (the ANSI code page of
// the user), any other name one that QStringConverter knows ("windows-1252", "Shift_JIS").
QStringDecoder decoder(const QByteArray& name);
QStringEncoder encoder(const QByteArray& name);
// The name as the user knows it ("UTF-8" for the locale's UTF-8, say).
QString displayName(const QByteArray& name);

} // namespace pellor::CsvCodePage
