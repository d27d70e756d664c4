// The technology browser: a category as a tree, and switching between list
// and tree keeping the technology.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include "support/window_fixture.h"
#include "support/window_test_case.h"
#include "ui/detail_panel.h"
#include "ui/tech_browser.h"

using namespace vra;
using namespace vra::test;

// StartIn1938(home_) opens the window in 1938 for every slot. The browser's controls are reached
// by name through Control.
class TechBrowserTest : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<StartedWindow> StartTestWindow() override { return StartIn1938(home_); }

private slots:
    // In tree mode, category 4 has two roots. The expanded first root holds three children, with
    // Field Gun a leaf at child 1. The list must show the roots and their direct children in the
    // same order.
    void treeOfACategory() {
        Control<QCheckBox>(W(), "chkTreeList")->setChecked(true);
        Control<QComboBox>(W(), "cmbCategory")->setCurrentIndex(4);
        QTreeWidget* tree = Control<QTreeWidget>(W(), "tvwTechs");
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QVERIFY(root->isExpanded());
        QCOMPARE(root->childCount(), 3);
        QCOMPARE(root->child(1)->text(0), QStringLiteral("Field Gun"));
        QCOMPARE(root->child(1)->childCount(), 0);
        // The list holds the same technologies in the tree's depth-first order.
        QStringList depthFirst;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            depthFirst << tree->topLevelItem(i)->text(0);
            for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
                depthFirst << tree->topLevelItem(i)->child(c)->text(0);
        }
        QCOMPARE(ListTexts(Control<QListWidget>(W(), "lstTechs")), depthFirst);
    }

    // The position and result label are taken in list mode. Switching to the tree and back keeps
    // both, and the tree's current node is Field Gun.
    void switchingListAndTreeKeepsTheTechnology() {
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        const int current = W().CurrentTechPosition();
        const QString label = Control<QLabel>(W(), "lblResearchFinished")->text();
        Control<QCheckBox>(W(), "chkTreeList")->setChecked(true);
        QCOMPARE(W().CurrentTechPosition(), current);
        QCOMPARE(Control<QTreeWidget>(W(), "tvwTechs")->currentItem()->text(0), QStringLiteral("Field Gun"));
        Control<QCheckBox>(W(), "chkTreeList")->setChecked(false);
        QCOMPARE(W().CurrentTechPosition(), current);
        QCOMPARE(Control<QLabel>(W(), "lblResearchFinished")->text(), label);

        // In tree mode a category change highlights the first node and keeps the technology.
        Control<QCheckBox>(W(), "chkTreeList")->setChecked(true);
        // In tree mode a new category highlights its first node but leaves the current technology,
        // so the detail panel still shows Field Gun.
        Control<QComboBox>(W(), "cmbCategory")->setCurrentIndex(0);
        QCOMPARE(W().CurrentTechPosition(), current);
        QCOMPARE(Control<QLabel>(W(), "lblTech")->text(), QStringLiteral("Field Gun"));
        // A click on a node makes it current and keeps the list in step.
        QTreeWidgetItem* node = Control<QTreeWidget>(W(), "tvwTechs")->topLevelItem(0);
        const QRect r = Control<QTreeWidget>(W(), "tvwTechs")->visualItemRect(node);
        // The click goes to the viewport at the centre of the node's rectangle. The detail panel
        // and the list's current item must both follow the node.
        QTest::mouseClick(Control<QTreeWidget>(W(), "tvwTechs")->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(Control<QLabel>(W(), "lblTech")->text(), node->text(0));
        QCOMPARE(Control<QListWidget>(W(), "lstTechs")->currentItem()->text(), node->text(0));
    }
};

QTEST_MAIN(TechBrowserTest)
#include "test_tech_browser.moc"
