/*
 * Builds the technology browser's controls on the client widget, registers each with the main
 * window by name, and wires their signals. PrepareTechBrowser loads the nine category captions and
 * backgrounds and leaves no category chosen. Choosing a category runs FillTechBrowser, which fills
 * a flat list and a two-level tree from the same rows, storing each row's Techs position under
 * kIndexRole. Either control's selection sets the main window's CurrentTechIndex and shows its
 * detail, and the other control is moved to match. RestoreSavedTech runs after a fill; ClearLists
 * empties everything between folders.
 */
#include "ui/techbrowser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include "platform/safefile.h"
#include "gamedata/techtree.h"
#include "ui/artwork.h"
#include "ui/detailpanel.h"
#include "ui/frmMain.h"
#include "ui/gametext.h"

namespace vra::ui {

namespace {

struct CategoryRow {
    const char* key;
    const char* background;
};

// The combo box is filled in this order and FillTechBrowser indexes imlImages by the combo
// position, so a row's caption key and background must stay together at the same index.
constexpr std::array<CategoryRow, 9> kCategories{{
    {"TECH_AD_NAME", "GFX\\Interface\\bg_techdetail_air_doctrine.bmp"},
    {"TECH_AIRCRAFT_NAME", "GFX\\Interface\\bg_techdetail_air.bmp"},
    {"TECH_ARMOR_NAME", "GFX\\Interface\\bg_techdetail_tanks.bmp"},
    {"TECH_INDUSTRY_NAME", "GFX\\Interface\\bg_techdetail_industry.bmp"},
    {"TECH_INFANTRY_NAME", "GFX\\Interface\\bg_techdetail_infantry.bmp"},
    {"TECH_LD_NAME", "GFX\\Interface\\bg_techdetail_land_doctrine.bmp"},
    {"TECH_NAVAL_NAME", "GFX\\Interface\\bg_techdetail_naval.bmp"},
    {"TECH_ND_NAME", "GFX\\Interface\\bg_techdetail_naval_doctrine.bmp"},
    {"TECH_SW_NAME", "GFX\\Interface\\bg_techdetail_secret.bmp"},
}};

// The item data role under which list items and tree nodes keep a technology's position in the
// catalogue's Techs, the value stored into CurrentTechIndex.
constexpr int kIndexRole = Qt::UserRole;

}  // namespace

TechBrowser::TechBrowser(frmMain& main, QWidget* client) : QObject(client), main_(main) {
    lblCategory = new QLabel(QStringLiteral("Category:"), client);
    cmbCategory = new QComboBox(client);
    lblTechs = new QLabel(QStringLiteral("Techs:"), client);
    lstTechs = new QListWidget(client);
    lstTechs->setSelectionMode(QAbstractItemView::SingleSelection);
    tvwTechs = new QTreeWidget(client);
    tvwTechs->setHeaderHidden(true);
    tvwTechs->setColumnCount(1);
    tvwTechs->setRootIsDecorated(true);
    tvwTechs->hide();
    chkTreeList = new QCheckBox(QStringLiteral("Display techs as tree list"), client);

    main.RegisterControl(QStringLiteral("lblCategory"), lblCategory);
    main.RegisterControl(QStringLiteral("cmbCategory"), cmbCategory);
    main.RegisterControl(QStringLiteral("lblTechs"), lblTechs);
    main.RegisterControl(QStringLiteral("lstTechs"), lstTechs);
    main.RegisterControl(QStringLiteral("tvwTechs"), tvwTechs);
    main.RegisterControl(QStringLiteral("chkTreeList"), chkTreeList);

    // Any category change refills both controls; while the main window is Busy the fill does
    // nothing.
    connect(cmbCategory, &QComboBox::currentIndexChanged, this, [this](int) { FillTechBrowser(); });
    connect(chkTreeList, &QCheckBox::stateChanged, this, [this](int) { OnTreeListClicked(); });
    connect(lstTechs, &QListWidget::currentRowChanged, this, [this](int) { OnListSelection(); });
    // Tree selections made by SelectNodeQuietly are ignored here, so a code-driven tree selection
    // neither changes CurrentTechIndex nor shows the detail again.
    connect(tvwTechs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node, QTreeWidgetItem*) {
        if (!selectingNodeFromCode_) OnNodeClicked(node);
    });
    // A click on the node that is already current emits no currentItemChanged, so clicks are
    // handled as well.
    connect(tvwTechs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) { OnNodeClicked(node); });
}

