#pragma once

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pellor {

class ConfigDocument;
class Prompter;
class TreeNode;
class modLocale;

// Fill Series: one text field of several items filled from a pattern with a number field
// (SeriesPattern), in tree order (TreeOrder). The window shows the first and the
// last value and, while the pattern or a value is refused, why (naming the first item
// concerned). OK pushes the fill onto the document's undo stack as one step ("Fill Series in
// N items") and closes the window; a refused pattern is told in a message and the window
// stays open.
class frmFillSeries : public QDialog {
    Q_OBJECT

public:
    // nodes: the selection, in any order; nodes that are not items are passed over.
    frmFillSeries(ConfigDocument& document, const std::vector<TreeNode*>& nodes,
                  const modLocale& locale, Prompter& prompter, QWidget* parent = nullptr);

    // The items the fill writes to.
    int itemCount() const { return int(m_items.size()); }
    // What the status line says now: the number of items, or why the pattern is refused.
    QString statusText() const;

    QComboBox* cmbField;
    QLineEdit* txtPattern;
    QLineEdit* txtFirst;
    QLineEdit* txtLast;
    QLabel* lblStatus;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public slots:
    void accept() override;

private:
    // The refusal text of the pattern as it stands; empty when it may be filled in.
    QString refusal(std::vector<QString>* values = nullptr) const;
    void showPreview();

    ConfigDocument& m_document;
    std::vector<TreeNode*> m_items;
    const modLocale& m_locale;
    Prompter& m_prompter;
};

} // namespace pellor
