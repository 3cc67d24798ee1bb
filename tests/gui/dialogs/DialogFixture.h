#pragma once

// What the detail-window tests share: the sample document, the English texts, a scripted
// prompter, and the step the property pages push with a window's values.
#include "DocumentFixtures.h"
#include "ScriptedPrompter.h"

#include "core/document/TreeRules.h"
#include "core/document/commands/SetObjectFields.h"
#include "core/platform/modLocale.h"

#include <QTest>
#include <QUndoStack>

namespace fixtures {

// The English language of the build folder.
inline const pellor::modLocale& english() {
    static pellor::modLocale* locale = [] {
        auto* l = new pellor::modLocale([] { return 0; });
        l->InitLocale(1033);
        return l;
    }();
    return *locale;
}

struct DialogSession : OpenedSample {
    pellor::ScriptedPrompter prompter;

    pellor::TreeNode* node(const char* key) const { return OpenedSample::node(QString::fromUtf8(key)); }

    // Pushes the values as the pages do (one step, nothing for no change) and returns the
    // members that changed.
    std::vector<std::string_view> apply(pellor::TreeNode* n, const std::vector<pellor::SetObjectFields::Value>& values,
                                        pellor::SetObjectFields** pushed = nullptr) {
        auto* command = new pellor::SetObjectFields(doc, *n, values, QStringLiteral("Edit"));
        std::vector<std::string_view> changed = command->changedMembers();
        if (pushed)
            *pushed = command;
        if (command->changesNothing())
            delete command;
        else
            doc.push(command);
        return changed;
    }
};

inline std::vector<std::string_view> names(std::initializer_list<const char*> list) {
    return std::vector<std::string_view>(list.begin(), list.end());
}

} // namespace fixtures
