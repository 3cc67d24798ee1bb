#pragma once

// A small document for bulk edits:
//   Engine / RC1 (G1 / Temp7), D100 (array item), Line3A, Plain
//          / RC2 (disabled) / Flow
#include "DocumentFixtures.h"
#include "NodeObjects.h"

#include "core/app/ProgramState.h"
#include "core/document/ConfigDocument.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/TreeNode.h"

#include <QUndoStack>

struct BulkDocument {
    pellor::ProgramState state;
    pellor::ConfigDocument doc{state};

    BulkDocument() {
        using namespace fixtures;
        doc.newDocument(pellor::NodeImages::RootPellor);
        doc.insertNew(controller(QStringLiteral("RC1")));
        auto rc2 = controller(QStringLiteral("RC2"));
        rc2->m_bEnabled = false;
        doc.insertNew(rc2);
        doc.insertNew(group(QStringLiteral("RC1"), QStringLiteral("G1")));
        auto temp = item(QStringLiteral("RC1"), QStringLiteral("[G1]Temp7"), true);
        temp->m_strVarName = QStringLiteral("V7");
        temp->m_strDescription = QStringLiteral("Oven");
        doc.insertNew(temp);
        auto array = item(QStringLiteral("RC1"), QStringLiteral("D100"));
        array->m_lType = 2;
        array->m_strDescription = QStringLiteral("Oven");
        doc.insertNew(array);
        auto line = item(QStringLiteral("RC1"), QStringLiteral("Line3A"));
        line->m_strVarName.clear();
        line->m_lAttribute = 1;
        doc.insertNew(line);
        doc.insertNew(item(QStringLiteral("RC1"), QStringLiteral("Plain")));
        doc.insertNew(item(QStringLiteral("RC2"), QStringLiteral("Flow")));
        doc.nodes().setSelectedNode(doc.root());
        doc.undoStack().clear();
    }
    // A node by its key below "Engine\".
    pellor::TreeNode* node(const char* key) const {
        return doc.nodes().nodeByKey(QStringLiteral("Engine\\") + QString::fromUtf8(key));
    }
    // The document as it is saved.
    QByteArray saved() const { return fixtures::serialize(doc.nodes()).toUtf8(); }
    // The bare names of a parent's children, in order.
    QStringList childTexts(const char* key) const {
        QStringList texts;
        for (const auto& c : node(key)->children())
            texts << c->text();
        return texts;
    }
};
