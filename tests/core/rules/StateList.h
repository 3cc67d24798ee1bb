#pragma once

// Control states written as a list: "a b -c" is {a: enabled, b: enabled, c: disabled}.
#include "core/rules/PageEnabling.h"

#include <QStringList>

inline pellor::ControlStates states(const char* list) {
    pellor::ControlStates s;
    for (const QString& word : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        s.insert(word.startsWith(QLatin1Char('-')) ? word.mid(1) : word, !word.startsWith(QLatin1Char('-')));
    return s;
}