bool TechBrowser::TreeShown() const { return chkTreeList->isChecked(); }

void TechBrowser::PrepareTechBrowser() {
    const auto& cat = main_.catalogue();
    lblCategory->setText(FromGame(cat.Localise("EYR_R_CATEGORY", true)) + QLatin1Char(':'));
    // The design caption stays in the first language; it comes back when
    // another folder in the first language is read after one in another.
    lblTechs->setText(cat.LanguageIndex() != 0
                          ? FromGame(cat.Localise("EYR_CHAPTER_TECH", true)) + QLatin1Char(':')
                          : QStringLiteral("Techs:"));
    // Each slot is reset before loading, so a background from a previously read folder does not
    // outlive the switch to a folder lacking that file.
    for (size_t i = 0; i < kCategories.size(); ++i) {
        // A missing or unreadable background leaves the category without one.
        imlImages[i] = QPixmap();
        if (cat.Folder.FileExists(kCategories[i].background)) {
            bool ok = false;
            QPixmap p = LoadTransparentPicture(
                platform::PathFromBytes(QByteArray::fromStdString(cat.Folder.Resolve(kCategories[i].background))), &ok);
            if (ok) imlImages[i] = p;
        }
    }
    for (const auto& c : kCategories) cmbCategory->addItem(FromGame(cat.Localise(c.key, false)));
    // No category is chosen until the saved one is restored.
    const QSignalBlocker block(cmbCategory);
    cmbCategory->setCurrentIndex(-1);
}

void TechBrowser::ClearLists() {
    // With signals blocked, clearing runs neither the fill nor the selection handlers; nodes_ is
    // emptied because clearing the tree deletes the items it points to.
    const QSignalBlocker blockCategory(cmbCategory);
    const QSignalBlocker blockList(lstTechs);
    const QSignalBlocker blockTree(tvwTechs);
    cmbCategory->clear();
    lstTechs->clear();
    tvwTechs->clear();
    nodes_.clear();
}

void TechBrowser::FillTechBrowser() {
    if (main_.Busy) return;
    {
        const QSignalBlocker blockList(lstTechs);
        const QSignalBlocker blockTree(tvwTechs);
        lstTechs->clear();
        tvwTechs->clear();
        nodes_.clear();
    }
    const int position = cmbCategory->currentIndex();
    if (position < 0) return;
    // A position beyond the nine backgrounds gets an empty picture instead of indexing out of
    // range.
    main_.detailPanel()->SetCategoryBackground(
        position < static_cast<int>(imlImages.size()) ? imlImages[static_cast<size_t>(position)] : QPixmap());

    const auto& cat = main_.catalogue();
    // The caption is converted back to game text, and BuildTechBrowserRows selects the category's
    // technologies by it.
    const std::string category = ToGame(cmbCategory->currentText());
    QTreeWidgetItem* root = nullptr;
    {
        const QSignalBlocker blockList(lstTechs);
        const QSignalBlocker blockTree(tvwTechs);
        for (const TechBrowserRow& row : BuildTechBrowserRows(cat.Techs, category)) {
            const QString name = FromGame(cat.TechAt(row.index).Name);
            QTreeWidgetItem* node = nullptr;
            // A root row starts a new top-level node, and the rows after it become its children
            // until the next root; the previous root is expanded once its children are all added,
            // and the last one after the loop.
            if (row.root) {
                if (root) root->setExpanded(true);
                node = new QTreeWidgetItem(tvwTechs, QStringList{name});
                root = node;
            } else {
                node = new QTreeWidgetItem(root, QStringList{name});
            }
            node->setData(0, kIndexRole, row.index);
            nodes_.insert(row.index, node);
            auto* item = new QListWidgetItem(name, lstTechs);
            item->setData(kIndexRole, row.index);
        }
        if (root) root->setExpanded(true);
        // With no current row, the setCurrentRow(0) below is a change, so its signal runs
        // OnListSelection, which shows the first technology when the list is displayed.
        lstTechs->setCurrentRow(-1);
    }
    if (lstTechs->count() > 0) lstTechs->setCurrentRow(0);
    // The tree's first node is made current without the node handler, so in tree mode the fill
    // sets no current technology.
    if (tvwTechs->topLevelItemCount() > 0) SelectNodeQuietly(tvwTechs->topLevelItem(0));
}

