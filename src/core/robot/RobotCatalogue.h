#pragma once

#include "core/platform/TextOrId.h"

#include <QString>
#include <QStringList>

#include <span>

namespace pellor {

// The two robot controller models. The model of a controller follows from its provider name.
enum class RobotModel { Palisk = 0, Tarvik = 1 };

// One kind of robot variable in the catalogue: its name (shown in the kind list), how its
// pattern is formed, and its information text (a text id, or a fixed text when fixedText is
// set).
struct VariableKind {
    const char16_t* name;
    int infoId;
    const char16_t* fixedText = nullptr;
    bool oneDigit = false; // pattern "<name>[0-9]" instead of "<name>[0-9]*"
};

// What the editor knows of the variables of the robot controllers: five variable classes,
// per model and class the ordered list of variable kinds, and the list of name prefixes by
// which the kind of a numbered variable is recognised. All of it is constant data.
namespace RobotCatalogue {

inline constexpr int ClassCount = 5;
// The class without variables: its kind list holds only the entry of text EmptyClassEntryId.
inline constexpr int EmptyClass = 3;
inline constexpr int EmptyClassEntryId = 361;
// Display name of class n: text ClassNameBaseId + n.
inline constexpr int ClassNameBaseId = 356;

inline constexpr const char16_t* PaliskProvider = u"QuarnProv.KESTRIN.Palisk";
inline constexpr const char16_t* TarvikProvider = u"QuarnProv.KESTRIN.Tarvik";

// Palisk for "QuarnProv.KESTRIN.Palisk" in any letter case, Tarvik for every other name.
RobotModel modelOfProvider(const QString& provider);
// The provider name of a model number: 0 Palisk, anything else Tarvik.
QString providerOfModel(qint32 model);
// True when the provider is one of the two robot providers (any letter case).
bool isRobotProvider(const QString& provider);

// The kinds of one class of one model in catalogue order; empty for the class without
// variables and for indexes outside 0 to 4.
std::span<const VariableKind> kinds(RobotModel model, int classIndex);
// The names of the kind list that the add-variable window shows: the kind names, or for the
// class without variables the single entry of text EmptyClassEntryId (given as the text of
// emptyEntry).
QStringList kindNames(RobotModel model, int classIndex, const QString& emptyEntry);

// "@NAME" for a kind starting with "@", else the name followed by "[0-9]*" or "[0-9]".
QString pattern(const VariableKind& kind);
// Tests a whole name against a pattern: "[0-9]" is one decimal digit, "*" any sequence of
// characters (also none), every other character itself with the same letter case.
bool matches(const QString& name, const QString& pattern);

// The first kind of the class whose pattern the name matches; nullptr when none does.
const VariableKind* findKind(RobotModel model, int classIndex, const QString& varName);
// The information text of a variable: the id of its kind's text, the kind's fixed text, or
// an empty text when no kind matches.
TextOrId information(RobotModel model, int classIndex, const QString& varName);

// The 22 model-independent kind prefixes, in the order that decides between them.
std::span<const char16_t* const> kindPrefixes();
// The position in kindPrefixes() of the first prefix that starts the name (any letter case)
// and is followed by a decimal digit; -1 when there is none.
int prefixIndex(const QString& varName);

} // namespace RobotCatalogue

} // namespace pellor
