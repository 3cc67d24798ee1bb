#pragma once

#include <Qt>

namespace pellor {

class PageContext;
class PageWriteBack;

// The modal windows opened from the pages' buttons for the selected node: the object option
// pop-up and the detail dialogs. Each one's page is written back when it closes, so what was
// changed in it is one undoable step with the page.
class DetailWindows {
public:
    DetailWindows(PageContext& context, PageWriteBack& writeBack)
        : m_context(context), m_writeBack(writeBack) {}

    // The object option pop-up below the item page's variable frame; the menus are off
    // meanwhile.
    void showObjectOptions();
    void editHistorySettings(); // cmdDatabase_Click
    void editDescription();     // cmdUPnP_Click
    // keys: the modifiers held at the click (Ctrl+Shift offers the not-safe mode).
    void editScript(Qt::KeyboardModifiers keys); // cmdScriptEdit_Click
    void editControllerDetails();                // cmdCtrlDetails_Click
    void editItemDetails();                      // cmdDetails_Click

private:
    PageContext& m_context;
    PageWriteBack& m_writeBack;
};

} // namespace pellor
