/*
 * Holds the editor's program-wide settings and counts in plain members, each read and written
 * through its own methods. Nothing here checks one value against another or changes one value when
 * another changes.
 */
#pragma once

#include <QtGlobal>

namespace pellor {

// The one program-wide state object: created at start-up and handed to whoever needs it.
// Counter operations are plain integer operations without bounds checks.
class ProgramState {
public:
    qint32 variantNumber() const { return m_variantNumber; }
    void setVariantNumber(qint32 v) { m_variantNumber = v; }

    qint32 robotMode() const { return m_robotMode; }
    void setRobotMode(qint32 v) { m_robotMode = v; }

    qint32 rootImageIndex() const { return m_rootImageIndex; }
    void setRootImageIndex(qint32 v) { m_rootImageIndex = v; }

    bool isModified() const { return m_modified; }
    void setModified(bool v) { m_modified = v; }

    bool isLinkMode() const { return m_linkMode; }
    void setLinkMode(bool v) { m_linkMode = v; }

    qint32 controllerCount() const { return m_controllerCount; }
    void incrementControllerCount() { ++m_controllerCount; }
    void decrementControllerCount() { --m_controllerCount; }
    void resetControllerCount() { m_controllerCount = 0; }
    // A negative delta lowers the count, so several additions or removals can be booked in one
    // call.
    void addToControllerCount(qint32 delta) { m_controllerCount += delta; }

    qint32 itemCount() const { return m_itemCount; }
    void incrementItemCount() { ++m_itemCount; }
    void decrementItemCount() { --m_itemCount; }
    void resetItemCount() { m_itemCount = 0; }
    void addToItemCount(qint32 delta) { m_itemCount += delta; }

private:
    qint32 m_variantNumber = 0;
    qint32 m_robotMode = 0;
    // Starts at the same index as ProgramVariant's default and the Pellor entry of VariantTable,
    // until setRootImageIndex() is called.
    qint32 m_rootImageIndex = 22;
    // Only setModified() changes this flag; changing a counter leaves it as it is.
    bool m_modified = false;
    bool m_linkMode = false;
    qint32 m_controllerCount = 0;
    qint32 m_itemCount = 0;
};

} // namespace pellor
