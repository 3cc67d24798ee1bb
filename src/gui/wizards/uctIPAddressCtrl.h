#pragma once

#include <QFrame>

#include <array>

class QLabel;
class QLineEdit;

namespace pellor {

// An IP address entry: four octet fields separated by dots, in one framed box of fixed size.
// Typing "." in a field that holds a number, or Tab, moves to the next field (Shift+Tab to the
// previous one), a field that reaches three digits moves on by itself, Backspace in an empty field goes back,
// and a value above the field's maximum (255 unless SetFieldRange says otherwise) is refused
// as it is typed. A new control shows the loopback address 127.0.0.1. Entering the control
// puts the caret into the first field.
class uctIPAddressCtrl : public QFrame {
    Q_OBJECT

public:
    static constexpr int FieldCount = 4;

    explicit uctIPAddressCtrl(QWidget* parent = nullptr);

    // Shows the address; values outside 0 to 255 are not shown (the field stays empty).
    void SetIPAddress(int first, int second, int third, int fourth);
    // Reads the address, first octet first; an empty field reads as 0.
    void GetIPAddress(int& first, int& second, int& third, int& fourth) const;
    // Empties all fields.
    void Clear();
    // True when every field is empty.
    bool IsBlank() const;
    // Puts the caret into field 0 to 3.
    void SetFieldFocus(int field);
    // Limits one field to minimum..maximum (within 0 to 255); an index above 3 is ignored.
    // A value above the maximum cannot be typed; one below the minimum is raised to it when
    // the field loses the focus.
    void SetFieldRange(int field, int maximum, int minimum);

    bool FontBold() const { return font().bold(); }
    void setFontBold(bool bold);
    bool FontItalic() const { return font().italic(); }
    void setFontItalic(bool italic);
    QString FontName() const { return font().family(); }
    void setFontName(const QString& name);
    qreal FontSize() const { return font().pointSizeF(); }
    void setFontSize(qreal points);

    // The octet fields, for tests and accessibility.
    QLineEdit* field(int index) const { return m_fields.at(index); }

signals:
    void addressChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int indexOf(QObject* field) const;
    void moveTo(int field);
    void applyMinimum(int field);
    void fixSize();

    std::array<QLineEdit*, FieldCount> m_fields{};
    std::array<QLabel*, FieldCount - 1> m_dots{};
    std::array<int, FieldCount> m_min{0, 0, 0, 0};
    std::array<int, FieldCount> m_max{255, 255, 255, 255};
};

} // namespace pellor
