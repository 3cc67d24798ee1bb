/*
 * Builds a synthetic configuration tree with the same TreeRules add calls the editor uses. It adds
 * a workspace root, then controllers, groups and items, and gives each item settings derived from
 * one running number. It can also save the default shape with DocumentFile.
 */
#include "DocumentGenerator.h"

#include "core/app/ProgramState.h"
#include "core/document/DocumentFile.h"
#include "core/document/TreeRules.h"
#include "core/model/NodeImages.h"
#include "core/model/NodeTree.h"
#include "core/model/clsPellorController.h"
#include "core/model/clsPellorGroup.h"
#include "core/model/clsPellorItem.h"

#include <cstdio>

namespace pellor {

namespace {

void fillItem(clsPellorItem& item, int n) {
    item.m_strDescription = QStringLiteral("Temperature sensor %1 of line %2").arg(n).arg(n % 17);
    item.m_lSystemType = n % 4;
    item.m_strSysObjName = QStringLiteral("D%1").arg(n % 5000);
    item.m_fDeadBandMin = float(n % 100) / 8.0f;
    item.m_fDeadBandMax = 100.25f + float(n % 7);
    item.m_bDeadBand = n % 3 == 0;
    item.m_fMin = -0.5f;
    item.m_fMax = 1.5e20f;
    item.m_lAttribute = n % 3;
    item.m_bEnabled = n % 11 != 0;
    item.m_strEUUnit = QStringLiteral("degC");
    // Every thirteenth item links to the item after it, always under RC1; for n = 26 the link is
    // RC1\Item27.
    if (n % 13 == 0)
        item.LinkItem = QStringLiteral("RC1\\Item%1").arg(n + 1);
}

} // namespace

std::shared_ptr<NodeTree> DocumentGenerator::generate(const Shape& shape) {
    auto tree = std::make_shared<NodeTree>();
    TreeNode* root = TreeRules::AddWorkspaceRoot(*tree, NodeImages::RootPellor);
    root->setExpanded(true);

    // Runs across all controllers, so item names are unique in the document: RC1 holds Item1 to
    // Item10000, and RC2 starts at Item10001.
    int serial = 0;
    for (int c = 1; c <= shape.controllers; ++c) {
        const QString ctrlName = QStringLiteral("RC%1").arg(c);
        auto ctrl = std::make_shared<clsPellorController>();
        ctrl->Initialize(ctrlName);
        ctrl->m_strProvider = QStringLiteral("Quarn.Provider.Sample");
        ctrl->m_strParam = QStringLiteral("Conn=eth:192.0.2.%1").arg(c);
        TreeRules::AddCtrlList(*tree, ctrl);

        // Counts both grouped and direct items of this controller, so groups never exceed
        // itemsPerController.
        int made = 0;
        for (int g = 1; g <= shape.groupsPerController; ++g) {
            const QString grpName = QStringLiteral("G%1").arg(g);
            auto group = std::make_shared<clsPellorGroup>();
            group->Initialize(ctrlName, grpName);
            TreeRules::AddGrpList(*tree, group);
            // With the default shape, 4 groups of 1,000 take 4,000 items, and the loop below puts
            // the other 6,000 directly under the controller.
            for (int i = 0; i < shape.itemsPerGroup && made < shape.itemsPerController;
                 ++i, ++made) {
                const QString bare = QStringLiteral("Item%1").arg(++serial);
                auto item = std::make_shared<clsPellorItem>();
                item->IsGroupMember = true;
                // The bracketed group name in front of the bare name, as in [G1]Item1, joins the
                // item to its group.
                item->Initialize(ctrlName, u'[' + grpName + u']' + bare);
                fillItem(*item, serial);
                TreeRules::AddItemList(*tree, item);
            }
        }
        for (; made < shape.itemsPerController; ++made) {
            const QString name = QStringLiteral("Item%1").arg(++serial);
            auto item = std::make_shared<clsPellorItem>();
            item->Initialize(ctrlName, name);
            fillItem(*item, serial);
            TreeRules::AddItemList(*tree, item);
        }
    }
    return tree;
}

bool DocumentGenerator::writeDocument(const QString& path) {
    ProgramState state;
    // An empty brace gives the default Shape: 10 controllers of 10,000 items, 100,000 in all.
    if (DocumentFile(state).save(*generate({}), path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace pellor
