/*
 * Holds the add-variable page's rules as plain functions over the class index, kind and typed
 * texts, with no window involved. boxes and previewName feed the page while the user chooses.
 * finish checks the finished choice and builds the variable name. kindListIndex and numberPart
 * split an existing name back into the kind list position and the number used to refill the page.
 */
#include "core/robot/VariableChoice.h"

namespace pellor::VariableChoice {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype firstDigit(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isDigit(text.at(i)))
            return i;
    }
    return -1;
}

} // namespace

Boxes boxes(RobotModel model, int classIndex, const QString& kind) {
    Boxes b;
    switch (classIndex) {
    case 0:
        b.number = true;
        break;
    case 1:
        b.task = true;
        break;
    case 2:
        b.number = model == RobotModel::Tarvik;
        break;
    case 4:
        b.program = true;
        break;
    // Class 3 and any index outside 0 to 4 show no box at all.
    default:
        break;
    }
    b.numberEnabled = b.number && !kind.startsWith(u'@');
    return b;
}

QString previewName(const QString& kind, const QString& number) {
    if (kind.startsWith(u'@'))
        return kind;
    return kind + (number.isEmpty() ? QStringLiteral("0") : number);
}

Outcome finish(int classIndex, const QString& kind, const QString& number, const QString& task,
               const QString& program) {
    Outcome out;
    // The checks run in order (class and kind, then number, then task or program), so only the
    // first failing one is reported.
    if (classIndex == RobotCatalogue::EmptyClass || classIndex < 0 ||
        classIndex >= RobotCatalogue::ClassCount || kind.isEmpty()) {
        out.refusal = 355;
        return out;
    }
    if (kind.startsWith(u'@')) {
        out.varName = kind;
    } else {
        if (number.isEmpty()) {
            out.refusal = 355;
            return out;
        }
        for (QChar c : number) {
            if (!isDigit(c)) {
                out.refusal = 536;
                return out;
            }
        }
        out.varName = kind + number;
    }
    if (classIndex == 1) {
        if (task.isEmpty())
            return Outcome{434, {}, {}};
        out.objectText = task;
    } else if (classIndex == 4) {
        if (program.isEmpty())
            return Outcome{435, {}, {}};
        out.objectText = program;
    }
    return out;
}

int kindListIndex(const QStringList& kindNames, const QString& varName) {
    // Example: "b12" gives the kind text "b", which matches "B" in any letter case, and numberPart
    // gives "12"; a name without digits, such as an "@" kind, gives -1.
    const qsizetype digit = firstDigit(varName);
    if (digit < 0)
        return -1;
    const QString kind = varName.left(digit);
    for (int i = 0; i < kindNames.size(); ++i) {
        if (kindNames.at(i).compare(kind, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString numberPart(const QString& varName) {
    const qsizetype digit = firstDigit(varName);
    return digit < 0 ? QString() : varName.mid(digit);
}

} // namespace pellor::VariableChoice
