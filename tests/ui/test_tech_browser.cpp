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

class TechBrowserTest : public WindowTestCase {
    Q_OBJECT

    std::unique_ptr<StartedWindow> StartTestWindow() override { return StartIn1938(home_); }

private slots:
    void treeOfACategory() {
        W().techBrowser()->chkTreeList->setChecked(true);
        W().techBrowser()->cmbCategory->setCurrentIndex(4);
        QTreeWidget* tree = W().techBrowser()->tvwTechs;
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
        QCOMPARE(ListTexts(W().techBrowser()->lstTechs), depthFirst);
    }

    void switchingListAndTreeKeepsTheTechnology() {
        SelectTech(W(), 4, QStringLiteral("Field Gun"));
        const int current = W().CurrentTechPosition();
        const QString label = W().detailPanel()->lblResearchFinished->text();
        W().techBrowser()->chkTreeList->setChecked(true);
        QCOMPARE(W().CurrentTechPosition(), current);
        QCOMPARE(W().techBrowser()->tvwTechs->currentItem()->text(0), QStringLiteral("Field Gun"));
        W().techBrowser()->chkTreeList->setChecked(false);
        QCOMPARE(W().CurrentTechPosition(), current);
        QCOMPARE(W().detailPanel()->lblResearchFinished->text(), label);

        // In tree mode a category change highlights the first node and keeps the technology.
        W().techBrowser()->chkTreeList->setChecked(true);
        W().techBrowser()->cmbCategory->setCurrentIndex(0);
        QCOMPARE(W().CurrentTechPosition(), current);
        QCOMPARE(W().detailPanel()->lblTech->text(), QStringLiteral("Field Gun"));
        // A click on a node makes it current and keeps the list in step.
        QTreeWidgetItem* node = W().techBrowser()->tvwTechs->topLevelItem(0);
        const QRect r = W().techBrowser()->tvwTechs->visualItemRect(node);
        QTest::mouseClick(W().techBrowser()->tvwTechs->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(W().detailPanel()->lblTech->text(), node->text(0));
        QCOMPARE(W().techBrowser()->lstTechs->currentItem()->text(), node->text(0));
    }
};

QTEST_MAIN(TechBrowserTest)
#include "test_tech_browser.moc"
