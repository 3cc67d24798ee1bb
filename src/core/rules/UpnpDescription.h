#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace pellor {

// The device-description grid of the Kelvo workspace: rows 1 to 11, the name of each row and
// the workspace member its value belongs to.
namespace UpnpDescription {

struct Row {
    int nameId;         // text id of the row's name
    const char* member; // the clsPellorWorkspace member
};
inline constexpr std::array<Row, 11> kRows = {{
    {183, "m_strDeviceType"},
    {184, "m_strManufacturer"},
    {185, "m_strManufacturerURL"},
    {186, "m_strModelDescription"},
    {187, "m_strModelName"},
    {188, "m_strModelNumber"},
    {189, "m_strModelURL"},
    {190, "m_strSerialNumber"},
    {191, "m_strUDN"},
    {192, "m_strUPC"},
    {193, "m_strPresentationURL"},
}};
inline constexpr int kCornerId = 194;
inline constexpr int kValueHeaderId = 195;

// The longest value a cell takes.
inline constexpr qsizetype kMaxValueLength = 255;
inline bool fitsCell(QStringView text) {
    return text.size() <= kMaxValueLength;
}

} // namespace UpnpDescription
} // namespace pellor
