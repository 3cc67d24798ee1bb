#include "gui/app/MainWindowPlacement.h"

#include "core/app/FirstRunPlacement.h"
#include "core/platform/modLocale.h"
#include "core/profile/clsProfile.h"
#include "core/settings/clsPellorData.h"
#include "gui/app/MainWindowUi.h"
#include "gui/editor/ConfigTreeView.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>

namespace pellor {

namespace {
constexpr int kTwipsPerPixel = 15;
} // namespace

MainWindowPlacement::MainWindowPlacement(QMainWindow& window, const MainWindowUi& ui,
                                         const modLocale& locale)
    : m_window(window), m_ui(ui), m_locale(locale) {}

void MainWindowPlacement::applyStored(const clsPellorData& settings) {
    const QRect stored(
        settings.m_lFormLeft / kTwipsPerPixel, settings.m_lFormTop / kTwipsPerPixel,
        settings.m_lFormWidth / kTwipsPerPixel, settings.m_lFormHeight / kTwipsPerPixel);
    if (stored.width() <= 0 || stored.height() <= 0)
        return; // nothing stored yet
    // Without a placement in the profile the settings hold the profile's defaults (640 x 480
    // pixels): the window then opens at its first-run size instead.
    clsProfile profile;
    profile.setFileName(settings.appProfilePath());
    if (profile.GetString(QStringLiteral("Window"), QStringLiteral("FormWidth"), QString()).isEmpty() ||
        profile.GetString(QStringLiteral("Window"), QStringLiteral("FormHeight"), QString()).isEmpty())
        return;
    m_window.resize(stored.size());
    m_window.move(stored.topLeft());
    m_storedOuterSize = stored.size();
    m_stored = true;
}

QSize MainWindowPlacement::pagesShortfall() const {
    // The pages scroll inside the tab control; each needs its size hint to show whole, and
    // they all share the room the current one has now.
    QTabWidget* tabs = m_ui.tabProperty;
    const QSize room = tabs->currentWidget() ? tabs->currentWidget()->size() : QSize(0, 0);
    QSize page(0, 0);
    for (int i = 0; i < tabs->count(); ++i) {
        const auto* area = qobject_cast<const QScrollArea*>(tabs->widget(i));
        if (tabs->isTabVisible(i) && area && area->widget())
            page = page.expandedTo(area->widget()->sizeHint().expandedTo(area->widget()->minimumSizeHint()));
    }
    return (page - room).expandedTo(QSize(0, 0));
}

void MainWindowPlacement::fitFirstRun(const QRect& available) {
    if (m_stored)
        return;
    // Lists filled a moment ago (the providers) have asked for more room: let the layouts
    // take it in before they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect frame = m_window.frameGeometry();
    const QRect inner = m_window.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize more = pagesShortfall();
    const int treeWidth = m_ui.tvList->width();
    const int pagesWidth = m_ui.tabProperty->width() + more.width();
    // The message pane also shows the drag hint whole.
    QLabel* pane = m_ui.sbarPanel[1];
    const int hintRoom = pane->fontMetrics().horizontalAdvance(m_locale.GetString(101)) + 2 * pane->frameWidth() +
                         2 * pane->margin() + 8;
    const int statusWidth = m_window.statusBar()->width() + std::max(0, hintRoom - pane->width());
    const QSize needed =
        QSize(std::max({m_window.size().width() + more.width(), m_window.statusBar()->sizeHint().width(), statusWidth}),
              m_window.size().height() + more.height())
            .expandedTo(m_window.minimumSizeHint());
    const QRect chosen = FirstRunPlacement::choose(needed, margins, available);
    m_window.resize(chosen.size());
    m_window.move(chosen.topLeft() - QPoint(margins.left(), margins.top()));
    // The window system applies the new geometry, then the layouts follow it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The pages get what they need first; the tree keeps its width when there is room, and
    // gives some of it up (never below a narrow column) on a small screen.
    const QList<int> sizes = m_ui.splitter->sizes();
    if (sizes.size() == 2) {
        const int total = sizes[0] + sizes[1];
        constexpr int kNarrowTree = 140;
        const int tree = std::max(std::min(treeWidth, total - pagesWidth), std::min(treeWidth, kNarrowTree));
        m_ui.splitter->setSizes({tree, total - tree});
    }
}

void MainWindowPlacement::fitStoredOuterSize() {
    // The stored size includes the frame, which is known only once the window is shown.
    if (!m_storedOuterSize.isValid())
        return;
    const QSize frame = m_window.frameGeometry().size() - m_window.size();
    m_window.resize(m_storedOuterSize - frame);
    m_storedOuterSize = QSize();
}

void MainWindowPlacement::store(clsPellorData& settings) const {
    settings.m_lWindowState = m_window.isMinimized() ? 1 : m_window.isMaximized() ? 2 : 0;
    if (settings.m_lWindowState == 0) {
        const QRect frame = m_window.frameGeometry();
        settings.m_lFormLeft = frame.x() * kTwipsPerPixel;
        settings.m_lFormTop = frame.y() * kTwipsPerPixel;
        settings.m_lFormWidth = frame.width() * kTwipsPerPixel; // outer size, frame included
        settings.m_lFormHeight = frame.height() * kTwipsPerPixel;
    }
}

} // namespace pellor
