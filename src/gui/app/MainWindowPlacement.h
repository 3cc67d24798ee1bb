#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;

namespace pellor {

class clsPellorData;
class modLocale;
struct MainWindowUi;

// Where the main window sits and how big it is: the placement of the editor profile (in
// twips, the outer size, frame included) applied at start and stored on closing, and with
// none stored the first-run size at which every page and the status bar show whole.
class MainWindowPlacement {
public:
    MainWindowPlacement(QMainWindow& window, const MainWindowUi& ui, const modLocale& locale);

    // The stored placement, when the profile holds one.
    void applyStored(const clsPellorData& settings);
    // The stored size includes the frame, which is known only once the window is shown.
    void fitStoredOuterSize();
    // With no placement stored: the size every page needs, within available, centred on it.
    void fitFirstRun(const QRect& available);
    // The window's state and, when it is normal, its outer placement.
    void store(clsPellorData& settings) const;

private:
    // How much more room than they have now the pages need to show whole.
    QSize pagesShortfall() const;

    QMainWindow& m_window;
    const MainWindowUi& m_ui;
    const modLocale& m_locale;
    QSize m_storedOuterSize; // read at start, applied to the frame once shown
    bool m_stored = false;   // the editor profile held a placement at start
};

} // namespace pellor
