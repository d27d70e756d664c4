/*
 * Builds the category chooser, the technology list and a tree view that shares its place,
 * registers them by name, and turns their selections into signals. PrepareTechBrowser sets the
 * captions, the nine category names and their backgrounds. FillTechBrowser rebuilds the list and
 * the tree together, keeping each technology's Techs position under kPositionRole in both, with
 * nodes_ mapping positions to tree nodes. chkTreeList picks the view that is shown; only that
 * view's selection handler emits techChosen, and it mirrors the selection into the other view.
 * selectingNodeFromCode_ keeps tree selections made from code from emitting.
 */
#include "ui/tech_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include "gamedata/game_folder.h"
#include "gamedata/numbers.h"
#include "gamedata/tech_tree.h"
#include "platform/safe_file.h"
#include "ui/artwork.h"
#include "ui/game_text.h"
#include "ui/named_controls.h"

namespace vra::ui {

namespace {

struct CategoryRow {
    const char* key;
    const char* background;
};

// The order gives category positions 0 to 8, shared by cmbCategory, imlImages and the saved
// Category, which RestoreCategory clamps to 0 to 8. Each row holds the localisation key of the
// name and the background's path in the game folder.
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

// One role is used for both list items and column 0 of tree nodes.
constexpr int kPositionRole = Qt::UserRole;

}  // namespace

TechBrowser::TechBrowser(const Catalogue& catalogue, NamedControls& controls, QWidget* client)
    : QObject(client), catalogue_(catalogue) {
    lblCategory = new QLabel(tr("Category:"), client);
    cmbCategory = new QComboBox(client);
    lblTechs = new QLabel(tr("Techs:"), client);
    lstTechs = new QListWidget(client);
    lstTechs->setSelectionMode(QAbstractItemView::SingleSelection);
    tvwTechs = new QTreeWidget(client);
    tvwTechs->setHeaderHidden(true);
    tvwTechs->setColumnCount(1);
    tvwTechs->setRootIsDecorated(true);
    // Hidden to match the unchecked checkbox; ApplySaved's setChecked emits stateChanged only on a
    // change, so an unchecked saved choice keeps this list view.
    tvwTechs->hide();
    chkTreeList = new QCheckBox(tr("Display techs as tree list"), client);

    controls.Register(QStringLiteral("lblCategory"), lblCategory);
    controls.Register(QStringLiteral("cmbCategory"), cmbCategory);
    controls.Register(QStringLiteral("lblTechs"), lblTechs);
    controls.Register(QStringLiteral("lstTechs"), lstTechs);
    controls.Register(QStringLiteral("tvwTechs"), tvwTechs);
    controls.Register(QStringLiteral("chkTreeList"), chkTreeList);

    connect(cmbCategory, &QComboBox::currentIndexChanged, this,
            [this](int position) { emit categoryChosen(position); });
    connect(chkTreeList, &QCheckBox::stateChanged, this, [this](int) { OnTreeListClicked(); });
    connect(lstTechs, &QListWidget::currentRowChanged, this, [this](int) { OnListSelection(); });
    connect(tvwTechs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node, QTreeWidgetItem*) {
        // Code sets the flag in SelectNodeQuietly, so selections made there do nothing here.
        if (!selectingNodeFromCode_) OnNodeClicked(node);
    });
    // A click on the node that is already current emits no currentItemChanged; this handler covers
    // it.
    connect(tvwTechs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) { OnNodeClicked(node); });

    // The technology menu of the list and the tree.
    lstTechs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstTechs, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QListWidgetItem* item = lstTechs->itemAt(at);
        // Over empty space the request is still sent, with position 0.
        const int position = item ? item->data(kPositionRole).toInt() : 0;
        emit techMenuRequested(position, lstTechs, lstTechs->viewport()->mapToGlobal(at));
    });
    tvwTechs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvwTechs, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* node = tvwTechs->itemAt(at);
        const int position = node ? node->data(0, kPositionRole).toInt() : 0;
        emit techMenuRequested(position, tvwTechs, tvwTechs->viewport()->mapToGlobal(at));
    });
}

bool TechBrowser::TreeShown() const { return chkTreeList->isChecked(); }

void TechBrowser::ApplySaved(const platform::SavedChoices& saved) {
    // Only a value that comes out of the clamp as 1 shows the tree.
    chkTreeList->setChecked(vra::Clamp(saved.Number(platform::Saved::TechTreeList), 0, 1) == 1);
}

