#pragma once

#include <QString>
#include <QStringList>

namespace pellor {

// An item's link text: references to other items ("RC1\Temp", "RC2\[G1]Flow") separated by
// commas. References are compared as whole entries without regard to case, as the tree
// compares names, so "RC1\Temp" is not mistaken for part of "RC1\Temp2".
namespace LinkReferences {

// The entries of a link text, trimmed, empty ones left out.
QStringList entries(const QString& linkText);
bool contains(const QString& linkText, const QString& reference);
bool sameReference(const QString& a, const QString& b);
// The link text with the reference appended after a "," (none when the text is blank or ends
// with one); the text unchanged when it holds the reference already.
QString append(const QString& linkText, const QString& reference);

// A text dropped or pasted as a reference: one line, trimmed; empty when it cannot be one
// (blank, several lines, or holding a comma, which separates references).
QString referenceFromText(const QString& text);
// The controller and item names of one entry ("RC1\[G1]Temp"); an entry without a controller
// ("Temp") names an item of ownController, the controller of the item that links.
struct Target {
    QString controller;
    QString item;
};
Target target(const QString& entry, const QString& ownController);

} // namespace LinkReferences
} // namespace pellor
