#pragma once

#include "core/robot/RobotCatalogue.h"

#include <QString>
#include <QStringList>

namespace pellor {

// The decisions of the add-variable wizard, apart from its window.
namespace VariableChoice {

// Which of the number, task and program boxes the variable page shows for a class and kind,
// and whether the number box takes input.
struct Boxes {
    bool number = false;
    bool task = false;
    bool program = false;
    bool numberEnabled = false;
};
// Class 0: the number box; class 1: the task box; class 2: the number box for Tarvik only;
// class 4: the program box; class 3: none. The number box takes input only for a kind that
// does not start with "@".
Boxes boxes(RobotModel model, int classIndex, const QString& kind);

// The variable name whose information the page shows while choosing: a kind starting with
// "@" alone, any other kind followed by the number, or by "0" when there is none yet.
QString previewName(const QString& kind, const QString& number);

// What finishing the variable page gives: a refusal (text id) or the variable.
struct Outcome {
    int refusal = 0; // 355 no variable, 536 number not a number, 434 no task, 435 no program
    QString varName;
    QString objectText;
};
// Class 3 and a numbered kind without number are refused with 355, a number that is not
// made of decimal digits with 536, class 1 without task name with 434, class 4 without
// program name with 435. The object text is the task name (class 1), the program name
// (class 4) or empty.
Outcome finish(int classIndex, const QString& kind, const QString& number, const QString& task,
               const QString& program);

// The position in kindNames of the name's text before its first digit, compared in any
// letter case; -1 when the name has no digit or no kind is that text.
int kindListIndex(const QStringList& kindNames, const QString& varName);
// The name from its first digit to the end; empty when it has no digit.
QString numberPart(const QString& varName);

} // namespace VariableChoice

} // namespace pellor