void TechBrowser::RestoreCategory(const platform::SavedChoices& saved) {
    // Right after PrepareTechBrowser the index is -1, so this always counts as a change and emits
    // categoryChosen.
    cmbCategory->setCurrentIndex(vra::Clamp(saved.Number(platform::Saved::Category), 0, 8));
}

void TechBrowser::SaveTo(platform::SavedChoices& saved) const {
    saved.Set(platform::Saved::Category, QString::number(cmbCategory->currentIndex()));
    saved.Set(platform::Saved::TechTreeList, TreeShown() ? QStringLiteral("1") : QStringLiteral("0"));
}

int TechBrowser::ChosenCategory() const { return cmbCategory->currentIndex(); }

void TechBrowser::ChooseCategory(int position) { cmbCategory->setCurrentIndex(position); }

QStringList TechBrowser::CategoryNames() const {
    QStringList names;
    for (int i = 0; i < cmbCategory->count(); ++i) names << cmbCategory->itemText(i);
    return names;
}

bool TechBrowser::HasSelectedTechRow() const { return lstTechs->currentRow() >= 0; }

void TechBrowser::PrepareTechBrowser() {
    const auto& cat = catalogue_;
    lblCategory->setText(FromGame(cat.Localise("EYR_R_CATEGORY", true)) + QLatin1Char(':'));
    // The design caption stays in the first language; it comes back when
    // another folder in the first language is read after one in another.
    lblTechs->setText(cat.LanguageIndex() != 0 ? FromGame(cat.Localise("EYR_CHAPTER_TECH", true)) + QLatin1Char(':')
                                               : tr("Techs:"));
    for (size_t i = 0; i < kCategories.size(); ++i) {
        // A missing or unreadable background leaves the category without one.
        imlImages[i] = QPixmap();
        if (cat.Folder.FileExists(kCategories[i].background)) {
            bool ok = false;
            QPixmap p = LoadTransparentPicture(
                platform::PathFromBytes(QByteArray::fromStdString(cat.Folder.Resolve(kCategories[i].background))), &ok);
            // A failed load leaves the empty picture.
            if (ok) imlImages[i] = p;
        }
    }
    // Adding the first name to the empty chooser makes it current, which emits categoryChosen(0)
    // because the chooser is not blocked yet. The blocked reset below then leaves none chosen
    // without another signal.
    for (const auto& c : kCategories) cmbCategory->addItem(FromGame(cat.Localise(c.key, false)));
    // No category is chosen until the saved one is restored.
    const QSignalBlocker block(cmbCategory);
    cmbCategory->setCurrentIndex(-1);
}

void TechBrowser::ClearLists() {
    const QSignalBlocker blockCategory(cmbCategory);
    const QSignalBlocker blockList(lstTechs);
    const QSignalBlocker blockTree(tvwTechs);
    cmbCategory->clear();
    lstTechs->clear();
    tvwTechs->clear();
    // Clearing the tree deletes its items, so nodes_ must be emptied as well or it would keep
    // pointers to deleted nodes.
    nodes_.clear();
}

void TechBrowser::FillTechBrowser() {
    {
        const QSignalBlocker blockList(lstTechs);
        const QSignalBlocker blockTree(tvwTechs);
        lstTechs->clear();
        tvwTechs->clear();
        nodes_.clear();
    }
    const int position = cmbCategory->currentIndex();
    // With no category chosen, the list and the tree stay empty and no background is sent.
    if (position < 0) return;
    emit categoryBackgroundChosen(
        position < static_cast<int>(imlImages.size()) ? imlImages[static_cast<size_t>(position)] : QPixmap());

    const auto& cat = catalogue_;
    // The chooser's text, in game encoding, selects the rows.
    const std::string category = ToGame(cmbCategory->currentText());
    QTreeWidgetItem* root = nullptr;
    {
        const QSignalBlocker blockList(lstTechs);
        const QSignalBlocker blockTree(tvwTechs);
        for (const TechBrowserRow& row : BuildTechBrowserRows(cat.Techs, category)) {
            const QString name = FromGame(cat.TechAt(row.position).Name);
            QTreeWidgetItem* node = nullptr;
            // A root row starts a new top-level node; the previous root is expanded first, and
            // later rows become children of the newest root.
            if (row.root) {
                if (root) root->setExpanded(true);
                node = new QTreeWidgetItem(tvwTechs, QStringList{name});
                root = node;
            } else {
                node = new QTreeWidgetItem(root, QStringList{name});
            }
            node->setData(0, kPositionRole, row.position);
            nodes_.insert(row.position, node);
            // The list gets every row, roots and children alike, in the same order.
            auto* item = new QListWidgetItem(name, lstTechs);
            item->setData(kPositionRole, row.position);
        }
        if (root) root->setExpanded(true);
        // Reset while blocked, so the unblocked selection below always counts as a change.
        lstTechs->setCurrentRow(-1);
    }
    // This runs OnListSelection. In list mode it emits techChosen for the first row; in tree mode
    // that handler returns at once.
    if (lstTechs->count() > 0) lstTechs->setCurrentRow(0);
    // The tree's first root is selected without emitting.
    if (tvwTechs->topLevelItemCount() > 0) SelectNodeQuietly(tvwTechs->topLevelItem(0));
}