void TechBrowser::OnTreeListClicked() {
    const bool tree = chkTreeList->isChecked();
    tvwTechs->setVisible(tree);
    lstTechs->setVisible(!tree);
    // The techs label's buddy follows whichever control is visible.
    lblTechs->setBuddy(tree ? static_cast<QWidget*>(tvwTechs) : lstTechs);
}

void TechBrowser::SelectNodeQuietly(QTreeWidgetItem* node) {
    if (!node) return;
    // The flag is reset right after, so only the currentItemChanged emitted by this call is
    // ignored.
    selectingNodeFromCode_ = true;
    tvwTechs->setCurrentItem(node);
    selectingNodeFromCode_ = false;
}

void TechBrowser::OnListSelection() {
    // While the tree is shown the tree handler drives selection; list row changes made from
    // OnNodeClicked stop here.
    if (chkTreeList->isChecked()) return;
    QListWidgetItem* item = lstTechs->currentItem();
    if (!item || lstTechs->currentRow() < 0) return;
    main_.CurrentTechIndex = item->data(kIndexRole).toInt();
    SelectNodeQuietly(NodeOf(main_.CurrentTechIndex));
    main_.ShowTechDetail();
}

// Ignored while the list is displayed, when the list handler drives selection and the tree is only
// moved quietly.
void TechBrowser::OnNodeClicked(QTreeWidgetItem* node) {
    if (!chkTreeList->isChecked() || !node) return;
    main_.CurrentTechIndex = node->data(0, kIndexRole).toInt();
    main_.ShowTechDetail();
    for (int row = 0; row < lstTechs->count(); ++row) {
        if (lstTechs->item(row)->data(kIndexRole).toInt() == main_.CurrentTechIndex) {
            lstTechs->setCurrentRow(row);  // its handler does nothing while the tree is shown
            break;
        }
    }
}

void TechBrowser::RestoreSavedTech(int savedId) {
    const auto& cat = main_.catalogue();
    int target = -1;
    // An id below 1 selects the first row if there is one; for example, savedId 0 with five rows
    // gives target 0. A saved id not found in the category leaves the selection as it is.
    if (savedId < 1) {
        if (lstTechs->count() > 0) target = 0;
    } else {
        for (int row = 0; row < lstTechs->count(); ++row) {
            const int index = lstTechs->item(row)->data(kIndexRole).toInt();
            if (cat.TechAt(index).Id == savedId) {
                target = row;
                break;
            }
        }
    }
    if (target < 0) return;
    // Set before selecting, because in tree mode OnListSelection returns early and would not set
    // it.
    main_.CurrentTechIndex = lstTechs->item(target)->data(kIndexRole).toInt();
    if (lstTechs->currentRow() == target) {
        OnListSelection();  // selecting the selected row runs its handler as well
    } else {
        lstTechs->setCurrentRow(target);
    }
    // Puts the tree on the same technology; in tree mode the detail is shown on the next line,
    // since neither list handler path shows it there.
    SelectNodeQuietly(NodeOf(main_.CurrentTechIndex));
    if (chkTreeList->isChecked()) main_.ShowTechDetail();
}

}  // namespace vra::ui