void TechBrowser::OnTreeListClicked() {
    const bool tree = chkTreeList->isChecked();
    tvwTechs->setVisible(tree);
    lstTechs->setVisible(!tree);
    // The caption's buddy follows the view that is shown.
    lblTechs->setBuddy(tree ? static_cast<QWidget*>(tvwTechs) : lstTechs);
}

void TechBrowser::SelectNodeQuietly(QTreeWidgetItem* node) {
    if (!node) return;
    selectingNodeFromCode_ = true;
    // setCurrentItem emits currentItemChanged while the flag is still set.
    tvwTechs->setCurrentItem(node);
    selectingNodeFromCode_ = false;
}

void TechBrowser::OnListSelection() {
    // In tree mode, list changes come from OnNodeClicked's mirroring and must not emit again.
    if (chkTreeList->isChecked()) return;
    QListWidgetItem* item = lstTechs->currentItem();
    if (!item || lstTechs->currentRow() < 0) return;
    const int position = item->data(kPositionRole).toInt();
    // The tree is brought in step before the signal goes out.
    SelectNodeQuietly(NodeOf(position));
    emit techChosen(position);
}

void TechBrowser::OnNodeClicked(QTreeWidgetItem* node) {
    if (!chkTreeList->isChecked() || !node) return;
    const int position = node->data(0, kPositionRole).toInt();
    emit techChosen(position);
    // The first list row holding the same position is selected; if none does, the list is left as
    // it is.
    for (int row = 0; row < lstTechs->count(); ++row) {
        if (lstTechs->item(row)->data(kPositionRole).toInt() == position) {
            lstTechs->setCurrentRow(row);  // its handler does nothing while the tree is shown
            break;
        }
    }
}

int TechBrowser::RowOfSavedTech(int savedId) const {
    // With no saved id (below 1), the first row is used, or -1 when the list is empty.
    if (savedId < 1) return lstTechs->count() > 0 ? 0 : -1;
    for (int row = 0; row < lstTechs->count(); ++row) {
        // The saved value is the technology's Id, not its position.
        if (catalogue_.TechAt(TechPositionAtRow(row)).Id == savedId) return row;
    }
    return -1;
}

// Precondition: row lies between 0 and count-1.
int TechBrowser::TechPositionAtRow(int row) const { return lstTechs->item(row)->data(kPositionRole).toInt(); }

void TechBrowser::SelectTechRow(int row) {
    if (lstTechs->currentRow() == row) {
        // setCurrentRow on the current row would emit nothing.
        OnListSelection();  // selecting the selected row runs its handler as well
    } else {
        lstTechs->setCurrentRow(row);
    }
}

void TechBrowser::SelectNodeOf(int techPosition) { SelectNodeQuietly(NodeOf(techPosition)); }

void TechBrowser::SelectTech(int techPosition) {
    if (TreeShown()) {
        QTreeWidgetItem* node = NodeOf(techPosition);
        // In tree mode, changing the current node runs OnNodeClicked, which emits and mirrors into
        // the list; a position without a node, or the node already current, does nothing.
        if (node && tvwTechs->currentItem() != node) tvwTechs->setCurrentItem(node);
        return;
    }
    for (int row = 0; row < lstTechs->count(); ++row) {
        if (TechPositionAtRow(row) == techPosition) {
            // In list mode, a position that is not listed, or a row that is already current, emits
            // nothing.
            lstTechs->setCurrentRow(row);
            return;
        }
    }
}

// Does nothing for a position without a node, or when the list is shown.
void TechBrowser::ClickNode(int techPosition) { OnNodeClicked(NodeOf(techPosition)); }

int TechBrowser::CategoryPosition(const std::string& category) const {
    for (int i = 0; i < cmbCategory->count(); ++i) {
        // Compared in game encoding; the first match wins.
        if (vra::EqualsNoCase(ToGame(cmbCategory->itemText(i)), category)) return i;
    }
    return -1;
}

}  // namespace vra::ui
